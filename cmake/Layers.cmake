# One precompiled header, built once and shared by every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC crimp_public_libraries)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# crimp_add_layer(NAME FOLDERS folder... [ON lower-layer] [EXCLUDE folder...] [FLOAT_ONLY])
#
# A static library of every source file in the folders but those in EXCLUDE. Its include path
# holds links to its own folders and to those of the layers below and nothing else, so an include
# that points up fails.
function(crimp_add_layer name)
  cmake_parse_arguments(layer "FLOAT_ONLY" "ON" "FOLDERS;EXCLUDE" ${ARGN})
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  set(sources ${CMAKE_BINARY_DIR}/Empty.cpp)
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(RELATIVE_PATH target ${include_root}/${parent} ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${target} ${include_root}/${folder} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  foreach(folder IN LISTS layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
  endforeach()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${layer_ON})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  if(layer_FLOAT_ONLY)
    target_compile_options(${name} PRIVATE -Wdouble-promotion)
  endif()
endfunction()

# crimp_add_program(NAME MAIN-FILE library...)
function(crimp_add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
