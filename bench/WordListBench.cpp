// Loading the fill's word list on first use: reading plenkapp.wds, indexing it, and both
// together, which is what the user waits for. Also a user's list of 20,000 words merged
// into it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "fill/UserWordList.h"
#include "fill/WordIndex.h"
#include "fill/WordListFile.h"

namespace {

using namespace plenk;

WordList LoadList() {
    WordList list;
    if (!ReadWordListFile(PLENK_WORD_LIST, list)) std::fprintf(stderr, "cannot read %s\n", PLENK_WORD_LIST);
    return list;
}

void BM_ReadWordList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadList());
    state.counters["words"] = LoadList().TotalCount();
}
BENCHMARK(BM_ReadWordList)->Unit(benchmark::kMillisecond);

void BM_IndexWordList(benchmark::State& state) {
    const WordList list = LoadList();
    for (auto _ : state) benchmark::DoNotOptimize(WordIndex(list));
}
BENCHMARK(BM_IndexWordList)->Unit(benchmark::kMillisecond);

void BM_LoadAndIndexWordList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WordIndex(LoadList()));
}
BENCHMARK(BM_LoadAndIndexWordList)->Unit(benchmark::kMillisecond);

// Half of them words the list has, rescored (every other one of the first 6,667 words of
// lengths 6, 7 and 8, each of which has more than 13,000); half new ones.
std::string UserListFile() {
    const std::string path = "/tmp/plenk-bench-user-words.txt";
    const WordList list = LoadList();
    std::ofstream out(path);
    for (int i = 0; i < 10'000; ++i) out << list.Word(6 + i % 3, i / 3 * 2) << ";" << (i % 100) << "\n";
    for (int i = 0; i < 10'000; ++i) out << "QZ" << static_cast<char>('A' + i % 26) << static_cast<char>('A' + i / 26 % 26)
                                        << static_cast<char>('A' + i / 676) << "\n";
    return path;
}

void BM_LoadIndexAndMergeUserList(benchmark::State& state) {
    const std::string path = UserListFile();
    for (auto _ : state) {
        WordList list = LoadList();
        MergeUserListFile(path, list);
        benchmark::DoNotOptimize(WordIndex(std::move(list)));
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadIndexAndMergeUserList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
