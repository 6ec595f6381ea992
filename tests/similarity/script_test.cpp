/*
 * Checks the measures as scripts see them, through the functions the plug-in registers in a
 * `QScriptEngine`. `expectResults` evaluates each script and compares the result as text, which
 * lets values and thrown errors stand in the same table.
 */
#include <QScriptEngine>

#include "tests/support/expect.h"

namespace {

void expectResults(const Table& cases) {
    QScriptEngine engine;
    loadPlugin().registerScriptFunctions(&engine, 0);
    // `JaroWinkler()` goes without `new` to show that both forms give a handle. Joining 257 empty
    // elements leaves 256 separators, so `x256` has 256 letters.
    engine.evaluate("var d = new DamerauLeven(), j = JaroWinkler(), c = new DiceCoefficient();"
                    "var x256 = Array(257).join('x');");
    for (const Row& pair : cases) {
        // After an uncaught exception `evaluate` returns the thrown value, so an error reads
        // "Error: " and its message.
        EXPECT_EQ(engine.evaluate(pair[0]).toString(), pair[1]) << pair[0].toStdString();
    }
}

TEST(Scripts, MethodsConvertSimplifyAndCutTheirArguments) {
    // Blanks are simplified before the cut to 256 units: cutting first would leave 254 letters
    // against 256, a distance of 2, not 0. A maximum that is not a number counts as 0, which is
    // then the answer.
    expectResults({
        {"d.distance('abc', 'abd')", "1"},
        {"d.distance('abc', 'xyz', 'not a number')", "0"},
        {"d.distance(1234, 1243, 9, 'ignored')", "1"},
        {"d.similarity('', 'abc')", "0.25"},
        {"j.similarity('  A \\t B ', 'A B')", "1"},
        {"d.distance('  ' + x256 + 'a', x256 + 'b')", "0"},
        {"c.similarity(x256 + 'a', x256 + 'b')", "0.99609375"},
        {"[d.distance.length, d.similarity.length, j.similarity.length, JaroWinkler.length]",
         "3,2,2,0"},
        {"d instanceof DamerauLeven", "true"},
    });
}

TEST(Scripts, WrongCallsAreScriptErrors) {
    const QString foreign = "Error: this object does not hold the method's measure";
    // The number of arguments is checked before `this`: `c.similarity.call(j)` has both wrong and
    // reports the parameters.
    expectResults({
        {"d.distance('a')", "Error: missing 2 or 3 parameters"},
        {"d.similarity('a')", "Error: missing 2 parameters"},
        {"c.similarity.call(j)", "Error: missing 2 parameters"},
        {"j.similarity.call(c, 'a', 'b')", foreign},
        {"var loose = d.distance; loose('a', 'b')", foreign},
        {"j.similarity({toString: function() { throw 'own' }}, 'b')", "own"},
    });
}

TEST(Scripts, HandlesHaveTheirVariantTypeNames) {
    QScriptEngine engine;
    loadPlugin().registerScriptFunctions(&engine, 0);
    for (const QString name : {"DamerauLeven", "JaroWinkler", "DiceCoefficient"}) {
        // The `QString` on the right makes this a comparison of text, not of pointers.
        EXPECT_EQ(engine.evaluate("new " + name).toVariant().typeName(), "Quelmar" + name);
    }
}

}  // namespace
