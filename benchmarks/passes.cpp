// The regrouping passes beside their twin that scores every pair.

#include <benchmark/benchmark.h>

#include "benchmarks/texts.h"
#include "tests/support/every_pair.h"

namespace {

template <auto Regroup>
void passes(benchmark::State& state) {
    // Indexed by similarityType, so a further measure needs a threshold here too: type 1 is run
    // with 0.75.
    constexpr double thresholds[] = {0.93, 0.75, 0.8};
    const RegroupingSettings settings{.similarityType = static_cast<SimilarityType>(state.range(1)),
                                      .similarityTreshold = thresholds[state.range(1)],
                                      .lowCount = 200,
                                      .maxIter = 1,
                                      .minRegroup = 200,
                                      .matchAgainstMostRepresentedModality = false,
                                      .regroupWithHeavyOnly = false};
    const auto input = Texts().countedSpellings(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        // Regroup works in place, so each iteration starts from a fresh copy, which is timed with
        // it.
        std::vector<ModalityGroup> groups = input;
        Regroup(groups, settings);
        // How many groups remain, which lets the two passes be compared by result as well as time.
        state.counters["groups"] = static_cast<double>(groups.size());
    }
}

void sizesAndMeasures(benchmark::internal::Benchmark* benchmark) {
    // Two sizes times three measures give six runs for each pass.
    benchmark->ArgNames({"texts", "similarityType"})->ArgsProduct({{1000, 4000}, {0, 1, 2}});
}

}  // namespace

BENCHMARK_TEMPLATE(passes, regroupFiltered)->Apply(sizesAndMeasures);
BENCHMARK_TEMPLATE(passes, regroupByEveryPair)->Apply(sizesAndMeasures);
