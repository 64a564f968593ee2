# add_layer(NAME FOLDERS folder... USES target...)
#
# A library of every source in the folders but main.cpp. Its headers are reached through a folder of links that holds
# only them, so that including a layer which is not among USES does not compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
  set(links ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${links})
  add_library(${name} STATIC)
  foreach(folder ${layer_FOLDERS})
    cmake_path(GET folder FILENAME leaf)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${links}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(${name} PUBLIC ${links})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
