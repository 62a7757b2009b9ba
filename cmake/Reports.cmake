# The report definitions (reports/*.rpt) are copied beside the program, where
# the database the build's run creates lies and the report viewer looks.
set(REPORTS_DIR ${PROJECT_SOURCE_DIR}/reports)
file(GLOB report_definitions CONFIGURE_DEPENDS ${REPORTS_DIR}/*.rpt)
set(installed_reports)
foreach(definition ${report_definitions})
  get_filename_component(name ${definition} NAME)
  set(installed ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_custom_command(OUTPUT ${installed}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${definition} ${installed}
                     DEPENDS ${definition} VERBATIM)
  list(APPEND installed_reports ${installed})
endforeach()
add_custom_target(relatorios ALL DEPENDS ${installed_reports})
