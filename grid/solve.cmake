# The solve-mode windows and their controls, and scoring.
target_sources(plenkcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClueListBox.cpp ${CMAKE_CURRENT_LIST_DIR}/ClueListBox.h
  ${CMAKE_CURRENT_LIST_DIR}/PeekButton.cpp ${CMAKE_CURRENT_LIST_DIR}/PeekButton.h
  ${CMAKE_CURRENT_LIST_DIR}/Scoring.cpp ${CMAKE_CURRENT_LIST_DIR}/Scoring.h
  ${CMAKE_CURRENT_LIST_DIR}/WinnerDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/WinnerDialog.h
)
