target_sources(plenkcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EpsWriter.cpp ${CMAKE_CURRENT_LIST_DIR}/EpsWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/GridPicture.cpp ${CMAKE_CURRENT_LIST_DIR}/GridPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/SpecialCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/SpecialCommands.h
  ${CMAKE_SOURCE_DIR}/res/SpecialDialogs.cpp ${CMAKE_SOURCE_DIR}/res/SpecialDialogs.h
)
# Save As writes .ipuz through the exchange formats' library.
target_link_libraries(plenkcore PUBLIC plenkformats)
