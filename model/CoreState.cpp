#include "CoreState.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "BuiltInResources.h"
#include "Hearts.h"
#include "Languages.h"
#include "LocalAssets.h"
#include "Player.h"
#include "StudyJob.h"
#include "Vocabulary.h"
#include "Words.h"

#include <random>

// Statics whose construction reads other statics, defined here in dependency order
// (one translation unit gives a fixed initialization order).
const QString LanguageConfig::learningLanguage = QStringLiteral("en");
QString Words::domain = QStringLiteral("https://127.0.0.1:8443/edu");
std::mt19937 Words::rng{std::random_device{}()}; // tests reseed it with a fixed value
std::map<QString, int> Words::newWordDownloadList = {
    {QStringLiteral("A1"), 0}, {QStringLiteral("A2"), 0}, {QStringLiteral("B1"), 0},
    {QStringLiteral("B2"), 0}, {QStringLiteral("C1"), 0},
};
std::vector<LessonWord> Words::exerciseWordList;
bool Words::exerciseWordListIsLive = false;
Profile Player::profile;
bool Player::hasProfile = false;

void CoreState::ResetForTests()
{
    Breadcrumbs::ResetForTests();
    BuiltInResources::ResetForTests();
    Hearts::ResetForTests();
    LocalAssets::ResetForTests();
    StudyJob::ResetForTests();
    Words::ResetForTests();
    Vocabulary::ResetForTests();
    AppDictionaries::ResetForTests();
    Player::ResetForTests();
}
