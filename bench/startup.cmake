add_executable(bench_bare_startup ${CMAKE_CURRENT_LIST_DIR}/BareStartup.cpp)
target_link_libraries(bench_bare_startup PRIVATE Qt6::Widgets)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp)
add_dependencies(bench_startup plenkapp bench_bare_startup)
