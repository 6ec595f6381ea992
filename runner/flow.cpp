/*
 * Builds a chain of plug-in actions from an XML document, then connects and starts it for a run.
 * The constructor finds a prototype for each element by name and lets it create the configured
 * action; `save` goes the other way. Pin 0 of an action is connected only by a `FlowRun`, so one
 * flow can be run again with a new one.
 */
#include "runner/flow.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include "runner/failure.h"

namespace {

/// The prototype whose type name, or one of whose alternative names, is `name`; or null.
std::unique_ptr<ActionItem> findPrototype(const QString& name) {
    // A null prototype marks the end of the plug-in's list, and is then itself the answer.
    for (int index = 0;; ++index) {
        std::unique_ptr<ActionItem> prototype(loadPlugin().createAction(index, 0));
        if (!prototype || name == prototype->getTypeName() ||
            prototype->getAlternativeNames().contains(name)) {
            return prototype;
        }
    }
}

}  // namespace

QuelmarPluginInterface& loadPlugin() {
    // Loaded once; if that throws, the next call tries again. Destroying the loader does not
    // unload the library, so the instance outlives it.
    static QuelmarPluginInterface* const plugin = [] {
        QPluginLoader loader(QCoreApplication::applicationDirPath() + "/../lib/" PLUGIN_FILE_NAME);
        auto* const loaded = qobject_cast<QuelmarPluginInterface*>(loader.instance());
        if (loaded != nullptr) return loaded;
        throw Failure{ExitStatus::RunFailed,
                      "cannot load " PLUGIN_FILE_NAME ": " + loader.errorString()};
    }();
    return *plugin;
}

Flow::Flow(const QByteArray& document, const QString& name, GlobalParameters& run) {
    const auto badFlow = [&name](const QString& reason) {
        return Failure{ExitStatus::BadUsage, name + ": " + reason};
    };

    QString error;
    const std::optional<XMLNode> root = XMLNode::parse(document, error);
    if (!root) throw badFlow(error);
    if (root->name() != "Flow") throw badFlow("the root element is not <Flow>");
    // Pulling a row takes some stack for each action.
    if (root->children().size() > 1000) throw badFlow("a flow holds at most 1000 actions");

    for (const XMLNode& node : root->children()) {
        const std::unique_ptr<ActionItem> prototype = findPrototype(node.name());
        if (!prototype) throw badFlow("unknown action <" + node.name() + ">");
        std::unique_ptr<ActionItem> action(prototype->createFromXML(node, &run));
        if (!action) throw std::bad_alloc();
        action->setIdx(static_cast<int>(chain.size()));
        chain.push_back(std::move(action));
    }
}

QString Flow::save() const {
    XMLStream stream;
    writeText(stream, u"<Flow>\n");
    for (const auto& action : chain) action->writeAttributes(stream, action->getTypeName());
    writeText(stream, u"</Flow>\n");
    if (!stream) throw std::bad_alloc();

    const auto units = stream.view();
    return QStringView(units.data(), std::ssize(units)).toString();
}

FlowRun::FlowRun(const Flow& flow, ActionItem& input) : started{&input} {
    for (const auto& action : flow.actions()) {
        // Pin 0 is connected before a second source is added, while `back()` is still the previous
        // action. With input I, actions A and B, and a source S on pin 1 of B, `started` becomes
        // I, A, S, B, so sources start before what they feed.
        action->connectInPin(0, started.back());
        if (ActionItem* const second = action->getActionItemOnInPin(1)) started.push_back(second);
        started.push_back(action.get());
    }
    for (ActionItem* const action : started) action->startRun();
}

FlowRun::~FlowRun() {
    for (ActionItem* const action : started) action->close();
}
