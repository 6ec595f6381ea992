/*
 * Holds the helpers with which actions save themselves, lay out their output row and report
 * errors. Exceptions end here: a failed save marks the stream bad, and a failed row step is logged
 * and stops the run.
 */
#include "actions/plugin_action.h"

#include <algorithm>
#include <stdexcept>

#include "host/main_ui.h"

void PluginAction::writeAttributes(XMLStream& stream, QString name) {
    try {
        saveAI(stream, name, formatVersion);
        ElementWriter element(stream);
        writeElement(element);
    } catch (const std::exception&) {
        stream.setstate(std::ios::badbit);
    }
}

// copy_n() answers the position behind the last value copied: after 3 input columns, slot 3. The
// output row must already have room for them.
Value* PluginAction::passOn(const OneRow& input) {
    return std::copy_n(input.values.data(), input.columnCount, output().getAllColForWrite());
}

void PluginAction::appendColumn(const QString& name, MetaInfo type) {
    // The old count is the index of the new column: with 4 columns, the new one is number 4.
    const int column = output().columnCount;
    output().setNumberOfColumns(column + 1);
    output().setColName(column, name);
    output().setMetaType(column, type);
}

int PluginAction::requireColumn(const OneRow& row, const QString& name, const char* message) {
    const int column = row.getIndexOfColumn(name);
    if (column < 0) throw ActionError{QString(message).arg(name)};
    return column;
}

int PluginAction::requireTextColumn(const OneRow& row, const QString& name, const char* message) {
    const int column = requireColumn(row, name, message);
    if (!row.getMetaType(column).isText()) {
        throw ActionError{QString("Unsupported meta-type for column named '%1' (please convert to "
                                  "string type first).")
                              .arg(name)};
    }
    return column;
}

// Call this only from within a catch block, since the bare `throw` ends the program when no
// exception is being handled. An empty message skips the log, but the run is still marked as
// failed.
void PluginAction::stopForCurrentException() noexcept {
    // A QStringLiteral needs no memory.
    QString message;
    try {
        throw;
    } catch (const ActionError& error) {
        message = error.message;
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("ERROR: out of memory.");
    } catch (const std::length_error&) {
        message = QStringLiteral("ERROR: a value is too long.");
    } catch (...) {
        message = QStringLiteral("ERROR: unexpected failure.");
    }
    if (!message.isEmpty()) MainUI::addLog(LogLevel::Error, message);
    if (globalParameters != nullptr) globalParameters->runningState = RunningState::Failed;
    errorFlag = 1;
}
