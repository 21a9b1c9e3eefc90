#pragma once

#include "HeaderSliders.h"
#include "HeartsInterfaces.h"
#include "ScreenController.h"

#include <QString>

class ExerciseListController;
Q_MOC_INCLUDE("ExerciseListController.h")

// The profile header of the hub panels (ProfileHeader.qml: the bar `bg`, the icons `streak`,
// `crowns`, `hearts`, the pointers `pointer1` to `pointer3`, `flag`, the texts `flagXP`,
// `streakAmount`, `crownsAmount`, `heartsAmount`, `streakIconAmount`, `crownsIconAmount`, the
// `membrane` and the five sliders). It shows the learner's points, streak, crowns and hearts,
// runs the timed heart refill and opens the sliders below the bar, one at a time.
//
// The sliders' moves run in QML: sliderOpened drops a slider (to local y -170 in 0.5 s OutBack,
// behind the bar; the no-hearts slider to world y 0, over the membrane), sliderBack sends one to
// its own resting y in the given time (InOutSine) and QML calls SliderArrived when it is there.
class ProfileHeaderController : public ScreenController, public HeaderHearts {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(HeaderHearts)
    Q_PROPERTY(ExerciseListController* exerciseListController MEMBER exerciseListController)
    Q_PROPERTY(QObject* heartAdvController MEMBER heartAdvController NOTIFY heartAdvControllerChanged)
    Q_PROPERTY(ScreenController* streakSlider MEMBER streakSlider)
    Q_PROPERTY(ScreenController* crownSlider MEMBER crownSlider)
    Q_PROPERTY(ScreenController* heartSlider MEMBER heartSlider)
    Q_PROPERTY(ScreenController* noHeartSlider MEMBER noHeartSlider)
    Q_PROPERTY(ScreenController* premiumSlider MEMBER premiumSlider)
    Q_PROPERTY(bool membraneShown READ MembraneShown NOTIFY membraneChanged)
    // The membrane lies over the bar (the no-hearts slider) rather than under the sliders.
    Q_PROPERTY(bool membraneOnTop READ MembraneOnTop NOTIFY membraneChanged)
    // The pointer shown under an icon: 1 streak, 2 crowns, 3 hearts, 0 none.
    Q_PROPERTY(int pointer READ Pointer NOTIFY pointerChanged)
    Q_PROPERTY(QString flagXP READ FlagXP NOTIFY amountsChanged)
    Q_PROPERTY(QString streakAmount READ StreakAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString crownsAmount READ CrownsAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString heartsAmount READ HeartsAmount NOTIFY amountsChanged)
    Q_PROPERTY(QString flag READ Flag NOTIFY amountsChanged)

public:
    using ScreenController::ScreenController;

    ExerciseListController* exerciseListController = nullptr;
    QObject* heartAdvController = nullptr; // held for the shop's free-heart card
    ScreenController* streakSlider = nullptr;
    ScreenController* crownSlider = nullptr;
    ScreenController* heartSlider = nullptr;
    ScreenController* noHeartSlider = nullptr;
    ScreenController* premiumSlider = nullptr;

    // In front of its siblings, the refill, the look and every amount.
    void OnShow() override;

    Q_INVOKABLE void FillFreeHearts() override;
    Q_INVOKABLE void UpdateXP();
    Q_INVOKABLE void UpdateStreak();
    Q_INVOKABLE void UpdateCrowns();
    Q_INVOKABLE void UpdateHearts() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

    Q_INVOKABLE void ShowStreakSlider();
    Q_INVOKABLE void ShowCrownSlider();
    Q_INVOKABLE void ShowHeartSlider();
    Q_INVOKABLE void CloseStreakSlider() { Close(HeaderSlider::Streak); }
    Q_INVOKABLE void CloseCrownSlider() { Close(HeaderSlider::Crown); }
    Q_INVOKABLE void CloseHeartSlider() override { Close(HeaderSlider::Heart); }
    Q_INVOKABLE void ClosePremiumSlider() override { Close(HeaderSlider::Premium); }
    Q_INVOKABLE void ShowNoHeartSlider() override;
    Q_INVOKABLE void CloseNoHeartSlider() override { Close(HeaderSlider::NoHeart); }
    Q_INVOKABLE void ShowEarnHeartOptions() override;
    Q_INVOKABLE void StartEarnHeartExercise() override;
    Q_INVOKABLE void EnableUnlimitedMode() override;
    Q_INVOKABLE void DisableUnlimitedMode() override;

    // A tap on the membrane: tap sound, then the close of the slider that is open.
    Q_INVOKABLE void MembraneTapped();
    // A slider's move back ended: it is hidden; after a close the membrane and the pointer too.
    Q_INVOKABLE void SliderArrived(const QString& slider);
    // The membrane's fade out ended; after the practice button the earn-a-heart lesson starts.
    Q_INVOKABLE void MembraneFadedOut();

    HeaderSlider OpenSlider() const { return m_sliders.openSlider(); }
    bool MembraneShown() const { return m_membraneShown; }
    bool MembraneOnTop() const { return m_membraneOnTop; }
    int Pointer() const { return m_pointer; }
    QString FlagXP() const { return m_flagXP; }
    QString StreakAmount() const { return m_streakAmount; }
    QString CrownsAmount() const { return m_crownsAmount; }
    QString HeartsAmount() const { return m_heartsAmount; }
    QString Flag() const { return m_flag; }

    // "streakSlider", "crownSlider", "heartSlider", "premiumSlider", "noHeartSlider".
    static QString SliderName(HeaderSlider slider);

signals:
    void heartAdvControllerChanged();
    void membraneChanged();
    void pointerChanged();
    void amountsChanged();
    void sliderOpened(const QString& slider);
    void sliderBack(const QString& slider, int durationMs);
    // The membrane fades to alpha 0.2 in 0.15 s (InSine), or to 0 in 0.5 s.
    void membraneFadeIn();
    void membraneFadeOut();

private:
    void Open(const SliderMove& move, int pointer, bool membraneOnTop);
    void SendBack(const SliderMove& move, int durationMs);
    void Close(HeaderSlider slider);
    ScreenController* Slider(HeaderSlider slider) const;
    void SetMembrane(bool shown, bool onTop);
    void SetPointer(int pointer);

    HeaderSliders m_sliders;
    QList<HeaderSlider> m_closing; // sliders on their way back whose arrival closes the membrane
    bool m_membraneShown = false;
    bool m_membraneOnTop = false;
    bool m_earnPending = false;
    int m_pointer = 0;
    QString m_flagXP, m_streakAmount, m_crownsAmount, m_heartsAmount, m_flag;
};

// The explanation sliders of the header's streak and crowns: their look is taken each time they
// are shown.
class StreakSliderController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
public:
    using ScreenController::ScreenController;
    void OnShow() override { Ui::SwitchDesign(); }
};

class CrownSliderController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
public:
    using ScreenController::ScreenController;
    void OnShow() override { Ui::SwitchDesign(); }
};
