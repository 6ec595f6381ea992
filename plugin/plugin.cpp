/*
 * Hands the host new actions by index, and gives a script engine the similarity constructors as
 * globals. The two entry points share no state. A separate C function returns the build
 * description as one constant string.
 */
#include "plugin/plugin.h"

#include <array>
#include <exception>

#include "actions/bagofword/bag_of_word.h"
#include "actions/correctspelling/correct_spelling.h"
#include "actions/detectlang/detect_lang.h"
#include "actions/phonetic/phonetic_encoding.h"
#include "actions/transliterate/transliterate.h"
#include "host/main_ui.h"
#include "similarity/script_bindings.h"

ActionItem* MyQuelmarBagOfWordPlugin::createAction(int index, int /*flags*/) {
    // An action's place in this array is its index for the host, so reordering changes which
    // action a given index makes.
    constexpr std::array factories{
        PluginAction::create<CorrectSpelling>, PluginAction::create<PhoneticEncoding>,
        PluginAction::create<DetectLang>, PluginAction::create<BagOfWord>,
        PluginAction::create<Transliterate>};
    if (index < 0 || index >= std::ssize(factories)) return nullptr;
    return factories[index](XMLNode::emptyNode(), nullptr);
}

void MyQuelmarBagOfWordPlugin::registerScriptFunctions(QScriptEngine* engine, int /*flags*/) {
    const auto install = [engine](const char* name, QScriptEngine::FunctionSignature constructor) {
        engine->globalObject().setProperty(name, engine->newFunction(constructor, 0),
                                           QScriptValue::KeepExistingFlags);
    };
    // A standard exception ends here as a log line; constructors installed before it stay in the
    // engine.
    try {
        install("DamerauLeven", scriptNewDamerauLeven);
        install("JaroWinkler", scriptNewJaroWinkler);
        install("DiceCoefficient", scriptNewDiceCoefficient);
    } catch (const std::exception&) {
        MainUI::addLog(LogLevel::Error, QStringLiteral("ERROR: out of memory."));
    }
}

#ifdef QT_NO_DEBUG
#define PLUGIN_IS_DEBUG "false"
#else
#define PLUGIN_IS_DEBUG "true"
#endif

/// Describes this build to a loader that does not read Qt 5's meta-data.
extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data() {
    // Adjacent literals join at compile time, so the macros must expand to string literals.
    return "pattern=QT_PLUGIN_VERIFICATION_DATA\n"
           "version=" QT_VERSION_STR "\n"
           "debug=" PLUGIN_IS_DEBUG "\n"
           "buildkey=" PLUGIN_BUILD_KEY;
}
