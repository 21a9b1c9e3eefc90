#pragma once

#include "ScreenController.h"

#include <QPointF>
#include <array>

// The four introduction pages of "Intro": swipes or buttons flip them, the start button leads
// a returning learner to "Game" and a new one to the native-language list.
class HelloController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* selectLanguage MEMBER selectLanguage)
    Q_PROPERTY(QQuickItem* bg1 MEMBER bg1)
    Q_PROPERTY(QQuickItem* bg2 MEMBER bg2)
    Q_PROPERTY(QQuickItem* bg3 MEMBER bg3)
    Q_PROPERTY(QQuickItem* bg4 MEMBER bg4)
    Q_PROPERTY(QQuickItem* dot1 MEMBER dot1)
    Q_PROPERTY(QQuickItem* dot2 MEMBER dot2)
    Q_PROPERTY(QQuickItem* dot3 MEMBER dot3)
    Q_PROPERTY(QQuickItem* dot4 MEMBER dot4)
    Q_PROPERTY(QQuickItem* dot1_active MEMBER dot1_active)
    Q_PROPERTY(QQuickItem* dot2_active MEMBER dot2_active)
    Q_PROPERTY(QQuickItem* dot3_active MEMBER dot3_active)
    Q_PROPERTY(QQuickItem* dot4_active MEMBER dot4_active)
    Q_PROPERTY(QQuickItem* btn_start MEMBER btn_start)
    Q_PROPERTY(QQuickItem* startTxt MEMBER startTxt)
    Q_PROPERTY(QQuickItem* screenshot1 MEMBER screenshot1)
    Q_PROPERTY(QQuickItem* screenshot2 MEMBER screenshot2)
    Q_PROPERTY(QQuickItem* screenshot3 MEMBER screenshot3)
    Q_PROPERTY(QQuickItem* screenshot4 MEMBER screenshot4)
    Q_PROPERTY(QQuickItem* title1 MEMBER title1)
    Q_PROPERTY(QQuickItem* title2 MEMBER title2)
    Q_PROPERTY(QQuickItem* title3 MEMBER title3)
    Q_PROPERTY(QQuickItem* title4 MEMBER title4)
    Q_PROPERTY(QQuickItem* desc1 MEMBER desc1)
    Q_PROPERTY(QQuickItem* desc2 MEMBER desc2)
    Q_PROPERTY(QQuickItem* desc3 MEMBER desc3)
    Q_PROPERTY(QQuickItem* desc4 MEMBER desc4)
    Q_PROPERTY(int screenHeight MEMBER screenHeight)
    Q_PROPERTY(int currentBgId READ CurrentBgId NOTIFY pageChanged)

public:
    using ScreenController::ScreenController;

    QQuickItem* selectLanguage = nullptr;
    QQuickItem *bg1 = nullptr, *bg2 = nullptr, *bg3 = nullptr, *bg4 = nullptr;
    QQuickItem *dot1 = nullptr, *dot2 = nullptr, *dot3 = nullptr, *dot4 = nullptr;
    QQuickItem *dot1_active = nullptr, *dot2_active = nullptr, *dot3_active = nullptr, *dot4_active = nullptr;
    QQuickItem* btn_start = nullptr;
    QQuickItem* startTxt = nullptr;
    QQuickItem *screenshot1 = nullptr, *screenshot2 = nullptr, *screenshot3 = nullptr, *screenshot4 = nullptr;
    QQuickItem *title1 = nullptr, *title2 = nullptr, *title3 = nullptr, *title4 = nullptr;
    QQuickItem *desc1 = nullptr, *desc2 = nullptr, *desc3 = nullptr, *desc4 = nullptr;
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
    Q_INVOKABLE void SwitchDesign();

    int CurrentBgId() const { return currentBgId; }

signals:
    void pageChanged();

private:
    std::array<QQuickItem*, 4> Pages() const { return {bg1, bg2, bg3, bg4}; }
    std::array<QQuickItem*, 4> Markers() const { return {dot1_active, dot2_active, dot3_active, dot4_active}; }
    void Swap(int next, qreal outX);

    bool m_multiTouch = false;
};
