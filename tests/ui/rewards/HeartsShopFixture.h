// The heart sliders' and the shop's tests: a learner with hearts and crystals on the lesson
// tests' fixture (its recording sound player), a stand-in for the hub header that records what
// the panels ask of it, and scripted rewarded videos.
#pragma once

#include "../lesson/LessonFixture.h"

#include "HeartRefill.h"
#include "Hearts.h"
#include "HeartsInterfaces.h"
#include "HeartsMode.h"
#include "TimeFormat.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"

#include <QObject>
#include <QStringList>

// The hub header as the panels see it: each call is recorded; the timed refill and the mode
// switches do what the header's do, on the same rules.
class FakeHeader : public QObject, public HeaderHearts {
    Q_OBJECT
    Q_INTERFACES(HeaderHearts)
    Q_PROPERTY(QObject* heartAdvController MEMBER heartAdvController)

public:
    QStringList calls;
    QString heartsText; // what UpdateHearts drew last
    QObject* heartAdvController = nullptr;

    void FillFreeHearts() override
    {
        calls << QStringLiteral("FillFreeHearts");
        HeartRefill::FillFreeHearts(Words::Now());
    }
    void UpdateHearts() override
    {
        calls << QStringLiteral("UpdateHearts");
        heartsText = HeartsMode::HeaderHeartsText();
    }
    void CloseHeartSlider() override { calls << QStringLiteral("CloseHeartSlider"); }
    void ClosePremiumSlider() override { calls << QStringLiteral("ClosePremiumSlider"); }
    void ShowNoHeartSlider() override { calls << QStringLiteral("ShowNoHeartSlider"); }
    void CloseNoHeartSlider() override { calls << QStringLiteral("CloseNoHeartSlider"); }
    void ShowEarnHeartOptions() override { calls << QStringLiteral("ShowEarnHeartOptions"); }
    void StartEarnHeartExercise() override { calls << QStringLiteral("StartEarnHeartExercise"); }
    void EnableUnlimitedMode() override
    {
        calls << QStringLiteral("EnableUnlimitedMode");
        HeartsMode::EnableUnlimitedMode();
        heartsText = HeartsMode::HeaderHeartsText();
    }
    void DisableUnlimitedMode() override
    {
        calls << QStringLiteral("DisableUnlimitedMode");
        HeartsMode::DisableUnlimitedMode();
        heartsText = HeartsMode::HeaderHeartsText();
    }
};

class HeartsShopFixture : public LessonFixture {
protected:
    ScriptedAds ads;
    FakeHeader header;

    void InitHeartsShop()
    {
        InitLesson();
        ads = ScriptedAds();
        Services::SetAds(&ads);
        header.calls.clear();
        header.heartsText.clear();
        header.heartAdvController = nullptr;
        Hearts::SetRandomDraw({});
    }
    void CleanupHeartsShop()
    {
        Hearts::SetRandomDraw({});
        CleanupLesson();
    }

    // Five-heart mode with this many hearts and crystals, saved; no refill period running.
    static void GiveLearner(int hearts, int crystals)
    {
        GameSettings& g = Player::profile.gameSettings;
        g.hearts = hearts;
        g.crystals = crystals;
        g.isUnlimitedMode = false;
        Player::SaveProfileDataOnLocal();
        Player::SetHeartRefillStartTime(QString());
    }
    // The stored profile's settings, as a restart would read them.
    static GameSettings Stored() { return Player::GetProfileDataFromLocal().gameSettings; }
    QString SecondsAgo(qint64 seconds) const { return TimeFormat::FormatDateTime(now.addSecs(-seconds)); }
};
