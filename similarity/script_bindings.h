#pragma once

// The constructors of the measures for scripts. With or without `new`, each gives an object with a
// measure of its own. The methods simplify the white space of their strings, and answer a wrong
// call with a script error.

#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValue>

/// Its methods are `distance(a, b[, max])` and `similarity(a, b)`.
QScriptValue scriptNewDamerauLeven(QScriptContext* context, QScriptEngine* engine);
/// Its method is `similarity(a, b)`.
QScriptValue scriptNewJaroWinkler(QScriptContext* context, QScriptEngine* engine);
/// Its method is `similarity(a, b)`.
QScriptValue scriptNewDiceCoefficient(QScriptContext* context, QScriptEngine* engine);
