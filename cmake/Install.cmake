# The game finds its assets relative to its own program, so the installed tree can be moved anywhere.
install(TARGETS cub-ahoy DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/cub-ahoy PATTERN ".*" EXCLUDE)
install(FILES assets/desktop/cub-ahoy.desktop DESTINATION share/applications)
install(FILES assets/desktop/cub-ahoy.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES NOTICES.md DESTINATION share/doc/cub-ahoy)
