// The heart panels on the lesson tests' fixture: a scripted rewarded-ads service and a stand-in
// for the lesson's bar that records what the panels ask of it.
#pragma once

#include "../lesson/LessonFixture.h"

#include "LessonHearts.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"

#include <QObject>
#include <QStringList>

class RecordingBar : public QObject, public LessonBarHearts {
    Q_OBJECT
    Q_INTERFACES(LessonBarHearts)
public:
    QStringList calls; // "UpdateHearts", "CloseHeartFinishSlider", "ShowPopupLeaveWithoutSave"
    bool ellipse = false;
    bool freeRefillUsed = false;
    QObject* heartAdv = nullptr;

    void UpdateHearts() override { calls << QStringLiteral("UpdateHearts"); }
    void CloseHeartFinishSlider() override { calls << QStringLiteral("CloseHeartFinishSlider"); }
    void ShowPopupLeaveWithoutSave() override { calls << QStringLiteral("ShowPopupLeaveWithoutSave"); }
    void SetHeartEllipseShown(bool shown) override { ellipse = shown; }
    bool IsFreeRefillUsed() const override { return freeRefillUsed; }
    void SetFreeRefillUsed(bool used) override { freeRefillUsed = used; }
    QObject* HeartAdvController() const override { return heartAdv; }
};

class RewardPanelsFixture : public LessonFixture {
protected:
    ScriptedAds ads;

    void InitPanels()
    {
        InitLesson();
        ads = ScriptedAds();
        Services::SetAds(&ads);
        Player::profile = Profile();
        Player::profile.gameSettings.isUnlimitedMode = false;
        Player::SaveProfileDataOnLocal();
    }
    void CleanupPanels()
    {
        Services::SetAds(nullptr);
        CleanupLesson();
    }

    // Hearts and crystals held and saved.
    static void SetHearts(int hearts, int crystals = 500)
    {
        Player::profile.gameSettings.hearts = hearts;
        Player::profile.gameSettings.crystals = crystals;
        Player::SaveProfileDataOnLocal();
    }
    static GameSettings Saved() { return Player::GetProfileDataFromLocal().gameSettings; }
};
