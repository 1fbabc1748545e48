target_sources(plenkcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AutoclueWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/AutoclueWindow.h
)
