#pragma once

#include <QObject>

#include "plugin/plugin_interface.h"

/// The library's one plug-in object: a factory of the five actions and of the three script
/// constructors. It has no state.
class MyQuelmarBagOfWordPlugin final : public QObject, public QuelmarPluginInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuelmarPluginInterface_iid)
    Q_INTERFACES(QuelmarPluginInterface)

public:
    ActionItem* createAction(int index, int flags) override;
    void registerScriptFunctions(QScriptEngine* engine, int flags) override;
    double pluginVersion() override { return 3.03; }

    void* reservedOperation1() override { return nullptr; }
    void* reservedOperation2() override { return nullptr; }
    void* reservedOperation3(XMLNode /*node*/) override { return nullptr; }
};
