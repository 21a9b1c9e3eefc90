/*
 * Prepares the application during the splash and then opens the "Intro" scene. Start loads the
 * profile first, because the language choice and the time patch both read it, then loads the
 * vocabulary, starts the ads and emits `prepared`. StartGameIE waits out the splash time as a task
 * of m_tasks.
 */
#include "PreloadController.h"

#include "ScreenController.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "platform/Localization.h"
#include "Player.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"
#include "StatsWindows.h"
#include "SystemLanguage.h"
#include "TimeFormat.h"
#include "Vocabulary.h"
#include "Words.h"

// Held in a replaceable function, so the language value can be supplied from elsewhere without
// changing GetSystemLanguageCode.
std::function<int()> PreloadController::systemLanguageValue = [] { return SystemLanguage::Value(); };
int PreloadController::splashWaitMs = 3300;

PreloadController::PreloadController(QObject* parent) : QObject(parent) {}

void PreloadController::Start()
{
    (void)AppDictionaries::list().size(); // the first read builds the catalogue
    // A profile that is already in memory is kept, so its unsaved changes are not overwritten by
    // the stored copy.
    if (!Player::hasProfile) {
        Player::profile = Player::GetProfileDataFromLocal();
        Player::hasProfile = true;
    }
    if (Player::profile.gameSettings.newWords.isUseTime()) {
        if (auto* texts = Services::Texts())
            texts->SetLanguage(GetSystemLanguageCode());
    }
    ApplyTimePatch();
    (void)Vocabulary::list().size(); // the first read loads the words and their translations
    if (auto* ads = Services::Ads())
        ads->Start();
    SwitchDesign();
    emit prepared();
    m_tasks.Start(StartGameIE());
}

QString PreloadController::GetSystemLanguageCode()
{
    return SystemLanguage::CodeOf(systemLanguageValue());
}

void PreloadController::ApplyTimePatch()
{
    // Runs once per installation, and only when a first launch is on record. Without that date the
    // flag stays unset, so a later start checks again.
    if (Player::Store().GetInt(PrefKeys::ApplyPatchTime, 0) != 0 || Player::GetGameFirstLaunchDate().isEmpty())
        return;
    auto& store = Player::Store();
    store.SetString(PrefKeys::RateItRemindTime, QString());
    store.SetString(PrefKeys::FreeChestRequestTime, QString());
    store.SetString(PrefKeys::IntervalExerciseAccessTime, QString());
    store.SetString(PrefKeys::NextFreeHeartTime, QString());
    // Read once, so both stored times share one clock time: at 14:05 on 20 May, tomorrow becomes
    // 21 May 14:05 and the first launch 10 May 14:05.
    const QDateTime now = Words::Now();
    // This clock time on another day; where the clocks skip it, the moment they jump, as the
    // stored times are read (QDateTime::addDays would move it on by the length of the jump).
    auto sameTimeOn = [&now](int days) {
        return TimeFormat::FormatDateTime(TimeFormat::LocalDateTime(now.date().addDays(days), now.time()));
    };
    store.SetString(PrefKeys::ApplicationTomorrow, sameTimeOn(1));
    store.SetString(PrefKeys::GameFirstLaunchDate, sameTimeOn(-10));
    Player::profile.gameSettings.newWords.SetLastUse();
    FixStats();
    Player::SaveProfileDataOnLocal();
    // Written last, so a start interrupted before this point applies the patch again.
    store.SetInt(PrefKeys::ApplyPatchTime, 1);
}

void PreloadController::FixStats()
{
    StatsWindows::FixStats(Player::profile, Words::Now().date());
}

void PreloadController::SwitchDesign() { Ui::SwitchDesign(); }

QCoro::Task<> PreloadController::StartGameIE()
{
    // The wait yields false when it did not run to its end, and the scene is then not loaded.
    const bool waited = co_await m_tasks.Sleep(std::chrono::milliseconds(splashWaitMs));
    if (!waited)
        co_return;
    Ui::LoadScene(QStringLiteral("Intro"));
}
