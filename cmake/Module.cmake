# fareunit_module(NAME SOURCES ... [DEPS ...] [SHARED])
# One library per module folder. Headers are included as "module/file.h" from the repository root.
function(fareunit_module name)
  cmake_parse_arguments(M "SHARED" "" "SOURCES;DEPS" ${ARGN})
  if(M_SHARED)
    add_library(${name} SHARED ${M_SOURCES})
  else()
    add_library(${name} STATIC ${M_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# fareunit_test(NAME SOURCES ... DEPS ...)
# One GoogleTest executable per module, run offscreen. The test main gives the audio driver and
# the locale their defaults too: a list here would reach the tests as its first item only.
function(fareunit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
