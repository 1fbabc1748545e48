# The help window reads plenkapp.hlp from the program's own folder; it is this HTML guide,
# copied again whenever it changes.
set(PLENK_HELP_SOURCE ${CMAKE_CURRENT_LIST_DIR}/plenkapp.html)
set(PLENK_HELP_FILE ${PLENK_BIN_DIR}/plenkapp.hlp)

add_custom_command(
  OUTPUT ${PLENK_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLENK_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${PLENK_HELP_SOURCE} ${PLENK_HELP_FILE}
  DEPENDS ${PLENK_HELP_SOURCE}
  COMMENT "Copying the help file"
  VERBATIM)
# "help" itself is reserved: every CMake generator makes a help target of its own.
add_custom_target(helpfile ALL DEPENDS ${PLENK_HELP_FILE})
