plenk_add_test(special_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PuzExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialCommandsTest.cpp
  LIBS plenk_qt_test_main Qt6::Test)
# The settings file as a fresh installation has it.
target_compile_definitions(special_tests PRIVATE PLENK_SHIPPED_SETTINGS="${CMAKE_SOURCE_DIR}/puzzles/plenkapp.ini")
