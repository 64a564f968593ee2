# Bakes assets/ into build/assets/, each kind only when one of its sources has changed.

pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0)
add_layer(baker FOLDERS tools/bake USES engine PkgConfig::svg)
add_executable(bake-art tools/bake/art/main.cpp)
target_link_libraries(bake-art baker)
add_executable(art-sheet tools/bake/sheet/main.cpp)
target_link_libraries(art-sheet baker)

set(sources ${CMAKE_SOURCE_DIR}/assets)
set(baked ${CMAKE_BINARY_DIR}/assets)

# bake(KIND FROM glob... COMMAND ...). The list of files is a source too, so that removing one bakes again.
function(bake kind)
  cmake_parse_arguments(PARSE_ARGV 1 bake "" "" "FROM;COMMAND")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${bake_FROM})
  file(CONFIGURE OUTPUT ${kind}.sources CONTENT "${files}")
  list(GET bake_COMMAND 0 tool)
  add_custom_command(
    OUTPUT ${kind}.baked
    COMMAND ${bake_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${kind}.baked
    DEPENDS ${tool} ${files} ${CMAKE_BINARY_DIR}/${kind}.sources
    COMMENT "Baking ${kind}"
    VERBATIM)
  add_custom_target(${kind} ALL DEPENDS ${kind}.baked)
endfunction()

bake(art FROM ${sources}/art/* ${sources}/rigs/* ${sources}/atlas.json ${sources}/desktop/*.svg
     COMMAND bake-art ${sources} ${baked})
bake(sound FROM ${sources}/sound/* ${CMAKE_SOURCE_DIR}/tools/bake/sound/*
     COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/sound/bake.sh ${sources}/sound ${baked})
bake(settings FROM ${sources}/settings/* COMMAND ${CMAKE_COMMAND} -E copy_directory ${sources}/settings ${baked}/settings)
