/*
 * Runs a script with the plug-in's functions and a `print` that writes to standard output. A
 * failed write travels from `print` to `runScript` through `failedWrite`, not as an exception
 * through the engine.
 */
#include <QScriptEngine>
#include <QStringList>

#include <optional>

#include "runner/commands.h"
#include "runner/failure.h"
#include "runner/files.h"
#include "runner/flow.h"

namespace {

/// A failed write ends the script, and is left in `failure`.
QScriptValue print(QScriptContext* context, QScriptEngine* engine, void* failure) {
    QStringList words;
    for (int k = 0; k < context->argumentCount(); ++k) words += context->argument(k).toString();
    try {
        writeToStandardOutput(words.join(' ') + '\n');
    } catch (const Failure& failed) {
        *static_cast<std::optional<Failure>*>(failure) = failed;
        engine->abortEvaluation();
    }
    return engine->undefinedValue();
}

}  // namespace

void runScript(const QString& path) {
    const QByteArray source = readWholeFile(path);
    // Declared before the engine, whose `print` holds its address, so that it outlives the engine.
    std::optional<Failure> failedWrite;
    QScriptEngine engine;
    loadPlugin().registerScriptFunctions(&engine, 0);
    engine.globalObject().setProperty("print", engine.newFunction(print, &failedWrite));

    const QScriptValue result =
        engine.evaluate(QString::fromUtf8(source.data(), source.size()), path);
    // Checked first, so that an aborted script reports the failed write and not the state the
    // engine was left in.
    if (failedWrite) throw Failure(*failedWrite);
    if (engine.hasUncaughtException()) {
        const QString line = QString::number(engine.uncaughtExceptionLineNumber());
        throw Failure{ExitStatus::RunFailed, path + ": line " + line + ": " + result.toString()};
    }
}
