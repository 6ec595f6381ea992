#pragma once

#include <QtPlugin>

#include "host/action_item.h"
#include "host/xml_node.h"

class QScriptEngine;

/// What the host asks of a plug-in. The order of the operations is part of the contract.
class QuelmarPluginInterface {
public:
    virtual ~QuelmarPluginInterface() = default;

    /// A prototype in its default configuration, owned by the caller; null past the last index.
    virtual ActionItem* createAction(int index, int flags) = 0;
    /// Installs the plug-in's constructors as globals of `engine`.
    virtual void registerScriptFunctions(QScriptEngine* engine, int flags) = 0;
    virtual double pluginVersion() = 0;

    virtual void* reservedOperation1() = 0;
    virtual void* reservedOperation2() = 0;
    virtual void* reservedOperation3(XMLNode node) = 0;
};

#define QuelmarPluginInterface_iid "QuelmarPluginInterface/1.0"
Q_DECLARE_INTERFACE(QuelmarPluginInterface, QuelmarPluginInterface_iid)
