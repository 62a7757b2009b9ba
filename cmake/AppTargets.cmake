# One library per layer or subsystem folder; all share the warning set and a
# precompiled header. Most of the time of a build went into reading the same
# headers again for every file, above all Qt's widget headers and the controls
# and record sets the windows stand on; but a large precompiled header costs
# every file that loads it, so the platform's own layers, which hold few
# windows, keep one of the few Qt classes they all use (app_pch), and the
# folders of the windows, from core up, one with the widgets and the
# platform's and the session's headers besides (janela_pch). A folder's header
# holds only what that folder may include. Each header is built once, by its
# target, whose flags the libraries and programs on it take over so that the
# compiler accepts it everywhere.
set(APP_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <vector> <memory>)
set(JANELA_PCH_HEADERS ${APP_PCH_HEADERS} <functional> <optional>
    <QApplication> <QWidget> <QDialog> <QFont> <QColor> <QPalette> <QPixmap> <QPointer> <QTimer>
    <QKeyEvent> <QMouseEvent> <QFrame> <QGroupBox> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton>
    <QRadioButton> <QCheckBox> <QComboBox> <QListWidget>
    [["platform/value/BrazilianText.h"]] [["platform/value/Clock.h"]] [["platform/value/Currency.h"]]
    [["platform/db/Database.h"]] [["platform/db/Error.h"]] [["platform/db/Recordset.h"]]
    [["platform/ui/CommandButton.h"]] [["platform/ui/CompletingTextBox.h"]] [["platform/ui/Desktop.h"]]
    [["platform/ui/Form.h"]] [["platform/ui/FormRegistry.h"]] [["platform/ui/Frame.h"]]
    [["platform/ui/HandlersByName.h"]] [["platform/ui/Hint.h"]] [["platform/ui/Keys.h"]]
    [["platform/ui/Label.h"]] [["platform/ui/ListBox.h"]] [["platform/ui/MaskEdBox.h"]]
    [["platform/ui/MouseEvents.h"]] [["platform/ui/OptionButton.h"]] [["platform/ui/TextBox.h"]]
    [["platform/ui/Twips.h"]] [["core/Formatacao.h"]] [["core/Mensagens.h"]] [["core/Session.h"]])

# The target that builds a precompiled header is cached by its checkout's
# own paths (see the launchers in the top CMakeLists.txt).
function(app_pch_launcher name)
  if(PCH_COMPILER_LAUNCHER)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${PCH_COMPILER_LAUNCHER}")
  endif()
endfunction()

# Written only when its text changes: a file rewritten on every configure would make
# the precompiled header, and everything built on it, again on every run.
function(app_pch_target name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
  # Settings are aggregates whose members have defaults, filled by name with
  # only what differs ({.KeyPress = ...}); naming every defaulted member again
  # would hide what each window sets.
  target_compile_options(${name} PUBLIC -Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  app_pch_launcher(${name})
endfunction()
app_pch_target(app_pch ${APP_PCH_HEADERS})
app_pch_target(janela_pch ${JANELA_PCH_HEADERS})

# The platform's layers build on app_pch; everything above them, the programs
# and the benchmarks on janela_pch.
function(app_use_pch name)
  set(pch janela_pch)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/src/platform(/|$)")
    set(pch app_pch)
  endif()
  target_link_libraries(${name} PRIVATE ${pch})
  target_precompile_headers(${name} REUSE_FROM ${pch})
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

# Test files share a precompiled header of their own: on top of the windows'
# one, the test framework, Qt's test helpers and the few headers of
# tests/support that nearly every test includes. Test code is
# compiled without optimisation, a quarter quicker to build than with light
# optimisation: it runs once per test, while the program's libraries it
# exercises keep the release build's. Built once, by test_pch.
set(TEST_PCH_HEADERS ${JANELA_PCH_HEADERS} <gtest/gtest.h> <QTest> [["platform/ui/ScriptedDesktop.h"]]
    [["BancoDeTeste.h"]] [["Linhas.h"]] [["Typing.h"]])
set(TEST_OPTIMISATION -O0)

function(app_test_pch)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test_pch.cpp CONTENT "")
  add_library(test_pch STATIC ${CMAKE_BINARY_DIR}/test_pch.cpp)
  set_target_properties(test_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(test_pch PUBLIC test_main)
  target_compile_options(test_pch PUBLIC -Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch ${TEST_OPTIMISATION})
  target_precompile_headers(test_pch PRIVATE ${TEST_PCH_HEADERS})
  app_pch_launcher(test_pch)
endfunction()

# A test folder's executable: every .cpp of the folder, linked to the
# libraries named after the test's name. A program that runs far longer than
# the others (SHARDS n) runs as n parts, each a test of its own taken first,
# so that ctest spreads it over the cores instead of leaving one core to it
# after the others are done. A program that makes hundreds of databases none
# of which has to outlive it (MEMORY_FILES: the sweeps over every window)
# keeps its temporary files in memory where the machine offers a place for
# them, so that its commits do not each wait for the disk.
function(app_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "MEMORY_FILES" "SHARDS" "")
  set(environment "QT_QPA_PLATFORM=offscreen")
  if(arg_MEMORY_FILES AND IS_DIRECTORY /dev/shm)
    string(APPEND environment ";TMPDIR=/dev/shm")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_pch test_main ${arg_UNPARSED_ARGUMENTS})
  target_precompile_headers(${name} REUSE_FROM test_pch)
  if(NOT arg_SHARDS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES COST 1000 ENVIRONMENT
      "${environment};GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
