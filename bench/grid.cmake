# The grid's drawing: a full repaint and one keystroke, beside a bare QPainter loop.
add_executable(bench_grid ${CMAKE_CURRENT_LIST_DIR}/GridBench.cpp)
target_link_libraries(bench_grid PRIVATE plenkcore benchmark::benchmark)
