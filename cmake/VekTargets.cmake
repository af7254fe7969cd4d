# Helpers that give every target of the project the same flags.

function(vek_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  # GCC 12 at -O2/-O3 reports overlaps inside std::string concatenation and uses after free behind reference
  # counts that cannot happen (it does not know the count); the sanitizer build checks memory for real.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-use-after-free)
  endif()
  if(VEK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vek_area(NAME <target> [DEPS <targets>...]): one shared library of every .cpp in the calling folder,
# whose headers are included by file name. An area without sources is a configure error.
function(vek_area)
  cmake_parse_arguments(A "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "vek_area(${A_NAME}): ${CMAKE_CURRENT_SOURCE_DIR} holds no .cpp file")
  endif()
  add_library(${A_NAME} SHARED ${sources})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
  vek_warnings(${A_NAME})
endfunction()

# vek_test(NAME <exe> DIR <dir> [DEPS ...]): one GoogleTest program of every .cpp in a test folder. A folder
# without sources is a configure error: dropping the program would pass a run that tested nothing.
function(vek_test)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "vek_test(${A_NAME}): ${A_DIR} holds no .cpp file")
  endif()
  add_executable(${A_NAME} ${sources})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  vek_warnings(${A_NAME})
  add_test(NAME ${A_NAME} COMMAND ${A_NAME} --gtest_brief=1)
endfunction()
