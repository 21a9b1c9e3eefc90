// The settings panel, its option switches, the level page with its pickers and the rate-app popup,
// through their controllers (no QML), on the start-up tests' fixture: the memory preference store,
// a fixed clock, the recording HTTP client and audio output, the one sound player.
#include "AudioManagerController.h"
#include "ChoiceController.h"
#include "LevelExerciseSettingsController.h"
#include "LocalAssets.h"
#include "Player.h"
#include "PopupChangeNameController.h"
#include "PopupRateAppController.h"
#include "SettingsController.h"
#include "../startup/StartupFixture.h"
#include "SwitcherController.h"
#include "Theme.h"
#include "TimeFormat.h"
#include "Utility.h"
#include "Words.h"
#include "platform/FakeAppStore.h"
#include "platform/Services.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A screen re-skinned by night mode: counts its SwitchDesign calls.
class Reskinned : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    Q_INVOKABLE void SwitchDesign() { ++calls; }
};

int Taps(const FakeAudioOutput& audio)
{
    return int(std::count_if(audio.PlayedClips().begin(), audio.PlayedClips().end(),
                             [](const auto& clip) { return clip.name == QLatin1String("tap"); }));
}

bool HasMode(int mode)
{
    const auto& modes = Words::questionModeRandomer();
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

class SettingsTest : public StartupFixture {
    Q_OBJECT

    std::unique_ptr<SwitcherController> Switch(const QString& option)
    {
        auto s = std::make_unique<SwitcherController>();
        s->SetOptionName(option);
        return s;
    }

    // The profile as the store holds it now.
    static Profile Saved() { return Player::GetProfileDataFromLocal(); }

private slots:
    void init()
    {
        InitFixture();
        UseInterfaceTexts(QStringLiteral("en"));
        SettingsController::finishPauseMs = 0;
    }
    void cleanup() { CleanupFixture(); }

    // A fresh install shows every switch on except night mode.
    void switchesStartFromTheStoredOptions()
    {
        for (const char* option : {"mute", "exerciseTypeAudio", "remind_morning", "show_question_word", "exercise_countdown"})
            QVERIFY2(Switch(QString::fromLatin1(option))->IsOn(), option);
        QVERIFY(!Switch(QStringLiteral("nightmode"))->IsOn());
        Player::DisableOption(QStringLiteral("remind_weekly"));
        auto weekly = Switch(QStringLiteral("remind_weekly"));
        QVERIFY(!weekly->IsOn());
        // Shown again after the store changed under it: the look follows the store.
        Player::EnableOption(QStringLiteral("remind_weekly"));
        weekly->SetButtonVector2();
        QVERIFY(weekly->IsOn());
    }

    // Each switch stores its option at the tap, applies its effect, saves, and only then plays
    // the tap sound and starts its animation.
    void flippingASwitchAppliesItsOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("sound") << "mute";
        QTest::newRow("reminder") << "remind_evening";
        QTest::newRow("question word") << "show_question_word";
        QTest::newRow("countdown") << "exercise_countdown";
        QTest::newRow("audio modes") << "exerciseTypeAudio";
        QTest::newRow("other option") << "somethingElse";
    }
    void flippingASwitchAppliesItsOption()
    {
        QFETCH(QString, option);
        auto s = Switch(option);
        auto* player = dynamic_cast<AudioManagerController*>(DontDestroy::audioController);
        QVERIFY(player);
        QStringList order;
        connect(s.get(), &SwitcherController::disable, this, [&] { order << QStringLiteral("stored:%1").arg(Player::IsOptionEnabled(option)); });
        connect(s.get(), &SwitcherController::switchOffAnimation, this, [&] { order << QStringLiteral("animation taps:%1").arg(Taps(audio)); });

        s->SwitchOff();
        QCOMPARE(order, (QStringList{"stored:0", "animation taps:1"}));
        QVERIFY(!s->IsOn());
        QCOMPARE(Player::Store().GetInt(option, 1), 0);
        const Profile saved = Saved();
        if (option == QLatin1String("mute"))
            QVERIFY(player->IsMuted());
        else
            QVERIFY(!player->IsMuted());
        if (option == QLatin1String("remind_evening"))
            QCOMPARE(saved.gameSettings.remind_evening, 0);
        if (option == QLatin1String("show_question_word"))
            QCOMPARE(saved.gameSettings.showQuestionWord, false);
        if (option == QLatin1String("exercise_countdown"))
            QCOMPARE(saved.gameSettings.isExerciseCountdownEnabled, false);
        if (option == QLatin1String("exerciseTypeAudio")) {
            QVERIFY(!HasMode(2));
            QVERIFY(!HasMode(3));
        }

        s->SwitchOn();
        QVERIFY(s->IsOn());
        QCOMPARE(Player::IsOptionEnabled(option), 1);
        QCOMPARE(Taps(audio), 2);
        QVERIFY(!player->IsMuted());
        if (option == QLatin1String("remind_evening"))
            QCOMPARE(Saved().gameSettings.remind_evening, 1);
        if (option == QLatin1String("exerciseTypeAudio"))
            QVERIFY(HasMode(2) && HasMode(3));
    }

    // Night mode re-skins the camera, the tab bar and the settings panel at once, in that order.
    void nightModeReskinsTheThreeScreens()
    {
        auto s = Switch(QStringLiteral("nightmode"));
        Reskinned camera, footer;
        SettingsController settings;
        s->cameraController = &camera;
        s->footerController = &footer;
        s->settingsController = &settings;
        QSignalSpy night(Theme::instance(), &Theme::nightChanged);
        s->SwitchOn();
        QCOMPARE(camera.calls, 1);
        QCOMPARE(footer.calls, 1);
        QVERIFY(Theme::instance()->Night());
        QCOMPARE(Player::IsOptionEnabled(QStringLiteral("nightmode")), 1);
        s->SwitchOff();
        QCOMPARE(camera.calls, 2);
        QVERIFY(!Theme::instance()->Night());
        QCOMPARE(night.count(), 2);
    }

    // The level page draws the split: a preset leaves nothing to share out, so every plus button
    // is unusable; a share at 0 has no usable minus button.
    void levelPageDrawsTheSplitAndItsButtons()
    {
        Words::SetLevel(QStringLiteral("A1"));
        LevelExerciseSettingsController page;
        page.Show();
        QCOMPARE(page.ChangeLevelTxt(), QStringLiteral("Beginner"));
        QCOMPARE(page.TotalLeft(), 0);
        QCOMPARE(page.Shares(), (QVariantList{70, 20, 10, 0, 0}));
        QCOMPARE(page.IncreaseUsable(), (QVariantList{false, false, false, false, false}));
        QCOMPARE(page.DecreaseUsable(), (QVariantList{true, true, true, false, false}));

        QSignalSpy drawn(&page, &LevelExerciseSettingsController::drawn);
        page.DecreaseWordAmount(QStringLiteral("B1"));
        QVERIFY(drawn.count() >= 1);
        QCOMPARE(page.TotalLeft(), 1);
        QCOMPARE(page.Shares(), (QVariantList{70, 20, 9, 0, 0}));
        QCOMPARE(page.IncreaseUsable(), (QVariantList{true, true, true, true, true}));
        page.IncreaseWordAmount(QStringLiteral("C1"));
        QCOMPARE(page.Shares(), (QVariantList{70, 20, 9, 0, 1}));
        QCOMPARE(page.IncreaseUsable(), (QVariantList{false, false, false, false, false}));
        QCOMPARE(Saved().gameSettings.levelData.wordAmountC1, 1);

        page.SwitchLevel();
        QCOMPARE(page.ChangeLevelTxt(), QStringLiteral("Elementary"));
        QCOMPARE(page.Shares(), (QVariantList{10, 65, 20, 5, 0}));
        page.IncreaseWordAmount(QStringLiteral("A1")); // unusable at 100: nothing changes
        page.DecreaseWordAmount(QStringLiteral("A2"));
        page.ResetLevel();
        QCOMPARE(page.Shares(), (QVariantList{10, 65, 20, 5, 0}));
        QCOMPARE(page.ChangeLevelTxt(), QStringLiteral("Elementary"));
        QCOMPARE(Saved().gameSettings.levelData.level, QStringLiteral("A2"));
        QCOMPARE(Taps(audio), 0); // none of the level buttons plays the tap sound
        page.GoBack();
        QVERIFY(!page.IsShown());
        QCOMPARE(Taps(audio), 1);
    }

    // The tiles of a picker: the one of the current setting is chosen at its first activation;
    // picking a tile marks it and unmarks the others of the same picker only, stores its value,
    // clears today's goal count for the daily goal and rebuilds today's exercises.
    void pickerTilesMarkStoreAndRebuild()
    {
        Player::profile.gameSettings.exercise_amount = 4;
        Player::profile.userStats.goalStats = {{TimeFormat::FormatDate(now.date().addDays(-1)), 3, true},
                                               {TimeFormat::FormatDate(now.date()), 2, false}};
        auto tile = [](const char* picker, int amount) {
            auto t = std::make_unique<ChoiceController>();
            t->classBegin();
            t->SetPickerName(QString::fromLatin1(picker));
            t->SetAmount(amount);
            t->componentComplete();
            return t;
        };
        auto goal3 = tile("exercise_amount", 3), goal4 = tile("exercise_amount", 4), goal6 = tile("exercise_amount", 6);
        auto size10 = tile("exercise_duration", 10), size15 = tile("exercise_duration", 15);
        auto unknown = tile("colour", 4);
        QVERIFY(!goal3->IsChosen() && goal4->IsChosen() && !goal6->IsChosen());
        QVERIFY(size10->IsChosen() && !size15->IsChosen());
        QVERIFY(!unknown->IsChosen());

        Exercises stale;
        stale.exerciseList.push_back(Exercise{{}, true, 100, QStringLiteral("stale"), {}});
        Player::SaveDailyExercises(stale);
        goal6->SelectChoice();
        QVERIFY(!goal3->IsChosen() && !goal4->IsChosen() && goal6->IsChosen());
        QVERIFY(size10->IsChosen());
        const Profile saved = Saved();
        QCOMPARE(saved.gameSettings.exercise_amount, 6);
        QCOMPARE(saved.userStats.goalStats[0].taskDone, 3);
        QCOMPARE(saved.userStats.goalStats[1].taskDone, 0);
        QVERIFY(Player::GetDailyExercises() != stale); // today's list rebuilt
        QCOMPARE(Taps(audio), 1);

        // The tile already chosen still stores, saves and rebuilds.
        Player::profile.userStats.goalStats[1].taskDone = 5;
        goal6->SelectChoice();
        QVERIFY(goal6->IsChosen());
        QCOMPARE(Saved().userStats.goalStats[1].taskDone, 0);

        size15->SelectChoice();
        QVERIFY(size15->IsChosen() && !size10->IsChosen() && goal6->IsChosen());
        QCOMPARE(Saved().gameSettings.exercise_size, 15);
    }

    // The voice and the pronunciation cycle with their labels; a stored value outside the cycle
    // stays, and the profile is saved either way.
    void voiceAndPronunciationCycle()
    {
        SettingsController settings;
        Player::profile.gameSettings.gameVoice = QStringLiteral("MALE");
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("GB");
        settings.Show();
        QCOMPARE(settings.GameVoice(), QStringLiteral("Male"));
        QCOMPARE(settings.GamePronunciation(), QStringLiteral("British"));

        const QStringList voices{"FEMALE", "MIXED", "MALE"}, voiceLabels{"Female", "Mixed", "Male"};
        for (int k = 0; k < 3; ++k) {
            settings.ChangeGameVoice();
            QCOMPARE(Saved().gameSettings.gameVoice, voices[k]);
            QCOMPARE(settings.GameVoice(), voiceLabels[k]);
        }
        const QStringList variants{"US", "MIXED", "GB"}, variantLabels{"American", "Mixed", "British"};
        for (int k = 0; k < 3; ++k) {
            settings.ChangeGamePronunciation();
            QCOMPARE(Saved().gameSettings.gamePronunciation, variants[k]);
            QCOMPARE(settings.GamePronunciation(), variantLabels[k]);
        }
        Player::profile.gameSettings.gameVoice = QStringLiteral("ROBOT");
        Player::profile.name = QStringLiteral("Changed");
        http.ClearRequests();
        settings.ChangeGameVoice();
        QCOMPARE(Saved().gameSettings.gameVoice, QStringLiteral("ROBOT"));
        QCOMPARE(Saved().name, QStringLiteral("Changed")); // still saved
        QCOMPARE(settings.GameVoice(), QStringLiteral("Male"));
        Spin(50);
        QVERIFY(http.Requests().isEmpty()); // no re-sync
    }

    // The re-sync: a voice change asks only for the sounds missing in the new voice's folders,
    // the sync button also for missing pictures (before each word's sounds); built-in words and
    // cached files are skipped; the popup ends at 100 and closes.
    void mediaResyncFetchesWhatIsMissing()
    {
        UseVocabulary(4, [](int) { return QStringLiteral("A1"); }, [](int k) { return k == 1 ? 1 : 0; });
        Player::profile.userWords.list = {LessonWord(0), LessonWord(1), LessonWord(2)};
        Player::profile.gameSettings.gameVoice = QStringLiteral("FEMALE");
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("GB");
        QVERIFY(LocalAssets::SaveAudio(Ogg(), QStringLiteral("2"), QStringLiteral("GB_MALE")));
        ServeMedia(4);
        PopupLoadingWordsController popup;
        SettingsController settings;
        settings.popupLoadingWordsController = &popup;
        QSignalSpy progress(&popup, &ProgressPopupController::progressChanged);
        QSignalSpy closing(&popup, &PopupController::fadeOut);

        settings.ChangeGameVoice(); // FEMALE -> MIXED: both folders of GB
        QTRY_VERIFY(!settings.IsSyncRunning());
        QStringList expected;
        for (const char* folder : {"GB_MALE", "GB_FEMALE"})
            for (const char* name : {"0", "0-0", "0-1"})
                expected << QStringLiteral("/en/audio/%1/%2.ogg").arg(QLatin1String(folder), QLatin1String(name));
        for (const char* folder : {"GB_MALE", "GB_FEMALE"})
            for (const char* name : {"2", "2-0", "2-1"})
                if (QLatin1String(folder) != QLatin1String("GB_MALE") || QLatin1String(name) != QLatin1String("2"))
                    expected << QStringLiteral("/en/audio/%1/%2.ogg").arg(QLatin1String(folder), QLatin1String(name));
        QCOMPARE(RequestPaths(), expected);
        QCOMPARE(progress.last().value(0).toInt(), 100);
        QCOMPARE(closing.count(), 1);

        http.ClearRequests();
        settings.SyncMedia();
        QTRY_VERIFY(!settings.IsSyncRunning());
        QCOMPARE(RequestPaths(), (QStringList{"/pics/0.jpg", "/pics/2.jpg"}));
        QCOMPARE(Taps(audio), 1); // the voice button only
    }

    // A failed download shows the offline notice after the word; its tap retries the sound-only
    // form, which resumes with what is still missing.
    void resyncOfflineRetriesSoundsOnly()
    {
        UseVocabulary(2, [](int) { return QStringLiteral("A1"); });
        Player::profile.userWords.list = {LessonWord(0), LessonWord(1)};
        OfflineNoticeController notice;
        SettingsController settings;
        settings.offlineNotice = &notice;
        settings.SyncMedia(); // nothing is served
        QTRY_VERIFY(notice.IsShown());
        QVERIFY(settings.IsOfflineError());
        QVERIFY(!settings.IsSyncRunning());
        QCOMPARE(RequestPaths().first(), QStringLiteral("/pics/0.jpg"));
        QVERIFY(!RequestPaths().contains(QStringLiteral("/pics/1.jpg"))); // ended after word 0

        ServeMedia(2);
        http.ClearRequests();
        notice.RetryInternetConnection();
        notice.SlideFinished();
        QTRY_VERIFY(!settings.IsSyncRunning() && !http.Requests().isEmpty());
        QVERIFY(!settings.IsOfflineError());
        for (const QString& path : RequestPaths())
            QVERIFY2(!path.startsWith(QLatin1String("/pics/")), qPrintable(path));
        QCOMPARE(RequestPaths().size(), 6);
    }

    // The name popup: opened with the stored name, confirmed as typed (an empty name too).
    void nameIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << "Ann";
        QTest::newRow("empty") << "";
        QTest::newRow("markup") << "<b>Ann</b> <img src=\"http://127.0.0.1:1/x.png\">";
    }
    void nameIsStoredAsTyped()
    {
        QFETCH(QString, typed);
        Player::profile.name = QStringLiteral("Old name");
        PopupChangeNameController popup;
        SettingsController settings;
        settings.popupChangeName = &popup;
        settings.Show();
        QCOMPARE(settings.UserName(), QStringLiteral("Old name"));
        QSignalSpy fadeOut(&popup, &PopupController::fadeOut);
        settings.ShowPopupChangeName();
        QVERIFY(popup.IsShown());
        QCOMPARE(settings.UserNameInputField(), QStringLiteral("Old name"));
        settings.UpdateUserName(typed);
        QCOMPARE(Saved().name, typed);
        QCOMPARE(settings.UserName(), typed);
        QCOMPARE(fadeOut.count(), 1);
    }

    // The tab buttons and the language list.
    void tabsAndLanguage()
    {
        SettingsController settings;
        ScreenController home, progress, languages;
        settings.homeScene = &home;
        settings.progressScene = &progress;
        settings.changeLanguagePanel = &languages;
        Player::profile.native = QStringLiteral("de");
        settings.Show();
        QCOMPARE(settings.Flag(), QStringLiteral("u_flag_de"));
        QCOMPARE(settings.CurrentGameLanguage(), QStringLiteral("DEUTSCH"));
        settings.ChangeGameLanguage();
        QVERIFY(languages.IsShown());
        settings.OpenProgress();
        QVERIFY(!settings.IsShown() && progress.IsShown());
        QVERIFY(progress.StackOrder() > home.StackOrder());
        settings.Show();
        settings.OpenHome();
        QVERIFY(home.IsShown() && !settings.IsShown());
        QCOMPARE(Taps(audio), 3);
    }

    // After a change of the native language the panel's value labels speak the new language: the
    // voice and the pronunciation alike (the language list redraws the panel).
    void valueLabelsFollowALanguageChange()
    {
        SettingsController settings;
        Player::profile.gameSettings.gameVoice = QStringLiteral("MALE");
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("US");
        settings.Show();
        QCOMPARE(settings.GamePronunciation(), QStringLiteral("American"));
        UseInterfaceTexts(QStringLiteral("ru"));
        Player::profile.native = QStringLiteral("ru");
        settings.DrawGameTranslation();
        const auto restore = qScopeGuard([this] { UseInterfaceTexts(QStringLiteral("en")); });
        QCOMPARE(settings.GameVoice(), QStringLiteral("Мужской"));
        QCOMPARE(settings.GamePronunciation(), QStringLiteral("Американское"));
        QCOMPARE(settings.CurrentGameLanguage(), QStringLiteral("РУССКИЙ"));
    }

    // The rate popup: showing the ask pushes the next ask a year ahead; a remind-later choice
    // stores its time and closes; "1month" on 31 January gives the last day of February at the
    // same time; an unknown choice stores nothing and keeps the popup open.
    void rateAskAndRemindLater_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::newRow("24 hours") << At(2025, 3, 10, 8, 30) << "24hours" << "03/11/2025 08:30:00";
        QTest::newRow("3 days") << At(2025, 3, 10, 8, 30) << "3days" << "03/13/2025 08:30:00";
        QTest::newRow("1 week") << At(2025, 3, 10, 8, 30) << "1week" << "03/17/2025 08:30:00";
        QTest::newRow("1 month from 31 January") << At(2025, 1, 31, 21, 15, 5) << "1month" << "02/28/2025 21:15:05";
        QTest::newRow("1 month from 31 January, leap year") << At(2024, 1, 31, 7, 0) << "1month" << "02/29/2024 07:00:00";
        QTest::newRow("unknown") << At(2025, 3, 10, 8, 30) << "2years" << "03/10/2026 08:30:00";
    }
    void rateAskAndRemindLater()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        SetNow(at);
        PopupRateAppController popup;
        RateSubPopupController ask, later, sad, form;
        ask.setObjectName(QStringLiteral("AskRate"));
        popup.askRate = &ask;
        popup.remindAgain = &later;
        popup.sad = &sad;
        popup.messageUs = &form;
        QSignalSpy fadeIn(&popup, &PopupRateAppController::fadeInAfter);
        QSignalSpy fadeOut(&popup, &PopupController::fadeOut);

        popup.ShowSubPopup(&ask, true);
        QVERIFY(popup.IsShown() && ask.IsShown());
        QCOMPARE(fadeIn.last().value(0).toInt(), 1000);
        QCOMPARE(Player::GetRatePopupTime(), TimeFormat::FormatDateTime(at.addYears(1)));

        popup.SwitchSubPopup(&later);
        popup.SubPopupFaded(&ask);
        QVERIFY(!ask.IsShown() && later.IsShown());
        popup.RemindAgain(choice);
        QCOMPARE(Player::GetRatePopupTime(), stored);
        const bool known = choice != QLatin1String("2years");
        QCOMPARE(fadeOut.count(), known ? 1 : 0);
        if (known) {
            popup.FadeOutFinished();
            QVERIFY(!popup.IsShown());
            QVERIFY(!ask.IsShown() && !later.IsShown() && !sad.IsShown() && !form.IsShown());
        } else {
            QVERIFY(popup.IsShown() && later.IsShown());
        }
    }

    // The settings panel opens the write-to-us form at once (no pause, the ask time untouched);
    // the store button closes the popup and opens the store page; closing with the sent notice
    // up slides the notice out first.
    void writeToUsStoreAndClose()
    {
        FakeAppStore store;
        Services::SetStore(&store);
        PopupRateAppController popup;
        RateSubPopupController ask, form;
        ask.setObjectName(QStringLiteral("AskRate"));
        popup.askRate = &ask;
        popup.messageUs = &form;
        ReportNoticeController sent;
        popup.reportNotice = &sent;
        SettingsController settings;
        settings.popupRateAppController = &popup;
        QSignalSpy fadeIn(&popup, &PopupRateAppController::fadeInAfter);

        settings.WriteDevelopers();
        QVERIFY(form.IsShown() && !ask.IsShown() && popup.IsShown());
        QCOMPARE(fadeIn.last().value(0).toInt(), 0);
        QVERIFY(Player::GetRatePopupTime().isEmpty());

        sent.Show();
        QSignalSpy slideOut(&sent, &NoticeController::messageSlideOut);
        popup.ClosePopup();
        QCOMPARE(slideOut.count(), 1);
        popup.FadeOutFinished();
        QVERIFY(!form.IsShown());

        popup.ShowSubPopup(&ask, false);
        popup.RateAppOnGoogle();
        QCOMPARE(store.Opened(), 1);
        popup.FadeOutFinished();
        QVERIFY(!popup.IsShown() && !ask.IsShown());
    }

    // The feedback request: every value URL-encoded, the keys in order, the date only, the
    // learning language; sent as typed, also empty.
    void feedbackAddress_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("msg");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("reserved characters") << "a+b@example.org" << "one & two = three #4 100% ?x";
        QTest::newRow("letters") << "ünï@пример.рф" << "Привет, 世界 — مرحبا\nnext line";
    }
    void feedbackAddress()
    {
        QFETCH(QString, email);
        QFETCH(QString, msg);
        Player::profile.id = 4711;
        SetNow(At(2025, 7, 4, 23, 59, 58));
        const QUrl url = PopupRateAppController::ReportUrl(email, msg);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/edu/words.php"));
        const QUrlQuery query(url);
        QStringList keys;
        for (const auto& item : query.queryItems())
            keys << item.first;
        QCOMPARE(keys, (QStringList{"report", "playerId", "email", "msg", "time", "language"}));
        QCOMPARE(query.queryItemValue(QStringLiteral("report")), QStringLiteral("other"));
        QCOMPARE(query.queryItemValue(QStringLiteral("playerId")), QStringLiteral("4711"));
        QCOMPARE(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded), email);
        QCOMPARE(query.queryItemValue(QStringLiteral("msg"), QUrl::FullyDecoded), msg);
        QCOMPARE(query.queryItemValue(QStringLiteral("time"), QUrl::FullyDecoded), QStringLiteral("07/04/2025"));
        QCOMPARE(query.queryItemValue(QStringLiteral("language")), QStringLiteral("en"));
    }

    // A failed send shows the offline notice; its tap sends again with the fields as they are then.
    void feedbackOfflineRetry()
    {
        PopupRateAppController popup;
        OfflineNoticeController offline;
        ReportNoticeController sent;
        popup.offlineNotice = &offline;
        popup.reportNotice = &sent;
        popup.inputFieldMsg = QStringLiteral("first");
        QSignalSpy ended(&popup, &PopupRateAppController::reportSent);
        popup.SendMsg();
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(offline.IsShown());
        QVERIFY(!sent.IsShown());

        http.SetDefault(FakeHttpClient::Ok({}));
        popup.inputFieldMsg = QStringLiteral("second");
        offline.RetryInternetConnection();
        offline.SlideFinished();
        QTRY_COMPARE(ended.count(), 2);
        QVERIFY(ended.last().value(0).toBool());
        QVERIFY(sent.IsShown());
        QCOMPARE(QUrlQuery(http.Requests().last().url).queryItemValue(QStringLiteral("msg")), QStringLiteral("second"));
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
