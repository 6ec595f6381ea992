/*
 * Runs the same flow in six threads at once, each with its own `Rig`, and compares the outputs
 * with a run made alone afterwards.
 */
#include <deque>
#include <latch>
#include <thread>

#include "tests/plugin/sample_flows.h"
#include "tests/support/expect.h"

TEST(Threads, RowByRowActionsGiveTheResultsOfOne) {
    constexpr int threadCount = 6;
    const QString actions = sampleActions[0] + sampleActions[1] + sampleActions[2];
    Table input = sampleTable;
    for (int k = 0; k < 2000; ++k) input.push_back(sampleTable[1 + k % 5]);

    std::deque<Rig> rigs;
    for (int k = 0; k < threadCount; ++k) rigs.emplace_back(actions, input);
    std::vector<Table> outputs(threadCount);
    // Holds the threads until all six are ready, so that their first uses overlap.
    std::latch start(threadCount);
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (int k = 0; k < threadCount; ++k) {
        threads.emplace_back([&, k] {
            start.arrive_and_wait();
            outputs[k] = rigs[k].execute();
        });
    }
    // Destroying a `jthread` joins it, so the outputs are complete before they are read.
    threads.clear();

    // Alone only now, so that the threads have met whatever is set up on first use.
    const Table alone = outputOf(actions, input);
    ASSERT_EQ(alone.size(), input.size());
    for (const Table& output : outputs) EXPECT_EQ(output, alone);
}
