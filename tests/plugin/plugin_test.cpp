/*
 * Checks the built plugin from outside, as a host would load it, and then how its actions are read
 * from XML and written back. The first tests go through the library file and `loadPlugin`. The
 * others send an element through `saved`, which loads it into a flow and saves that flow, so one
 * comparison covers both directions.
 */
#include <QCoreApplication>
#include <QLibrary>
#include <QPluginLoader>

#include <memory>

#include "tests/support/expect.h"

namespace {

// Strips the `<Flow>` wrapper, so that the expected text is the bare element with its own line
// ends.
QString saved(const QString& action) {
    return Rig(action).flow.save().remove("<Flow>\n").remove("</Flow>\n");
}

TEST(Plugin, IsOneObjectBehindItsEntryPoints) {
    const QString path = QCoreApplication::applicationDirPath() + "/../lib/" PLUGIN_FILE_NAME;
    QObject* const object = QPluginLoader(path).instance();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), "MyQuelmarBagOfWordPlugin");
    // The interface may lie at an offset within the object, so the cast has to return exactly the
    // address that `loadPlugin` hands out, under the short and the versioned name alike.
    EXPECT_EQ(object->qt_metacast("QuelmarPluginInterface"), &loadPlugin());
    EXPECT_EQ(object->qt_metacast("QuelmarPluginInterface/1.0"), &loadPlugin());
    EXPECT_EQ(loadPlugin().pluginVersion(), 3.03);

    // The symbol comes back untyped; the cast states that it takes nothing and returns text.
    const auto describe = reinterpret_cast<const char* (*)()>(
        QLibrary::resolve(path, "qt_plugin_query_verification_data"));
    ASSERT_NE(describe, nullptr);
    EXPECT_TRUE(QString(describe()).startsWith("pattern=QT_PLUGIN_VERIFICATION_DATA\nversion=5."));
}

TEST(Plugin, MakesFivePrototypesThatSayHowTheyMayRun) {
    const Row names{"CorrectSpelling", "PhoneticEncoding", "DetectLang", "BagOfWord",
                    "Transliterate"};
    // The index is the contract with the host: 0 to 4 follow the order of `names`, and the numbers
    // just outside that range give null.
    for (int index = 0; index < 5; ++index) {
        const std::unique_ptr<ActionItem> action(loadPlugin().createAction(index, 0));
        EXPECT_EQ(action->getTypeName(), names[index]);
        bool parallel = false;
        bool needsFullTable = false;
        // Indexes 1, 2 and 4 work row by row. BagOfWord, at 3, names output columns after the
        // words it finds, so it needs the full table before it can tell its columns.
        action->canRunInParallel("any", &parallel);
        action->fullTableRequiredToComputeMetas(0, &needsFullTable);
        EXPECT_EQ(parallel, index != 0 && index != 3);
        EXPECT_EQ(needsFullTable, index == 3);
        EXPECT_EQ(action->inPinCount, index == 3 ? 2 : 1);
        EXPECT_EQ(action->close(), 0);
    }
    EXPECT_EQ(loadPlugin().createAction(5, 0), nullptr);
    EXPECT_EQ(loadPlugin().createAction(-1, 0), nullptr);
}

// CorrectSpelling writes its first three settings even at their defaults. The threshold is cut to
// six significant digits, 0.12345678 to 0.123457, and `checkDuplicates='0'` overrules the
// `duplicateAction='2'` beside it.
TEST(Saving, WritesOnlyWhatDiffersFromTheDefaults) {
    const QString spelling =
        "<CorrectSpelling version='2.08' similarityType='0' lowCount='200' similarityTreshold=";
    const Table cases{
        {"<BagOfWord mode='1' eol='0'/>", "<BagOfWord version='2.08'/>\n"},
        {"<DetectLang/>", "<DetectLang version='2.08'/>"},
        {"<PhoneticEncoding/>", "<PhoneticEncoding version='2.08'></PhoneticEncoding>\n"},
        {"<Transliterate/>", "<Transliterate version='2.38'/>\n"},
        {"<QuelmarPluginDalvinor.CorrectSpelling/>", spelling + "'0.93'/>\n"},
        {"<CorrectSpelling similarityTreshold='0.12345678' duplicateAction='2' "
         "checkDuplicates='0'/>",
         spelling + "'0.123457' duplicateAction='0'/>\n"},
    };
    for (const Row& pair : cases) EXPECT_EQ(saved(pair[0]), pair[1]);
}

// The elements are already in saved form, so they must return unchanged. Tabs and line ends in
// attributes are written as numeric references, since an XML reader would turn the bare characters
// into spaces. An empty `prefix` is kept apart from an absent one.
TEST(Saving, EveryAttributeComesBackInItsPlace) {
    for (const QString element : {
             "<BagOfWord version='2.08' column='c' prefix='' mode='7' stemmer='fr' language='l' "
             "tfidf='1' eol='1' minCount='-1' maxWordLen='9'/>\n",
             "<CorrectSpelling version='2.08' similarityType='2' lowCount='5' "
             "similarityTreshold='1e-07' matchAgainstMostRepresentedModality='1' maxIter='3' "
             "minRegroup='4' toCapitalLetters='0' duplicateAction='2' checkSort='0' "
             "regroupWithHeavyOnly='1' removePunctuation='0' textVar='t' countVar='c' "
             "partitionVar='p'/>\n",
             "<DetectLang version='2.08' col='c' extendedSet='1' bestEffort='1' fixedEncoding='0' "
             "encoding='GBK' encodingCol='e' isHTML='1' httpLanguage='' tldhint='t' langTag='l' "
             "prefix='p'/>",
             "<PhoneticEncoding version='2.08' encodeVowels='1' encodeExact='1' outputAlt='1' "
             "maxLength='0'><Column> a </Column><Column>&lt;&#13;</Column></PhoneticEncoding>\n",
             "<Transliterate version='2.38' err='2' replacement='${X}' "
             "prefix='&amp;&apos;&quot;&#9;&#10;&#13;é😀'>\n <Column>a</Column>\n</Transliterate>\n",
         }) {
        EXPECT_EQ(saved(element), element);
    }
}

// 3000000000 is above the largest 32-bit int, 2147483647. Five attributes are set, but four
// warnings are expected.
TEST(Loading, AMalformedValueGivesTheDefaultAndAWarning) {
    const LogCapture log;
    EXPECT_EQ(saved("<CorrectSpelling lowCount='1e3' maxIter='3000000000' checkSort='no' "
                    "similarityTreshold='0,5' toCapitalLetters='true'/>"),
              saved("<CorrectSpelling/>"));
    EXPECT_EQ(log.warnings.size(), 4U);
}

}  // namespace
