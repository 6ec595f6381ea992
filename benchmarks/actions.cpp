// Each action through the loaded plug-in, over a table in memory.

#include <benchmark/benchmark.h>

#include "benchmarks/texts.h"
#include "tests/support/rig.h"

namespace {

void measure(benchmark::State& state, const QString& action, const Table& input) {
    const LogCapture log;
    Rig rig(action, input);
    for ([[maybe_unused]] auto _ : state) {
        const FlowRun run(rig.flow, rig.input);
        while (const OneRow* row = run.last().pullRow()) benchmark::DoNotOptimize(row);
    }
    if (!rig.run.isRunning()) state.SkipWithError("the run has stopped");
    state.SetItemsProcessed(state.iterations() * (std::ssize(input) - 1));
}

/// The vocabulary grows with the rows.
void sentences(benchmark::State& state, const QString& action) {
    const auto rows = static_cast<int>(state.range());
    Texts texts;
    Table input{{"text"}};
    for (int k = 0; k < rows; ++k) input.push_back({texts.sentence(2 * rows)});
    // About as many words are kept at every size.
    measure(state, QString(action).replace("${MIN}", QString::number(rows / 50)), input);
}

void phoneticEncoding(benchmark::State& state) {
    Table input{{"text"}};
    for (int k = 0; k < state.range(); ++k) input.push_back({Texts::word(k)});
    measure(state, "<PhoneticEncoding><Column>text</Column></PhoneticEncoding>", input);
}

void correctSpelling(benchmark::State& state) {
    Table input{{"Text", "count"}};
    for (const ModalityGroup& group : Texts().countedSpellings(static_cast<int>(state.range()))) {
        input.push_back({group.representative(), QString::number(group.count)});
    }
    measure(state, "<CorrectSpelling/>", input);
}

}  // namespace

BENCHMARK(phoneticEncoding)->Arg(100000);
BENCHMARK(correctSpelling)->Arg(10000);
BENCHMARK_CAPTURE(sentences, transliterate, "<Transliterate><Column>text</Column></Transliterate>")
    ->Arg(20000);
BENCHMARK_CAPTURE(sentences, detectLang, "<DetectLang httpLanguage='' tldhint='' langTag=''/>")
    ->Arg(20000);
// Four times the rows should cost about four times the time.
BENCHMARK_CAPTURE(sentences, bagOfWord, "<BagOfWord minCount='${MIN}'/>")->Arg(20000)->Arg(80000);
