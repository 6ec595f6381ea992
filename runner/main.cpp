// quelmar-run stands in for the host: it loads the plug-in, and runs a flow over a CSV file or a
// script over the plug-in's objects.

#include <QCoreApplication>
#include <QTextCodec>

#include <cstdio>
#include <exception>

#include "host/main_ui.h"
#include "runner/allocator.h"
#include "runner/commands.h"
#include "runner/failure.h"
#include "runner/files.h"
#include "runner/interruption.h"

namespace {

void execute(const Options& options) {
    switch (options.command) {
    case Options::Command::Run:
        return runFlow(options);
    case Options::Command::Save:
        return saveFlow(options.file);
    case Options::Command::Script:
        return runScript(options.file);
    case Options::Command::Help:
        return writeToStandardOutput(Options::usage());
    }
}

ExitStatus report(const Failure& failure) {
    if (wasInterrupted()) {
        std::fputs(interruptedMessage, stderr);
        return ExitStatus::Interrupted;
    }
    if (!failure.message.isEmpty()) {
        MainUI::addLog(LogLevel::Error, "quelmar-run: " + failure.message);
    }
    return failure.status;
}

}  // namespace

int main(int argc, char** argv) {
    reserveStandardDescriptors();
    installSignalHandlers();
    keepFreedMemory();
    const QCoreApplication application(argc, argv);
    // File names and arguments are UTF-8 like everything else, even in the C locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        MainUI::addLog(LogLevel::Information, text);
    });

    try {
        execute(Options::parse(QCoreApplication::arguments()));
        return static_cast<int>(ExitStatus::Success);
    } catch (const Failure& failure) {
        return static_cast<int>(report(failure));
    } catch (const std::bad_alloc&) {
        std::fputs("quelmar-run: out of memory\n", stderr);
        return static_cast<int>(ExitStatus::RunFailed);
    }
}
