#pragma once

#include "ScreenController.h"

#include <QPointF>
#include <QVariantList>
#include <array>

// The four introduction pages of "Intro": swipes or buttons flip them, the start button leads
// a returning learner to "Game" and a new one to the native-language list.
//
// The pages `bg1` to `bg4` and their markers `dot1_active` to `dot4_active` live in
// HelloScreen.qml. A page change emits pageSlide(from, to, outX): the page `from` slides to outX
// and calls PageSlideOutFinished(from); the page `to` jumps to -outX and calls PageEntering(to),
// then slides to 0.
class HelloController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* selectLanguage MEMBER selectLanguage)
    Q_PROPERTY(int screenHeight MEMBER screenHeight)
    Q_PROPERTY(int currentBgId READ CurrentBgId NOTIFY pageChanged)
    // The page whose marker shows (1 to 4).
    Q_PROPERTY(int activeDot READ ActiveDot NOTIFY activeDotChanged)
    // Whether page k + 1 is shown, k = 0 to 3.
    Q_PROPERTY(QVariantList shownPages READ ShownPages NOTIFY shownPagesChanged)

public:
    using ScreenController::ScreenController;

    ScreenController* selectLanguage = nullptr;
    // The screen's height in the canvas's pixels.
    int screenHeight = 1920;

    int currentBgId = 1;
    QPointF fp, lp;
    int dragDistance = 0;

    // Touch phases passed by the scene's touch area.
    enum Phase { Began = 0, Moved = 1, Ended = 2, Stationary = 3, Cancelled = 4 };
    Q_ENUM(Phase)

    void OnShow() override;
    Q_INVOKABLE void SaveCoordinates();
    // One touch event; touchCount = fingers on the screen, the one that ends included.
    Q_INVOKABLE void Touch(int phase, qreal x, qreal y, int touchCount);
    Q_INVOKABLE void SwapLeft();
    Q_INVOKABLE void SwapRight();
    Q_INVOKABLE void Begin();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    // Ends of the page slides (called by the screen's animations).
    Q_INVOKABLE void PageSlideOutFinished(int page);
    Q_INVOKABLE void PageEntering(int page);

    int CurrentBgId() const { return currentBgId; }
    int ActiveDot() const { return m_activeDot; }
    bool IsPageShown(int page) const { return page >= 1 && page <= 4 && m_pageShown[page - 1]; }
    QVariantList ShownPages() const;

signals:
    void pageChanged();
    void activeDotChanged();
    void shownPagesChanged();
    void pageSlide(int from, int to, qreal outX);

private:
    void Swap(int next, qreal outX);
    void SetPageShown(int page, bool shown);

    bool m_multiTouch = false;
    int m_activeDot = 1;
    std::array<bool, 4> m_pageShown{true, false, false, false};
};
