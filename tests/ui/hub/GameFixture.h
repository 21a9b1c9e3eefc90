// The hub's controller tests: the start-up tests' fixture with a sound player that records taps,
// and small stand-ins for the panels of other screens.
#pragma once

#include "../lesson/LessonFixture.h"

#include "HeartsFakes.h"
#include "Hearts.h"
#include "ScreenController.h"

#include <functional>

// A panel that counts how often its show step ran.
class CountingPanel : public ScreenController {
public:
    using ScreenController::ScreenController;
    int shows = 0;
    void OnShow() override { ++shows; }
};

// The advertising overlay with its offer.
class FakeAdvertising : public CountingPanel {
    Q_OBJECT
    Q_PROPERTY(QObject* adWatchOfferController READ Offer CONSTANT)
public:
    FakeAdOffer offer;
    QObject* Offer() { return &offer; }
};

// What the hub calls by name on objects of other folders: the camera's look and the daily
// loader.
class CallRecorder : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void SwitchDesign() { calls << QStringLiteral("SwitchDesign"); }
    Q_INVOKABLE void LoadWordsByExercises() { calls << QStringLiteral("LoadWordsByExercises"); }
    int Count(const QString& name) const { return int(calls.count(name)); }
};

class GameFixture : public LessonFixture {
protected:
    void InitGame()
    {
        InitLesson();
        Hearts::ResetForTests();
    }
    void CleanupGame()
    {
        Hearts::ResetForTests();
        CleanupLesson();
    }
    // The ad-offer draw always gives `value` (0 to 99; above 70 the offer comes).
    static void DrawAlways(int value)
    {
        Hearts::SetRandomDraw([value](int, int) { return value; });
    }
    static void SetHearts(int hearts, bool unlimited = false)
    {
        Player::profile.gameSettings.hearts = hearts;
        Player::profile.gameSettings.isUnlimitedMode = unlimited;
    }
};
