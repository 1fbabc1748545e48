# Printing a 23 x 23 puzzle into a PDF file: the manuscript and the puzzle page.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/PrintBench.cpp)
target_link_libraries(bench_print PRIVATE plenkprint benchmark::benchmark)
