/*
 * Works out the nouns, numbers and mastery figures the dictionary screens show, reading the
 * learner's profile afresh on every call and keeping no results of its own. The two noun helpers
 * supply their Russian forms to one shared chooser, and the mastered count looks each id up among
 * the learner's words.
 */
#include "DictionaryCounts.h"

#include "Player.h"
#include "Records.h"
#include "Words.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <algorithm>

namespace DictionaryCounts {

QString Ending(int amount, const QString& key, const QString (&russianForms)[3])
{
    if (Player::profile.native == QStringLiteral("ru")) {
        // The sign is dropped first, so the digit lies in 0 to 9: 23 gives 3 and the second form,
        // 10 gives 0 and the third.
        const int digit = std::abs(amount) % 10;
        if (digit == 1)
            return russianForms[0];
        if (digit >= 2 && digit <= 4)
            return russianForms[1];
        return russianForms[2];
    }
    if (Localization* texts = Services::Texts())
        return texts->CountText(key, amount);
    // With no text service the bare key is shown in place of a noun.
    return key;
}

QString WordEnding(int amount, const QString& key)
{
    static const QString forms[3] = {QStringLiteral("слово"), QStringLiteral("слова"), QStringLiteral("слов")};
    return Ending(amount, key, forms);
}

QString DictionaryEnding(int amount)
{
    static const QString forms[3] = {QStringLiteral("словарь"), QStringLiteral("словаря"),
                                     QStringLiteral("словарей")};
    return Ending(amount, QStringLiteral("DICTIONARIES"), forms);
}

QString Number(int position) { return QStringLiteral("%1.").arg(position, 2, 10, QLatin1Char('0')); }

LessonWord* LearnerWord(int i)
{
    // Taken by reference, so the result points into the profile's own list: a write through it
    // changes the learner's word, and it must not be kept across changes to that list.
    auto& words = Player::profile.userWords.list;
    const auto found = std::find_if(words.begin(), words.end(), [i](const LessonWord& w) { return w.i == i; });
    return found == words.end() ? nullptr : &*found;
}

int MasteredAmount(const std::vector<int>& wordIds)
{
    return static_cast<int>(std::count_if(wordIds.begin(), wordIds.end(), [](int id) {
        // An id with no learner word counts as not mastered.
        const LessonWord* word = LearnerWord(id);
        return word && word->r >= Words::masteredWordRatio;
    }));
}

double MasteryFill(int rating)
{
    if (rating >= Words::masteredWordRatio)
        return 1.0;
    // The cast avoids whole-number division: with a mastered rating of 8, a rating of 2 fills
    // 0.25. A negative rating is clamped to 0.
    return std::clamp(rating / double(Words::masteredWordRatio), 0.0, 1.0);
}

bool IsCopied(int appDictionaryId)
{
    const auto& list = Player::profile.userDictionaries.list;
    return std::any_of(list.begin(), list.end(),
                       [appDictionaryId](const Dictionary& d) { return d.subjectDictionaryId == appDictionaryId; });
}

} // namespace DictionaryCounts
