/*
 * Turns the day's exercises into a list of maps for QML, each with a title, a word count and a
 * finished flag. The list is built afresh on each call and carries no change signal, so QML must
 * call titles() again to see progress.
 */
#include "DailyExercisesView.h"

#include "Words.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <QHash>

namespace {

// The shown title of an exercise: the translation of its title's key; other titles as stored.
QString ShownTitle(const QString& title)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("New words"), QStringLiteral("GAME_TITLES_NEW_WORDS")},
        {QStringLiteral("Interval test"), QStringLiteral("GAME_TITLES_INTERVAL_TEST")},
        {QStringLiteral("Struggling words"), QStringLiteral("GAME_TITLES_STRUGGLING_WORDS")},
        {QStringLiteral("Dictionary words"), QStringLiteral("GAME_TITLES_DICTIONARY_WORDS")},
        {QStringLiteral("Popular words"), QStringLiteral("GAME_TITLES_POPULAR_WORDS")},
    };
    const auto key = keys.constFind(title);
    Localization* texts = Services::Texts();
    // "New words" becomes the text of GAME_TITLES_NEW_WORDS; an unlisted title, or a missing text
    // service, gives the stored title unchanged.
    return key != keys.constEnd() && texts ? texts->Text(*key) : title;
}

} // namespace

QVariantList DailyExercisesView::titles() const
{
    QVariantList out;
    for (const Exercise& e : Words::dailyExercises().exerciseList)
        out.append(QVariantMap{{QStringLiteral("title"), ShownTitle(e.title)},
                               {QStringLiteral("words"), int(e.wordList.size())},
                               {QStringLiteral("finished"), e.isFinished}});
    return out;
}
