# tests of the solve-mode windows and scoring
plenk_add_test(solve_tests
  SOURCES SolvePanelTest.cpp SolveBylineTest.cpp ClueWindowTest.cpp ScorePuzzleTest.cpp SolverViewTest.cpp
  LIBS plenk_qt_test_main Qt6::Test)
