# Helpers that give every folder of src/ its own static library.
#
# Each library sees only the headers of itself and of the libraries it lists:
# its include root holds a single link to its own folder, so an include of an
# undeclared folder fails to compile.

function(cs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# cs_library(<target> <folder under src/> [DEPS targets...] [SOURCES files...])
# Without SOURCES every .cpp under the folder is compiled.
function(cs_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  set(inc "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${inc}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${inc}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${inc}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC "${inc}")
  # Linked by cs_link_libraries() once every library is declared, so libraries may
  # depend on each other in any order (and both ways).
  set_property(GLOBAL APPEND PROPERTY CS_LIBRARIES ${name})
  set_property(TARGET ${name} PROPERTY CS_DEPS ${ARG_DEPS})
  cs_warnings(${name})
endfunction()

# Links each library to the declared dependencies that exist; a folder without
# sources yet has no library and is skipped rather than linked as a bare name.
function(cs_link_libraries)
  get_property(libs GLOBAL PROPERTY CS_LIBRARIES)
  foreach(lib ${libs})
    get_property(deps TARGET ${lib} PROPERTY CS_DEPS)
    foreach(dep ${deps})
      if(TARGET ${dep})
        target_link_libraries(${lib} PUBLIC ${dep})
      endif()
    endforeach()
  endforeach()
endfunction()

# cs_test(<target> <folder under tests/> [DEPS targets...])
function(cs_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE CS_ASSETS_DIR="${CS_ASSETS_DIR}")
  cs_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
