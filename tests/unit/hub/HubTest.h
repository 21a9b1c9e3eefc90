#pragma once

#include "CoreTest.h"
#include "Hearts.h"
#include "TimeFormat.h"

// A learner in five-heart mode, nothing stored; SetUp() again starts a table's next case afresh.
class HubTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        store.DeleteAll();
        Player::profile.gameSettings.isUnlimitedMode = false;
    }
    void TearDown() override
    {
        Hearts::ResetForTests();
        CoreTest::TearDown();
    }
    // The ad-offer draw always gives this value.
    static void AdDraw(int value)
    {
        Hearts::SetRandomDraw([value](int lo, int hi) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, 99);
            return value;
        });
    }
    QString In(int seconds) const { return TimeFormat::FormatDateTime(now.addSecs(seconds)); }
};
