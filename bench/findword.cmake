# Find Word's list of a thousand words, from the query to the painted list, beside the query.
add_executable(bench_findword ${CMAKE_CURRENT_LIST_DIR}/FindWordBench.cpp)
target_link_libraries(bench_findword PRIVATE plenkcore benchmark::benchmark)
target_compile_definitions(bench_findword PRIVATE PLENK_BIN_DIR="${PLENK_BIN_DIR}")
add_dependencies(bench_findword wordlist)
