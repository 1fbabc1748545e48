# The clue editor's suggestions: indexing a folder of 1,000 puzzles and loading WordNet,
# each beside reading the same files whole, and moving to an entry with its suggestions
# beside moving to one that has none.
add_executable(bench_clues ${CMAKE_CURRENT_LIST_DIR}/ClueBench.cpp)
target_link_libraries(bench_clues PRIVATE plenkcore benchmark::benchmark)
target_compile_definitions(bench_clues PRIVATE PLENK_SAMPLES_DIR="${PLENK_BIN_DIR}/puzzles"
  PLENK_WORDNET_DIR="${PLENK_WORDNET_DIR}")
add_dependencies(bench_clues samples)
