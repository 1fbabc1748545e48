plenk_add_test(special_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PuzExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridAnalysisTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialCommandsTest.cpp
  LIBS plenk_qt_test_main Qt6::Test)
