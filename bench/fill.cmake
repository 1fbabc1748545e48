# plenkfill against Qxw's batch filler on the same patterns and word list (bench/fill).
add_executable(bench_fill ${CMAKE_CURRENT_LIST_DIR}/fill/FillVersus.cpp)
target_link_libraries(bench_fill PRIVATE plenkfiller)
target_compile_definitions(bench_fill PRIVATE
  PLENK_FILL="$<TARGET_FILE:plenkfill>"
  PLENK_WORD_LIST="${PLENK_WORD_LIST}"
  PLENK_SAMPLES_DIR="${PLENK_BIN_DIR}/puzzles"
  PLENK_PATTERNS_DIR="${CMAKE_CURRENT_LIST_DIR}/fill/patterns")
set_target_properties(bench_fill PROPERTIES AUTOMOC OFF)
add_dependencies(bench_fill plenkfill wordlist samples)
