# Helpers that keep every library and test target declared the same way.

# lyr_library(NAME DEPS...): a static library of all sources in the current
# folder (not its subfolders), with src/ as the include root.
function(lyr_library name)
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  # Text from char arrays says its encoding (QStringLiteral, QLatin1String, fromUtf8).
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lyr_ui_library(NAME DEPS...): a library of windows, as lyr_library, with the
# Designer forms of the current folder.
function(lyr_ui_library name)
  lyr_library(${name} Qt6::Widgets ${ARGN})
  file(GLOB forms CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  target_sources(${name} PRIVATE ${forms})
  set_target_properties(${name} PROPERTIES AUTOUIC ON)
endfunction()

# lyr_test_suite(NAME DEPS...): one GoogleTest program of all sources in the
# current folder, its tests registered with CTest and run headless.
function(lyr_test_suite name)
  _lyr_test_program(${name} lyr_test_main ${ARGN})
endfunction()

# lyr_widget_test_suite(NAME DEPS...): as lyr_test_suite, for windows: a QApplication
# exists for every test, QtTest's key and mouse helpers are at hand.
function(lyr_widget_test_suite name)
  _lyr_test_program(${name} lyr_widget_test_main Qt6::Widgets Qt6::Test ${ARGN})
endfunction()

# _lyr_test_program(NAME MAIN DEPS...): what both suites share; MAIN is the entry point.
function(_lyr_test_program name main)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} lyr_test_support ${main} GTest::gtest GTest::gmock)
  # Fixtures find their scripts and data below the source tree.
  target_compile_definitions(${name} PRIVATE LYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# lyr_check_no_widgets(TARGETS...): fails the configuration when one of these targets
# links QtWidgets, directly or through anything it links. Call it once all targets exist.
function(lyr_check_no_widgets)
  foreach(core IN LISTS ARGN)
    lyr_check_not_linked(${core} "(^|[^A-Za-z0-9_])(Qt6?::Widgets|Qt6Widgets)([^A-Za-z0-9_]|$)" "QtWidgets")
  endforeach()
endfunction()

# lyr_check_not_linked(TARGET PATTERN WHAT): fails the configuration when TARGET links
# anything matching the regular expression PATTERN, directly or through anything it
# links; WHAT names it in the message. Call it once all targets exist.
function(lyr_check_not_linked core pattern what)
  if(NOT TARGET ${core})
    return()
  endif()
  set(seen "")
  # Each entry is a target with the chain that led to it.
  set(pending "${core}")
  while(pending)
    list(POP_FRONT pending chain)
    string(REPLACE ">" ";" names "${chain}")
    list(GET names -1 current)
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${current} ${property})
      if(values)
        list(APPEND links ${values})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # A static library's private links appear as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "${pattern}")
        string(REPLACE ">" " -> " shown "${chain}")
        message(FATAL_ERROR "${core} must not link ${what} (${shown} -> ${link})")
      endif()
      if(TARGET "${link}")
        list(APPEND pending "${chain}>${link}")
      endif()
    endforeach()
  endwhile()
endfunction()

# lyr_check_not_included(TARGET HEADER WHAT): fails the configuration when a source of
# TARGET includes HEADER ("catalogue/gpl6data.h"); WHAT names it in the message.
function(lyr_check_not_included core header what)
  if(NOT TARGET ${core})
    return()
  endif()
  get_target_property(sources ${core} SOURCES)
  string(REPLACE "." "\\." pattern "${header}")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|h)$" AND EXISTS "${source}")
      file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}[>\"]")
      if(hits)
        message(FATAL_ERROR "${core} must not use ${what} (${source} includes ${header})")
      endif()
    endif()
  endforeach()
endfunction()
