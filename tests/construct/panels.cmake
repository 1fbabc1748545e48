plenk_add_test(construct_panel_tests
  SOURCES ConstructPanelTest.cpp ConstructPanelFacesTest.cpp AutoclueWindowTest.cpp StatusWindowTest.cpp
  LIBS plenk_qt_test_main Qt6::Test)
