// The benchmarks measure the game: every harness runs on the game's own settings.

#include "content/GameSettings.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    engine::testing::Harness::UseApp(content::GameSettings());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
