# fareunit_module(NAME SOURCES ... [DEPS ...] [SHARED])
# One library per module folder. Headers are included as "module/file.h" from the repository root.
#
# A SHARED library exports only what its API macro marks (Q_DECL_EXPORT): its code is compiled
# once, with every other symbol hidden, as the object library NAME_parts, which the shared library
# NAME is linked from and which the tests of its internal parts link instead. The static
# libraries linked into it keep their symbols inside it too.
function(fareunit_module name)
  cmake_parse_arguments(M "SHARED" "" "SOURCES;DEPS" ${ARGN})
  if(M_SHARED)
    add_library(${name}_parts OBJECT ${M_SOURCES})
    target_include_directories(${name}_parts PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_parts PUBLIC ${M_DEPS})
    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${name}_parts)
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    set_target_properties(${name}_parts ${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                                           VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${name} STATIC ${M_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# fareunit_test(NAME SOURCES ... DEPS ...)
# One GoogleTest executable per module, run offscreen. The test main gives the audio driver and
# the locale their defaults too: a list here would reach the tests as its first item only.
# A test finds the libraries in the build folder wherever it runs from (a test may run a copy of
# itself from a folder of its own), so its run-time path is the build folder's, not $ORIGIN.
function(fareunit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           BUILD_RPATH "" BUILD_RPATH_USE_ORIGIN OFF)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
