#pragma once

#include <QString>

#include <exception>

#include "actions/action_error.h"
#include "actions/attributes.h"
#include "host/action_item.h"

/// What the five actions share. It is also the wall between them and the host: an action may throw
/// from anything that it hands to this class, and the host sees a stopping error instead.
class PluginAction : public ActionItem {
public:
    /// A new `Action`, owned by the caller; null when memory has run out.
    template <typename Action>
    static ActionItem* create(const XMLNode& node, GlobalParameters* run) noexcept {
        try {
            return new Action(node, run);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    /// A failure leaves `stream` bad.
    void writeAttributes(XMLStream& stream, QString name) final;

protected:
    PluginAction(const XMLNode& node, GlobalParameters* run, double formatVersion)
        : ActionItem(node, run), formatVersion(formatVersion) {}

    /// Writes all that follows `<Name version='...'`.
    virtual void writeElement(ElementWriter& element) const = 0;

    /// Makes `Step`, a member function of the action, the row function.
    template <auto Step>
    RowFunction install() {
        bool (PluginAction::*const function)() = &PluginAction::guarded<Step>;
        return rowFunction = static_cast<RowFunction>(function);
    }

    OneRow& output() { return *getOutputRowForOutputPin(0); }

    /// Passes the input's values on, and answers the slots of the new columns that follow them.
    Value* passOn(const OneRow& input);

    /// Adds a column to the output row.
    void appendColumn(const QString& name, MetaInfo type = MetaInfo());

    /// The index of the column, or stops with `message`, whose %1 is the name.
    static int requireColumn(const OneRow& row, const QString& name, const char* message);
    /// The same, and stops too when the column holds numbers.
    static int requireTextColumn(const OneRow& row, const QString& name, const char* message);

private:
    template <auto Step>
    bool guarded() noexcept {
        try {
            return call(Step);
        } catch (...) {
            stopForCurrentException();
            return true;
        }
    }

    template <typename Action>
    bool call(bool (Action::*step)()) {
        return (static_cast<Action*>(this)->*step)();
    }

    void stopForCurrentException() noexcept;

    double formatVersion;
};

/// An action whose every output row depends on one input row alone.
class RowByRowAction : public PluginAction {
public:
    char canRunInParallel(QString /*partitionColumn*/, bool* answer) final {
        *answer = true;
        return 0;
    }

protected:
    using PluginAction::PluginAction;
};
