#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "host/action_item.h"
#include "plugin/plugin_interface.h"

/// The plug-in, loaded from the `lib` folder beside the program's. Throws a `Failure` if it cannot
/// be loaded.
QuelmarPluginInterface& loadPlugin();

/// A chain of the plug-in's actions, each feeding pin 0 of the next.
class Flow {
public:
    /// Makes the actions of a `<Flow>` document. Throws a `Failure` that begins with `name`.
    Flow(const QByteArray& document, const QString& name, GlobalParameters& run);

    const std::vector<std::unique_ptr<ActionItem>>& actions() const { return chain; }

    /// The document as the actions write it back.
    QString save() const;

private:
    std::vector<std::unique_ptr<ActionItem>> chain;
};

/// One run of a flow over its sources. It closes every action when it is destroyed.
class FlowRun {
public:
    /// `input` feeds the first action. What feeds a second pin must be connected already.
    FlowRun(const Flow& flow, ActionItem& input);
    FlowRun(const FlowRun&) = delete;
    FlowRun& operator=(const FlowRun&) = delete;
    ~FlowRun();

    /// The action whose rows are the flow's output.
    ActionItem& last() const { return *started.back(); }

private:
    std::vector<ActionItem*> started;
};
