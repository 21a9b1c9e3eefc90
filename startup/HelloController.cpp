/*
 * Turns touches into page flips for a ring of four pages. A flip moves the marker at once and
 * emits pageSlide; the current page changes only when the screen's animation calls back through
 * PageEntering.
 */
#include "HelloController.h"

#include "Player.h"

#include <cmath>

void HelloController::OnShow()
{
    SaveCoordinates();
    // The least swipe length is 15 % of the screen height in whole pixels: 1920 gives 288.
    dragDistance = screenHeight * 15 / 100;
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 1"));
}

void HelloController::SaveCoordinates()
{
    currentBgId = 1;
    // The highest page shown wins, and page 1 is the fallback when none of the others is visible.
    for (int k = 4; k >= 2; --k) {
        if (m_pageShown[k - 1]) {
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
        // Only a mostly horizontal stroke flips: with a limit of 288, 300 across and 100 down
        // counts, 300 down and 100 across does not.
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

// Wraps round at the end: page 1 leads to 2, and 4 gives 4 % 4 + 1 = 1.
void HelloController::SwapLeft() { Swap(currentBgId % 4 + 1, -1600); }

void HelloController::SwapRight() { Swap(currentBgId == 1 ? 4 : currentBgId - 1, 1600); }

void HelloController::Swap(int next, qreal outX)
{
    if (m_activeDot != next) {
        m_activeDot = next;
        emit activeDotChanged();
    }
    emit pageSlide(currentBgId, next, outX);
}

void HelloController::PageSlideOutFinished(int page)
{
    SetPageShown(page, false);
}

void HelloController::PageEntering(int page)
{
    SetPageShown(page, true);
    currentBgId = page;
    emit pageChanged();
}

void HelloController::SetPageShown(int page, bool shown)
{
    // Pages count from 1 and the array from 0; numbers outside 1 to 4 are ignored.
    if (page < 1 || page > 4 || m_pageShown[page - 1] == shown)
        return;
    m_pageShown[page - 1] = shown;
    emit shownPagesChanged();
}

QVariantList HelloController::ShownPages() const
{
    return {m_pageShown[0], m_pageShown[1], m_pageShown[2], m_pageShown[3]};
}

void HelloController::Begin()
{
    Ui::Tap();
    if (!Player::GetGameFirstLaunchDate().isEmpty()) {
        Ui::LoadScene(QStringLiteral("Game"));
        return;
    }
    Hide();
    if (selectLanguage)
        selectLanguage->Show();
}
