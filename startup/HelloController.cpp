#include "HelloController.h"

#include "Player.h"
#include "CameraController.h"
#include "SceneLoader.h"
#include "platform/Tween.h"

#include <QPointer>
#include <cmath>

void HelloController::OnShow()
{
    SaveCoordinates();
    dragDistance = screenHeight * 15 / 100;
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 1"));
}

void HelloController::SaveCoordinates()
{
    currentBgId = 1;
    const auto pages = Pages();
    for (int k = 4; k >= 2; --k) {
        if (pages[k - 1] && pages[k - 1]->isVisible()) {
            currentBgId = k;
            break;
        }
    }
    emit pageChanged();
}

void HelloController::Touch(int phase, qreal x, qreal y, int touchCount)
{
    if (touchCount != 1) {
        // A second finger spoils the running stroke.
        if (touchCount > 1)
            m_multiTouch = true;
        return;
    }
    switch (phase) {
    case Began:
        m_multiTouch = false;
        fp = lp = QPointF(x, y);
        break;
    case Moved:
        lp = QPointF(x, y);
        break;
    case Ended: {
        lp = QPointF(x, y);
        if (m_multiTouch) {
            m_multiTouch = false;
            break;
        }
        const qreal dx = std::abs(lp.x() - fp.x());
        const qreal dy = std::abs(lp.y() - fp.y());
        if ((dx > dragDistance || dy > dragDistance) && dx > dy) {
            if (lp.x() > fp.x())
                SwapRight();
            else
                SwapLeft();
        }
        break;
    }
    default:
        break;
    }
}

void HelloController::SwapLeft() { Swap(currentBgId % 4 + 1, -1600); }

void HelloController::SwapRight() { Swap(currentBgId == 1 ? 4 : currentBgId - 1, 1600); }

void HelloController::Swap(int next, qreal outX)
{
    const int k = currentBgId;
    const auto pages = Pages();
    const auto markers = Markers();
    Ui::Hide(markers[k - 1]);
    Ui::Show(markers[next - 1]);
    if (QQuickItem* out = pages[k - 1]) {
        QPointer<QQuickItem> page(out);
        Tween::MoveX(out, outX, 0.5, QStringLiteral("InOutCubic")).OnComplete([page] { Ui::Hide(page); });
    }
    QQuickItem* in = pages[next - 1];
    QPointer<QQuickItem> page(in);
    QPointer<HelloController> self(this);
    auto enter = [self, page, next] {
        if (!self)
            return;
        Ui::Show(page);
        self->currentBgId = next;
        emit self->pageChanged();
        if (page)
            Tween::MoveX(page, 0, 0.5, QStringLiteral("InOutCubic"));
    };
    if (in)
        Tween::MoveX(in, -outX, 0.01).OnComplete(enter);
    else
        enter();
}

void HelloController::Begin()
{
    Ui::Tap();
    if (!Player::GetGameFirstLaunchDate().isEmpty()) {
        SceneLoader::instance()->LoadScene(QStringLiteral("Game"));
        return;
    }
    Ui::Hide(m_panel);
    Ui::Show(selectLanguage);
}

void HelloController::SwitchDesign()
{
    const QColor title(Ui::Pick(QStringLiteral("#4ACCCF"), QStringLiteral("#119DA4")));
    const QColor desc(Ui::Pick(QStringLiteral("#A7B3DA"), QStringLiteral("#748194")));
    for (QQuickItem* t : {title1, title2, title3, title4})
        Ui::SetColor(t, title);
    for (QQuickItem* d : {desc1, desc2, desc3, desc4})
        Ui::SetColor(d, desc);
    for (QQuickItem* d : {dot1, dot2, dot3, dot4})
        Ui::SetImage(d, Ui::Themed(QStringLiteral("dot")));
    for (QQuickItem* d : {dot1_active, dot2_active, dot3_active, dot4_active})
        Ui::SetImage(d, Ui::Themed(QStringLiteral("dot_active")));
    Ui::SetImage(btn_start, Ui::Themed(QStringLiteral("btn_round")));
    Ui::SetColor(startTxt, Ui::Pick(QStringLiteral("#FFFFFF"), QStringLiteral("#E8D6CB")));
    const std::array<QQuickItem*, 4> shots{screenshot1, screenshot2, screenshot3, screenshot4};
    for (int k = 0; k < 4; ++k)
        Ui::SetImage(shots[k], Ui::Themed(QStringLiteral("screenshot%1").arg(k + 1)));
    Camera::instance()->SetBackground(QColor(Ui::Pick(QStringLiteral("#F7F6FD"), QStringLiteral("#273241"))));
}
