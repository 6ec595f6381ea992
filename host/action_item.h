#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "host/global_parameters.h"
#include "host/one_row.h"
#include "host/xml_node.h"
#include "host/xml_values.h"

/// One step of a flow, with up to two input pins and one output pin.
///
/// A run is `init`, `setRowFunction`, the row function again and again, and `close`, which may come
/// more than once. Rows are pulled: asking a pin for a row runs the action behind it until that
/// hands one over or finishes. One thread at a time drives an action and all that feeds it.
class ActionItem {
public:
    /// Hands over at most one row. Answers false to be called again, true when it has finished.
    using RowFunction = bool (ActionItem::*)();

    /// `globalParameters` outlives the action; it is null in a prototype.
    ActionItem(XMLNode node, GlobalParameters* globalParameters);
    ActionItem(const ActionItem&) = delete;
    ActionItem& operator=(const ActionItem&) = delete;

    // The order of the virtual operations is part of the contract with plug-ins.
    virtual const char* getTypeName() = 0;
    /// Further element names under which a flow may hold this action.
    virtual QStringList getAlternativeNames() { return {}; }
    /// A new action of the same configuration, owned by the caller.
    virtual ActionItem* clone(GlobalParameters* run) { return createFromXML(configuration, run); }
    /// Writes the action's element; `name` is its type name.
    virtual void writeAttributes(XMLStream& stream, QString name) = 0;
    virtual char init() { return 0; }
    virtual char close() { return 0; }
    virtual RowFunction setRowFunction() = 0;
    /// Wakes an action that waits for rows, which no pulled action does.
    virtual void wakeAll() {}
    /// From 0 to 1, or negative when unknown. By default that of the input.
    virtual float computeCompletion() const;
    virtual bool completionIn2Pass() const { return false; }
    virtual char canRunInParallel(QString partitionColumn, bool* answer);
    virtual char fullTableRequiredToComputeMetas(int pin, bool* answer);
    // A copy of the output kept on disk, and its time. By default there is none.
    virtual QString getHDFile(int /*pin*/, bool /*create*/) { return {}; }
    virtual unsigned long long getHDTime() const { return 0; }
    virtual void clearHDFile() {}
    virtual ~ActionItem();
    /// A new action of the same class, owned by the caller; null when memory has run out.
    virtual ActionItem* createFromXML(XMLNode node, GlobalParameters* run) = 0;

    // For the action.
    /// Null once the pin is exhausted or the run has stopped. An unconnected pin is exhausted.
    const OneRow* getNextRowFromInPin(int pin);
    /// What `getNextRowFromInPin` last gave.
    const OneRow* getCurRowFromInPin(int pin) const { return inPins[pin].row; }
    ActionItem* getActionItemOnInPin(int pin) const { return inPins[pin].source; }
    OneRow* getOutputRowForOutputPin(int /*pin*/) { return &outputRow; }
    void setRowReadyForOutput(int /*pin*/) { rowReady = true; }
    float completion() const { return computeCompletion(); }
    /// The action's place in its flow.
    int getIdx() const { return index; }
    /// `text` with each `${NAME}` that the run knows replaced by its value.
    QString expandString(const QString& text) const;
    /// False while only the columns of the output are wanted.
    bool mustComputeFull() const;
    bool isRunning() const { return globalParameters == nullptr || globalParameters->isRunning(); }
    /// Writes `<name version='2.08'`.
    static void saveAI(XMLStream& stream, const QString& name, double version);

    // For whoever runs the flow.
    void setIdx(int place) { index = place; }
    void connectInPin(int pin, ActionItem* source) { inPins[pin].source = source; }
    /// Forgets the last run, then calls `init` and `setRowFunction`.
    void startRun();
    /// Calls the row function until it hands over a row; null when no more will come.
    const OneRow* pullRow();

    RowFunction rowFunction = nullptr;
    GlobalParameters* globalParameters;
    char errorFlag = 0;
    char warningFlag = 0;
    int inPinCount = 1;
    int progressTick = 0;  ///< Set by a long computation as a sign of life.

private:
    struct InPin {
        ActionItem* source = nullptr;
        const OneRow* row = nullptr;
    };

    XMLNode configuration;
    std::array<InPin, 2> inPins;
    OneRow outputRow;
    int index = 0;
    bool rowReady = false;
    bool finished = true;
};
