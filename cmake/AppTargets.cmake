# One library per layer or subsystem folder; all share the warning set and one
# precompiled header of the Qt classes nearly every file uses. The header is
# built once, by app_pch, whose flags every library and test takes over so
# that the compiler accepts it everywhere.
set(APP_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <vector> <memory>)

# Written only when its text changes: a file rewritten on every configure would make
# the precompiled header, and everything built on it, again on every run.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/app_pch.cpp CONTENT "")
add_library(app_pch STATIC ${CMAKE_BINARY_DIR}/app_pch.cpp)
set_target_properties(app_pch PROPERTIES AUTOMOC OFF)
target_link_libraries(app_pch PUBLIC Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
# Settings are aggregates whose members have defaults, filled by name with
# only what differs ({.KeyPress = ...}); naming every defaulted member again
# would hide what each window sets.
target_compile_options(app_pch PUBLIC -Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch)
target_precompile_headers(app_pch PRIVATE ${APP_PCH_HEADERS})

function(app_use_pch name)
  target_link_libraries(${name} PRIVATE app_pch)
  target_precompile_headers(${name} REUSE_FROM app_pch)
endfunction()

# A folder's library: every .cpp of the folder, so that a new window is a new
# file pair and nothing else.
function(app_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose first window is still to come.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/vazio.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  app_use_pch(${name})
endfunction()

# Test files share a precompiled header of their own: on top of the
# program's, the test framework, Qt's test helpers and the few headers of the
# program and of tests/support that nearly every test includes. Test code is
# compiled with light optimisation: it runs once per test, while the program's
# libraries it exercises keep the release build's. Built once, by test_pch.
set(TEST_PCH_HEADERS ${APP_PCH_HEADERS} <gtest/gtest.h> <QTest> <QApplication> <functional>
    [["platform/db/Recordset.h"]] [["platform/ui/ScriptedDesktop.h"]] [["platform/ui/TextBox.h"]]
    [["core/Session.h"]] [["BancoDeTeste.h"]] [["Typing.h"]])
set(TEST_OPTIMISATION -O1)

function(app_test_pch)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test_pch.cpp CONTENT "")
  add_library(test_pch STATIC ${CMAKE_BINARY_DIR}/test_pch.cpp)
  set_target_properties(test_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(test_pch PUBLIC test_main)
  target_compile_options(test_pch PUBLIC -Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch ${TEST_OPTIMISATION})
  target_precompile_headers(test_pch PRIVATE ${TEST_PCH_HEADERS})
endfunction()

# A test folder's executable: every .cpp of the folder, linked to the
# libraries named after the test's name.
function(app_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_pch test_main ${ARGN})
  target_precompile_headers(${name} REUSE_FROM test_pch)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
