#pragma once

#include <QString>
#include <vector>

struct LessonWord;

// The counts and numbers the dictionary screens write.
namespace DictionaryCounts {
// The noun after a count: for a learner whose native language is "ru" the Russian form chosen by
// the count's last digit alone (1; 2 to 4; 0 and 5 to 9), else the interface text of `key` in the
// plural form the count takes. `russianForms` holds the three Russian forms in that order.
QString Ending(int amount, const QString& key, const QString (&russianForms)[3]);
// "слово" / "слова" / "слов" or the text of `key` ("GAME_WORDS", "WORDS").
QString WordEnding(int amount, const QString& key);
// "словарь" / "словаря" / "словарей" or the text of "DICTIONARIES".
QString DictionaryEnding(int amount);
// A position in a list, from 1: at least two digits and a dot ("01.", "10.", "100.").
QString Number(int position);
// The first of the learner's words with vocabulary id `i`, or none.
LessonWord* LearnerWord(int i);
// Ids of `wordIds` whose learner word is rated at least the mastered rating; each place counts.
int MasteredAmount(const std::vector<int>& wordIds);
// The fill of a mastery bar for rating r: 1 from the mastered rating on, else r / 8, kept in 0..1.
double MasteryFill(int rating);
// Some learner dictionary was copied from the built-in dictionary `appDictionaryId`.
bool IsCopied(int appDictionaryId);
} // namespace DictionaryCounts
