# game_library(NAME [DEPS targets...]): one library per folder, built from the folder's own
# sources. Includes are written from the repository root ("engine/core/Log.h"). A room with no
# sources yet is an interface library, so rooms above can already name it.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  # Kept for the include-direction test (cmake/IncludeDirection.cmake).
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARY_ROOMS ${name})
  set_property(GLOBAL PROPERTY GAME_ROOM_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY GAME_ROOM_DEPS_${name} ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# game_test(NAME [DEPS targets...]): one GoogleTest executable per library, every .cpp of the
# folder, each TEST a ctest case.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Main.cpp)
    # Our main: a fresh runtime before each test, so a whole binary runs like single tests.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_link_libraries(${name} PRIVATE engine_core)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
