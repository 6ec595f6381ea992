/*
 * Runs a flow over CSV input, or prints a flow as its actions write it back. A run reads the flow,
 * connects the sources and pulls rows from the last action, which draws on those before it. Rows
 * go to the writer as they come, but a regular output file takes its place only with the final
 * `commit`, so a failure on the way leaves the old one as it was.
 */
#include <QScopeGuard>

#include <memory>
#include <vector>

#include "runner/commands.h"
#include "runner/csv_source.h"
#include "runner/csv_writer.h"
#include "runner/failure.h"
#include "runner/flow.h"
#include "runner/interruption.h"
#include "runner/progress_line.h"

namespace {

using Sources = std::vector<std::unique_ptr<CsvSource>>;

/// Gives each action with a second pin its own reading of the file.
Sources connectSecondPins(const Flow& flow, const QString& path, GlobalParameters& run) {
    Sources sources;
    for (const auto& action : flow.actions()) {
        if (action->inPinCount < 2) continue;
        // The first reading may use up a pipe, so only a further action needs a file that can be
        // opened again.
        if (!sources.empty() && !canBeReadTwice(path)) {
            throw Failure{ExitStatus::BadUsage,
                          "--pin1: a pipe or standard input can feed only one action"};
        }
        sources.push_back(std::make_unique<CsvSource>(path, &run));
        action->connectInPin(1, sources.back().get());
    }
    if (sources.empty()) {
        throw Failure{ExitStatus::BadUsage, "--pin1: no action of the flow has a second pin"};
    }
    return sources;
}

/// Answers whether there was a row.
bool writeRows(const Flow& flow, CsvSource& input, CsvWriter& writer) {
    const FlowRun run(flow, input);
    ProgressLine progress(run.last());
    // Input rows move the progress too, since an action may read many before it gives its first.
    // `detach` is destroyed before `progress`, so the input is not left with a callback to a dead
    // object.
    input.onRow = [&progress] { progress.update(); };
    const auto detach = qScopeGuard([&input] { input.onRow = nullptr; });

    const OneRow* row = run.last().pullRow();
    if (row == nullptr) return false;
    if (writer.isTerminal()) progress.hide();
    writer.writeHeader(*row);
    for (; row != nullptr; row = run.last().pullRow()) {
        writer.writeRow(*row);
        progress.update();
    }
    return true;
}

/// An action declares its columns on its first row. So the header of a table without rows comes
/// from a silent run for the layout alone, which may fail without harm.
void writeHeaderAlone(const Flow& flow, CsvSource& input, CsvWriter& writer) {
    const MainUI::LogSink log = MainUI::setLogSink([](LogLevel, const QString&) {});
    const auto restoreLog = qScopeGuard([&log] { MainUI::setLogSink(log); });
    input.globalParameters->layoutOnly = true;

    const FlowRun run(flow, input);
    run.last().pullRow();
    writer.writeHeader(*run.last().getOutputRowForOutputPin(0));
}

}  // namespace

void runFlow(const Options& options) {
    GlobalParameters run;
    run.variables = options.variables;
    if (options.workdir) run.setWorkingDir(*options.workdir);
    const Flow flow(readWholeFile(options.file), options.file, run);

    const Sources secondPins =
        options.pin1 ? connectSecondPins(flow, *options.pin1, run) : Sources();
    CsvSource input(options.input, &run);
    if (options.sortedOn && !input.declareSortedOn(*options.sortedOn)) {
        throw Failure{ExitStatus::BadUsage,
                      "--sorted-on: the input has no column '" + *options.sortedOn + "'"};
    }

    // From here on there are files to clean up.
    const GracefulInterruption interruption(run);
    // Made after `interruption` and so destroyed before it: a signal during the cleanup does not
    // end the process with the temporary file still there.
    CsvWriter writer(options.output);
    const bool hadRows = writeRows(flow, input, writer);
    // Rows may also end because the run was stopped. If a signal did that, `report` answers
    // `Interrupted` in place of this status.
    if (!run.isRunning()) throw Failure{ExitStatus::RunFailed, {}};
    if (!hadRows) writeHeaderAlone(flow, input, writer);
    // The run for the header is not checked for success, so a signal during it is noticed here.
    if (wasInterrupted()) throw Failure{ExitStatus::Interrupted, {}};
    writer.commit();
}

void saveFlow(const QString& path) {
    GlobalParameters run;
    writeToStandardOutput(Flow(readWholeFile(path), path, run).save());
}
