/*
 * Starts a fresh profile on the first show, then applies and saves each tapped language and hands
 * over to the level test or to registration. The reset happens once per instance, so showing the
 * panel again keeps the learner's choice.
 */
#include "SelectLanguageController.h"

#include "LanguageController.h"
#include "Player.h"
#include "TestController.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"

void SelectLanguageController::OnShow()
{
    if (m_started)
        return;
    m_started = true;
    Player::CleanPrefData();
    // Discards all earlier profile values, so the native language and the voice have to be set
    // after it.
    Player::profile = Profile();
    Player::hasProfile = true;
    Player::profile.native = QStringLiteral("uk");
    DrawLanguageList();
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 2"));
    // Only an exact "FEMALE" selects that voice; a missing service or another value ends in
    // "MALE".
    const QString voice = Services::Remote() ? Services::Remote()->GetString(QStringLiteral("game_voice")) : QString();
    Player::profile.gameSettings.gameVoice = voice == QLatin1String("FEMALE") ? QStringLiteral("FEMALE")
                                                                              : QStringLiteral("MALE");
}

void SelectLanguageController::DrawLanguageList()
{
    DrawRows(true, [this](LanguageController* row) {
        Ui::Tap();
        SetLanguage(row->language.code);
        MakeButtonActive(row);
    });
}

void SelectLanguageController::SetLanguage(const QString& selectedNativeLanguage)
{
    ApplyNativeLanguage(selectedNativeLanguage);
    SetContinueEnabled(true);
    Player::SaveProfileDataOnLocal();
}

void SelectLanguageController::Continue()
{
    Ui::Tap();
    ContinueWithTest();
    // PromoController opens the lesson countdown directly when it reads 1 here; the skip path does
    // not set it.
    Player::SetLearnInstantly(1);
}

void SelectLanguageController::ContinueWithTest()
{
    Hide();
    if (testController)
        testController->CheckLanguageLevel();
}

void SelectLanguageController::SkipTestContinue()
{
    Hide();
    // A skipped test is handed over as the result "A1" before the registration panel is shown.
    if (testController)
        testController->SaveTestResult(QStringLiteral("A1"));
    if (registerFakeEmail)
        registerFakeEmail->Show();
}
