# Helpers that keep every library and test target declared the same way.

# lyr_library(NAME DEPS...): a static library of all sources in the current
# folder (not its subfolders), with src/ as the include root.
function(lyr_library name)
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lyr_test_suite(NAME DEPS...): one GoogleTest program of all sources in the
# current folder, its tests registered with CTest and run headless.
function(lyr_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} lyr_test_support lyr_test_main GTest::gtest GTest::gmock)
  # Fixtures find their scripts and data below the source tree.
  target_compile_definitions(${name} PRIVATE LYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
