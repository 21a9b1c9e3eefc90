// The heart panels on the lesson tests' fixture: a scripted rewarded-ads service and stand-ins
// for the lesson's bar and driver that record what the panels ask of them.
#pragma once

#include "../lesson/LessonSceneFixture.h"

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

class RecordingLesson : public QObject, public LessonQuestions {
    Q_OBJECT
    Q_INTERFACES(LessonQuestions)
public:
    int started = 0;
    void PlayNewQuestion() override { ++started; }
};

class RewardPanelsFixture : public LessonSceneFixture {
protected:
    ScriptedAds ads;

    // After InitLesson() or InitScene(): a five-heart learner and the scripted ads.
    void InitPanels()
    {
        ads = ScriptedAds();
        Services::SetAds(&ads);
        Player::profile = Profile();
        Player::profile.gameSettings.isUnlimitedMode = false;
        Player::SaveProfileDataOnLocal();
    }
    // Before CleanupLesson() or CleanupScene().
    void CleanupPanels() { Services::SetAds(nullptr); }

    // Hearts and crystals held and saved.
    static void SetHearts(int hearts, int crystals = 500)
    {
        Player::profile.gameSettings.hearts = hearts;
        Player::profile.gameSettings.crystals = crystals;
        Player::SaveProfileDataOnLocal();
    }
    static GameSettings Saved() { return Player::GetProfileDataFromLocal().gameSettings; }
};
