// The heart sliders' and the shop's tests: a learner with hearts and crystals on the lesson
// tests' fixture (its recording sound player), a stand-in for the hub header that records what
// the panels ask of it, and scripted rewarded videos.
#pragma once

#include "../lesson/LessonFixture.h"

#include "HeartsFakes.h"
#include "HeartRefill.h"
#include "Hearts.h"
#include "HeartsInterfaces.h"
#include "HeartsMode.h"
#include "TimeFormat.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"

#include <QObject>
#include <QStringList>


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
