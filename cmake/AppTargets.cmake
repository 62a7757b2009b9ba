# One library per layer or subsystem folder; all share the warning set and a
# precompiled header of the Qt classes nearly every file uses.
set(APP_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <vector> <memory>)

# A folder's library: every .cpp of the folder, so that a new window is a new
# file pair and nothing else.
function(app_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose first window is still to come.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/vazio.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_precompile_headers(${name} PRIVATE ${APP_PCH_HEADERS})
endfunction()

# A test folder's executable: every .cpp of the folder, linked to the
# libraries named after the test's name.
function(app_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_main ${ARGN})
  target_precompile_headers(${name} PRIVATE ${APP_PCH_HEADERS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
