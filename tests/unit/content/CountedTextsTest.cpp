// Counted interface texts from the app's own text tables: the plural form each language gives a count.
#include "platform/Localization.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One row of the table test: a language code, a text key, a count and the exact text expected,
// written as UTF-8 because the expectations hold Polish, Arabic and Japanese letters.
struct Case {
    const char* language;
    const char* key;
    int count;
    const char* text;
};

// Loads the texts afresh for one lookup. The settings file lies in a new temporary folder, so a
// language stored for one case cannot reach the next. The folder is declared before the texts and
// so outlives them. The count goes in twice: as the number that picks the plural form and as the
// value for the amount placeholder.
QString Counted(const char* language, const char* key, int count)
{
    QTemporaryDir data;
    Localization texts(QStringLiteral(APP_QM_DIR), data.filePath(QStringLiteral("language.ini")));
    EXPECT_TRUE(texts.SetLanguage(QString::fromLatin1(language)));
    return texts.CountText(QString::fromLatin1(key), count, {{QStringLiteral("amount"), count}});
}
} // namespace

TEST(CountedTexts, EachLanguageTakesThePluralFormOfTheCount)
{
    // The counts sit where a language changes form. French 0 takes the singular; Polish 12 takes
    // the form of 5 while 22 takes that of 2; Arabic 1 and 2 are whole phrases without a digit.
    const Case cases[] = {
        {"en", "HOME_EXERCISE_WORDS", 1, "1 word"},
        {"en", "HOME_EXERCISE_WORDS", 0, "0 words"},
        {"en", "HOME_EXERCISE_WORDS", 21, "21 words"},
        {"en", "DICTIONARIES", 1, "dictionary"},
        {"en", "DICTIONARIES", 2, "dictionaries"},
        {"de", "HOME_EXERCISE_WORDS", 1, "1 Wort"},
        {"de", "GAME_WORDS", 3, "Wörter"},
        {"fr", "HOME_EXERCISE_WORDS", 0, "0 mot"},
        {"fr", "HOME_EXERCISE_WORDS", 2, "2 mots"},
        {"es", "WORDS", 1, "palabra"},
        {"pl", "HOME_EXERCISE_WORDS", 2, "2 słowa"},
        {"pl", "HOME_EXERCISE_WORDS", 5, "5 słów"},
        {"pl", "HOME_EXERCISE_WORDS", 12, "12 słów"},
        {"pl", "HOME_EXERCISE_WORDS", 22, "22 słowa"},
        {"uk", "GAME_WORDS", 11, "слів"},
        {"cz", "HOME_EXERCISE_WORDS", 3, "3 slova"},
        {"ar", "HOME_EXERCISE_WORDS", 1, "كلمة واحدة"},
        {"ar", "HOME_EXERCISE_WORDS", 2, "كلمتان"},
        {"ar", "HOME_EXERCISE_WORDS", 5, "5 كلمات"},
        {"ar", "HOME_EXERCISE_WORDS", 11, "11 كلمة"},
        {"ja", "HOME_EXERCISE_WORDS", 7, "7語"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Counted(c.language, c.key, c.count), QString::fromUtf8(c.text)) << c.language << " " << c.key << " " << c.count;
}

// Russian takes its ending from the last digit alone, so 11 and 21 read like 1 and 12 like 2.
TEST(CountedTexts, RussianEndingFollowsTheLastDigit)
{
    const std::pair<int, const char*> cases[] = {
        {1, "слово"}, {11, "слово"}, {21, "слово"}, {2, "слова"}, {4, "слова"}, {12, "слова"},
        {14, "слова"}, {22, "слова"}, {0, "слов"}, {5, "слов"}, {10, "слов"}, {15, "слов"}, {20, "слов"},
    };
    for (const auto& [count, ending] : cases)
        EXPECT_EQ(Counted("ru", "GAME_WORDS", count), QString::fromUtf8(ending)) << count;
}

TEST(CountedTexts, PlainLookupCountsTheAmountAndSingleFormTextsIgnoreTheCount)
{
    // Text gets no separate count, so the form must come from the amount argument: 1 gives "1
    // word", 4 gives "4 words".
    QTemporaryDir data;
    Localization texts(QStringLiteral(APP_QM_DIR), data.filePath(QStringLiteral("language.ini")));
    EXPECT_EQ(texts.Text(QStringLiteral("HOME_EXERCISE_WORDS"), {{QStringLiteral("amount"), 1}}), QStringLiteral("1 word"));
    EXPECT_EQ(texts.Text(QStringLiteral("HOME_EXERCISE_WORDS"), {{QStringLiteral("amount"), 4}}), QStringLiteral("4 words"));
    EXPECT_EQ(texts.CountText(QStringLiteral("NTF_NEW_EXERCISE_TITLE"), 3), texts.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")));
    // An unknown key answers itself, so without this check the comparison above would also pass
    // for a missing title.
    EXPECT_NE(texts.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), QStringLiteral("NTF_NEW_EXERCISE_TITLE"));
    EXPECT_EQ(texts.CountText(QStringLiteral("NO_SUCH_KEY"), 2), QStringLiteral("NO_SUCH_KEY"));
}
