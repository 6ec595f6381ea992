/*
 * Runs the registered benchmarks, with times in milliseconds by default and debug messages off.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include "runner/allocator.h"

int main(int argc, char** argv) {
    keepFreedMemory();
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
