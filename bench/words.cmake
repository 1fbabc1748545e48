# Loading and indexing the fill's word list, with and without a user's list.
add_executable(bench_words ${CMAKE_CURRENT_LIST_DIR}/WordListBench.cpp)
target_link_libraries(bench_words PRIVATE plenkfiller benchmark::benchmark)
target_compile_definitions(bench_words PRIVATE PLENK_WORD_LIST="${PLENK_WORD_LIST}")
set_target_properties(bench_words PROPERTIES AUTOMOC OFF)
add_dependencies(bench_words wordlist)
