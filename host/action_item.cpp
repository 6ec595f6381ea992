/*
 * Moves rows through a flow by pulling. pullRow calls an action's row function until it has a row
 * or is done, and that function asks for input through getNextRowFromInPin, which calls pullRow on
 * the action before it. startRun must come first, since an action begins as finished.
 */
#include "host/action_item.h"

#include <utility>

#include "host/decimal.h"

ActionItem::ActionItem(XMLNode node, GlobalParameters* globalParameters)
    : globalParameters(globalParameters), configuration(std::move(node)) {}

ActionItem::~ActionItem() = default;

float ActionItem::computeCompletion() const {
    const ActionItem* const source = getActionItemOnInPin(0);
    return source != nullptr ? source->completion() : -1;
}

char ActionItem::canRunInParallel(QString /*partitionColumn*/, bool* answer) {
    *answer = false;
    return 0;
}

char ActionItem::fullTableRequiredToComputeMetas(int /*pin*/, bool* answer) {
    *answer = false;
    return 0;
}

const OneRow* ActionItem::getNextRowFromInPin(int pin) {
    InPin& in = inPins[pin];
    in.row = in.source != nullptr ? in.source->pullRow() : nullptr;
    return in.row;
}

QString ActionItem::expandString(const QString& text) const {
    if (globalParameters == nullptr) return text;

    QString result;
    int copied = 0;
    // Values are not searched again, and an unknown name stays while the search goes on inside it:
    // in "${A${B}" with only B known, "${A" is kept and "${B}" replaced.
    for (int open = text.indexOf("${"); open >= 0; open = text.indexOf("${", open + 1)) {
        const int end = text.indexOf('}', open);
        if (end < 0) break;
        const auto variable =
            globalParameters->variables.constFind(text.mid(open + 2, end - open - 2));
        if (variable == globalParameters->variables.cend()) continue;
        result += text.midRef(copied, open - copied) + *variable;
        copied = end + 1;
        open = end;
    }
    return result + text.midRef(copied);
}

bool ActionItem::mustComputeFull() const {
    return globalParameters == nullptr || !globalParameters->layoutOnly;
}

void ActionItem::saveAI(XMLStream& stream, const QString& name, double version) {
    writeText(stream, '<' + name + " version='" + Decimal::general(version).text() + '\'');
}

void ActionItem::startRun() {
    errorFlag = 0;
    warningFlag = 0;
    rowReady = false;
    finished = false;
    outputRow.setNumberOfColumns(0);
    for (InPin& in : inPins) in.row = nullptr;
    init();
    // The answer is not stored here, so the override must set rowFunction itself.
    setRowFunction();
}

const OneRow* ActionItem::pullRow() {
    while (!rowReady && !finished && isRunning()) finished = (this->*rowFunction)();
    // A function may hand over a row and finish at once; that row is still given, and the next
    // call answers null.
    return std::exchange(rowReady, false) ? &outputRow : nullptr;
}
