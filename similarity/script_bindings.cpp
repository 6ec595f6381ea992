/*
 * Makes the string measures usable from Qt Script. Each constructor passes its table of native
 * functions to `construct`, which puts a fresh measure into a variant object and attaches the
 * functions as properties. When a script calls one, `callMethod` takes the measure back out of
 * `this`, simplifies the two strings and runs the computation. Both ways pass through `guarded`,
 * which turns a standard exception into a script error.
 */
#include "similarity/script_bindings.h"

#include <QVariant>

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "similarity/damerau_leven.h"
#include "similarity/dice_coefficient.h"
#include "similarity/jaro_winkler.h"

// The handles by which script objects hold their measures, under their variant type names.
using QuelmarDamerauLeven = std::shared_ptr<DamerauLeven>;
using QuelmarJaroWinkler = std::shared_ptr<JaroWinkler>;
using QuelmarDiceCoefficient = std::shared_ptr<DiceCoefficient>;
// `fromValue` and `value` need the handle types registered. An alias and its `shared_ptr` are one
// type, so `callMethod` may spell it the long way.
Q_DECLARE_METATYPE(QuelmarDamerauLeven)
Q_DECLARE_METATYPE(QuelmarJaroWinkler)
Q_DECLARE_METATYPE(QuelmarDiceCoefficient)

namespace {

QScriptValue fail(QScriptContext* context, const QString& message) {
    context->throwError(message);
    return {};
}

/// Keeps C++ exceptions out of the script engine.
template <typename Body>
QScriptValue guarded(QScriptContext* context, Body body) {
    try {
        return body();
    } catch (const std::exception&) {
        return fail(context, QStringLiteral("out of memory"));
    }
}

/// Checks a method's call and answers `compute(measure, a, b)`.
template <typename Measure, typename Compute>
QScriptValue callMethod(QScriptContext* context, const char* missingArguments, Compute compute) {
    return guarded(context, [&]() -> QScriptValue {
        if (context->argumentCount() < 2) return fail(context, missingArguments);

        const QScriptValue self = context->thisObject();
        // A variant that holds another measure's handle gives a null pointer here, as when a
        // script borrows a method from one object for another. The handle is a copy, so the
        // measure outlives the call even if the script drops its object.
        const auto measure =
            self.isVariant() ? self.toVariant().value<std::shared_ptr<Measure>>() : nullptr;
        if (!measure) return fail(context, "this object does not hold the method's measure");

        // The computations take views, so these two strings must live until `compute` has
        // returned.
        const QString a = context->argument(0).toString().simplified();
        const QString b = context->argument(1).toString().simplified();
        return compute(*measure, a, b);
    });
}

QScriptValue scriptDamerauLevenDistance(QScriptContext* context, QScriptEngine* /*engine*/) {
    return callMethod<DamerauLeven>(
        context, "missing 2 or 3 parameters",
        [context](DamerauLeven& measure, QStringView a, QStringView b) {
            // By the script rules for integers, a third argument that is not a number becomes 0
            // and not the default.
            const int max = context->argumentCount() >= 3 ? context->argument(2).toInt32() : 1000;
            return measure.distance(a, b, max);
        });
}

template <typename Measure>
QScriptValue scriptSimilarity(QScriptContext* context, QScriptEngine* /*engine*/) {
    // `mem_fn` lets the member function be called with the measure as its first argument, which is
    // the form `callMethod` expects.
    return callMethod<Measure>(context, "missing 2 parameters", std::mem_fn(&Measure::similarity));
}

constexpr auto scriptDamerauLevenSimilarity = scriptSimilarity<DamerauLeven>;
constexpr auto scriptJaroWinklerSimilarity = scriptSimilarity<JaroWinkler>;
constexpr auto scriptDiceCoefficientSimilarity = scriptSimilarity<DiceCoefficient>;

// One property of a script object; `length` is the number of arguments that the script function
// reports.
struct Method {
    const char* name;
    QScriptEngine::FunctionSignature function;
    int length;
};

template <typename Measure>
QScriptValue construct(QScriptContext* context, QScriptEngine* engine,
                       std::initializer_list<Method> methods) {
    return guarded(context, [&] {
        const QVariant handle = QVariant::fromValue(std::make_shared<Measure>());
        // With `new`, the engine has already made the object, and filling that one keeps its
        // prototype. A plain call has no such object and gets a new one.
        QScriptValue object = context->isCalledAsConstructor()
                                  ? engine->newVariant(context->thisObject(), handle)
                                  : engine->newVariant(handle);
        for (const Method& method : methods) {
            object.setProperty(method.name, engine->newFunction(method.function, method.length),
                               QScriptValue::KeepExistingFlags);
        }
        return object;
    });
}

}  // namespace

QScriptValue scriptNewDamerauLeven(QScriptContext* context, QScriptEngine* engine) {
    return construct<DamerauLeven>(context, engine,
                                   {{"distance", scriptDamerauLevenDistance, 3},
                                    {"similarity", scriptDamerauLevenSimilarity, 2}});
}

QScriptValue scriptNewJaroWinkler(QScriptContext* context, QScriptEngine* engine) {
    return construct<JaroWinkler>(context, engine,
                                  {{"similarity", scriptJaroWinklerSimilarity, 2}});
}

QScriptValue scriptNewDiceCoefficient(QScriptContext* context, QScriptEngine* engine) {
    return construct<DiceCoefficient>(context, engine,
                                      {{"similarity", scriptDiceCoefficientSimilarity, 2}});
}
