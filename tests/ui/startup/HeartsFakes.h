// Stand-ins for what the heart panels, the hub and the dictionary pages reach across folders:
// the hub header (each call recorded; the timed refill and the mode switches run the header's
// rules) and the ad offer before a study.
#pragma once

#include "HeartRefill.h"
#include "HeartsInterfaces.h"
#include "HeartsMode.h"
#include "Words.h"

#include <QObject>
#include <QStringList>

#include <functional>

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

// The ad offer before a study: keeps the continuation until the test answers it.
class FakeAdOffer : public QObject, public StudyAdOffer {
    Q_OBJECT
    Q_INTERFACES(StudyAdOffer)
public:
    std::function<void()> continuation;
    int shown = 0;
    void Show(std::function<void()> continueWithStudy) override
    {
        ++shown;
        continuation = std::move(continueWithStudy);
    }
};
