#pragma once

#include "CoreTest.h"
#include "Hearts.h"
#include "RewardedHeart.h"
#include "TimeFormat.h"

#include <vector>

// A rewarded-video service that holds each request until the test reports it.
class FakeVideo {
public:
    ShowRewardedVideo Source()
    {
        return [this](std::function<void(bool)> done) {
            if (onShow)
                onShow();
            pending.push_back(std::move(done));
        };
    }
    // Reports the oldest video still running.
    void Report(bool completed)
    {
        ASSERT_FALSE(pending.empty()) << "no video is running";
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(completed);
    }
    std::vector<std::function<void(bool)>> pending;
    std::function<void()> onShow; // runs as the video starts
};

// A learner in five-heart mode with 5 hearts and 500 crystals, nothing stored; SetUp() again
// starts a table's next case afresh.
class RewardsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        store.DeleteAll();
        GameSettings& g = Player::profile.gameSettings;
        g.isUnlimitedMode = false;
        g.hearts = 5;
        g.crystals = 500;
    }

    static void SetHearts(int hearts, int crystals = 500)
    {
        Player::profile.gameSettings.hearts = hearts;
        Player::profile.gameSettings.crystals = crystals;
    }
    static GameSettings Saved() { return Player::GetProfileDataFromLocal().gameSettings; }
    // True once anything saved the profile.
    bool SavedAtAll() const { return store.HasKey(PrefKeys::Profile); }
    QString Ago(int seconds) const { return TimeFormat::FormatDateTime(now.addSecs(-seconds)); }

    FakeVideo video;
};
