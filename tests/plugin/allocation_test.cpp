// A program of its own, since it replaces the global operator new to count calls and fail one.

#include <cstdlib>
#include <new>
#include <optional>

#include "metaphone3/encoder.h"
#include "tests/plugin/sample_flows.h"
#include "tests/support/expect.h"

namespace {

long allocations = 0;
long failingAllocation = -1;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* const memory = ++allocations == failingAllocation ? nullptr : std::malloc(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

/// Runs the flow while the allocation of this number, from 1, fails. Answers the number of rows, or
/// nothing if there were fewer allocations.
std::optional<std::size_t> runFailing(Rig& rig, long number) {
    const FlowRun running(rig.flow, rig.input);
    failingAllocation = allocations + number;
    std::size_t rows = 0;
    while (running.last().pullRow() != nullptr) ++rows;
    if (allocations < std::exchange(failingAllocation, -1)) return std::nullopt;
    return rows;
}

TEST(Allocation, EachFailureInARowFunctionIsAStoppingError) {
    static int errors = 0;
    const MainUI::LogSink log = MainUI::setLogSink(
        [](LogLevel level, const QString&) { errors += level == LogLevel::Error ? 1 : 0; });
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // Enough texts for CorrectSpelling to build its filter.
    Table table = sampleTable;
    for (const QChar letter : QString("abcdefgh")) table.push_back({QString(3, letter), "3"});

    for (const QString& action : sampleActions) {
        Rig rig(action, table);
        const Table expected = rig.execute();
        int stops = 0;
        for (long number = 1;; ++number) {
            SCOPED_TRACE(action.toStdString() + " at " + std::to_string(number));
            Rig failing(action, table);
            errors = 0;
            const std::optional<std::size_t> rows = runFailing(failing, number);
            if (!rows) break;

            // The dictionary gets over the loss of its first chunk.
            const bool stopped = failing.run.runningState == RunningState::Failed;
            ASSERT_TRUE(stopped ? errors == 1 : *rows + 1 == expected.size());
            stops += errors;
            ASSERT_EQ(failing.filesLeft(), QStringList());

            failing.run.runningState = RunningState::Running;
            ASSERT_EQ(failing.execute(), expected);
        }
        EXPECT_GT(stops, 0);
    }
    MainUI::setLogSink(log);
}

TEST(Allocation, EncodingNeedsNoneOnceTheKeysHaveRoom) {
    Metaphone3Encoder encoder;
    encoder.maxLength = 100;
    encoder.primary.reserve(110);
    encoder.alternate.reserve(110);
    const long before = allocations;
    encoder.encode(u"CHRISTENING JOHANSSON WOJCIECHOWSKI HEADACHES ARCHES GINGERLY RENDEZVOUS");
    EXPECT_EQ(allocations, before);
}

}  // namespace
