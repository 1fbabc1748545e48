target_sources(plenkcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AutoclueWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/AutoclueWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ClueEdit.cpp ${CMAKE_CURRENT_LIST_DIR}/ClueEdit.h
)
