# The game finds its assets relative to its own program, so the installed tree can be moved anywhere; only the
# desktop entry names the program by the prefix it is installed to.
install(TARGETS cub-ahoy DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/cub-ahoy PATTERN ".*" EXCLUDE)
install(FILES assets/desktop/cub-ahoy.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES NOTICES.md DESTINATION share/doc/cub-ahoy)

# The entry is written at install time, when the prefix is known. Its Exec line quotes the program's path, in which
# the desktop's rules escape \ " ` $ within the quotes, then each \ once more, and % as %%.
set(entry_source ${CMAKE_SOURCE_DIR}/assets/desktop/cub-ahoy.desktop)
install(CODE "set(entry_source [[${entry_source}]])")
install(CODE [=[
  set(program "${CMAKE_INSTALL_PREFIX}/bin/cub-ahoy")
  string(REPLACE [[\]] [[\\\\]] program "${program}")
  foreach(special [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\\\${special}" program "${program}")
  endforeach()
  string(REPLACE "%" "%%" program "${program}")
  file(READ "${entry_source}" entry)
  string(REPLACE "Exec=cub-ahoy " "Exec=\"${program}\" " entry "${entry}")
  set(entries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
  message(STATUS "Installing: ${entries}/cub-ahoy.desktop")
  file(MAKE_DIRECTORY "${entries}")
  file(WRITE "${entries}/cub-ahoy.desktop" "${entry}")
]=])
