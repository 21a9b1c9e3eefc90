/*
 * Fills the header's texts from the profile and runs its sliders together with the membrane and
 * the icon pointers. HeaderSliders decides which slider opens and which ones must go back; this
 * class turns that move into signals for the QML, which reports back through SliderArrived and
 * MembraneFadedOut. Sliders being closed are listed in m_closing, while sliders merely pushed
 * aside by another are not, and this decides on arrival whether the membrane goes too. A heart
 * lesson waits for the whole chain of close, arrival and fade out.
 */
#include "ProfileHeaderController.h"

#include "ExerciseListController.h"
#include "HeartRefill.h"
#include "Hearts.h"
#include "Languages.h"
#include "Player.h"
#include "Words.h"

namespace {
constexpr int sendBackMs = 200; // another slider makes way
constexpr int closeMs = 500;    // a slider closes
} // namespace

QString ProfileHeaderController::SliderName(HeaderSlider slider)
{
    switch (slider) {
    case HeaderSlider::Streak:
        return QStringLiteral("streakSlider");
    case HeaderSlider::Crown:
        return QStringLiteral("crownSlider");
    case HeaderSlider::Heart:
        return QStringLiteral("heartSlider");
    case HeaderSlider::Premium:
        return QStringLiteral("premiumSlider");
    case HeaderSlider::NoHeart:
        return QStringLiteral("noHeartSlider");
    case HeaderSlider::None:
        break;
    }
    return QString();
}

ScreenController* ProfileHeaderController::Slider(HeaderSlider slider) const
{
    switch (slider) {
    case HeaderSlider::Streak:
        return streakSlider;
    case HeaderSlider::Crown:
        return crownSlider;
    case HeaderSlider::Heart:
        return heartSlider;
    case HeaderSlider::Premium:
        return premiumSlider;
    case HeaderSlider::NoHeart:
        return noHeartSlider;
    case HeaderSlider::None:
        break;
    }
    return nullptr;
}

void ProfileHeaderController::OnShow()
{
    BringToFront();
    // The refill runs before the amounts are read, so the header opens with the refilled count of
    // hearts.
    FillFreeHearts();
    SwitchDesign();
    UpdateXP();
    UpdateStreak();
    UpdateCrowns();
    UpdateHearts();
    m_flag = QStringLiteral("Images/u_flag_") + LanguageConfig::learningLanguage;
    emit amountsChanged();
}

void ProfileHeaderController::FillFreeHearts()
{
    if (HeartRefill::FillFreeHearts(Words::Now()) > 0)
        UpdateHearts();
}

void ProfileHeaderController::UpdateXP()
{
    m_flagXP = QString::number(Player::profile.xp) + QStringLiteral(" xp");
    emit amountsChanged();
}

void ProfileHeaderController::UpdateStreak()
{
    m_streakAmount = QString::number(Player::profile.streak);
    emit amountsChanged();
}

void ProfileHeaderController::UpdateCrowns()
{
    m_crownsAmount = QString::number(Player::profile.gameSettings.crowns);
    emit amountsChanged();
}

void ProfileHeaderController::UpdateHearts()
{
    const GameSettings& settings = Player::profile.gameSettings;
    // Unlimited mode only changes the text; the stored number of hearts stays and shows again once
    // the mode is off.
    m_heartsAmount = settings.isUnlimitedMode ? QStringLiteral("∞") : QString::number(settings.hearts);
    emit amountsChanged();
}

void ProfileHeaderController::SetMembrane(bool shown, bool onTop)
{
    if (m_membraneShown == shown && m_membraneOnTop == onTop)
        return;
    m_membraneShown = shown;
    m_membraneOnTop = onTop;
    emit membraneChanged();
}

void ProfileHeaderController::SetPointer(int pointer)
{
    if (m_pointer == pointer)
        return;
    m_pointer = pointer;
    emit pointerChanged();
}

void ProfileHeaderController::SendBack(const SliderMove& move, int durationMs)
{
    for (HeaderSlider slider : move.sentBack) {
        // A slider pushed aside loses its closing mark, so its arrival hides it but leaves the
        // membrane to the slider that took its place.
        m_closing.removeAll(slider);
        emit sliderBack(SliderName(slider), durationMs);
    }
}

void ProfileHeaderController::Open(const SliderMove& move, int pointer, bool membraneOnTop)
{
    // Pointer 0 means "leave it as it is" here, not "hide it": the no-hearts slider has no pointer
    // of its own.
    if (pointer)
        SetPointer(pointer);
    SendBack(move, sendBackMs);
    // A membrane already up is kept, so going from one slider to the next does not start a second
    // fade in.
    if (!m_membraneShown) {
        SetMembrane(true, membraneOnTop);
        emit membraneFadeIn();
    }
    // The slider may be reopened while still on its way back; it must not count as closing any
    // more, or its arrival could take the membrane away.
    m_closing.removeAll(move.opened);
    if (ScreenController* slider = Slider(move.opened))
        slider->Show();
    emit sliderOpened(SliderName(move.opened));
}

void ProfileHeaderController::ShowStreakSlider()
{
    Ui::Tap();
    Open(m_sliders.ShowStreakSlider(), 1, false);
}

void ProfileHeaderController::ShowCrownSlider()
{
    Ui::Tap();
    Open(m_sliders.ShowCrownSlider(), 2, false);
}

void ProfileHeaderController::ShowHeartSlider()
{
    Ui::Tap();
    Open(m_sliders.ShowHeartSlider(Player::profile.gameSettings.isUnlimitedMode), 3, false);
}

void ProfileHeaderController::ShowNoHeartSlider()
{
    Ui::Tap();
    Open(m_sliders.ShowNoHeartSlider(), 0, true);
}

// Swaps to the heart slider at the slower closing pace. Unlike Open, it sets the membrane's order
// even when the membrane is already shown, which brings it from over the bar to under the sliders,
// and it emits no fade in.
void ProfileHeaderController::ShowEarnHeartOptions()
{
    const SliderMove move = m_sliders.ShowEarnHeartOptions();
    SendBack(move, closeMs);
    SetMembrane(true, false);
    m_closing.removeAll(move.opened);
    if (heartSlider)
        heartSlider->Show();
    emit sliderOpened(SliderName(move.opened));
}

void ProfileHeaderController::Close(HeaderSlider slider)
{
    m_sliders.Close(slider);
    // Closing the same slider twice keeps one entry. The item itself stays shown until
    // SliderArrived hides it, so its way back can be seen.
    if (!m_closing.contains(slider))
        m_closing.append(slider);
    emit sliderBack(SliderName(slider), closeMs);
}

void ProfileHeaderController::SliderArrived(const QString& name)
{
    for (HeaderSlider slider : {HeaderSlider::Streak, HeaderSlider::Crown, HeaderSlider::Heart, HeaderSlider::Premium,
                                HeaderSlider::NoHeart}) {
        if (SliderName(slider) != name)
            continue;
        // A slider opened again on its way back stays.
        if (m_sliders.openSlider() == slider)
            return;
        if (ScreenController* item = Slider(slider))
            item->Hide();
        // No entry removed means the slider was pushed aside, not closed. Example: with the streak
        // slider open, a tap on the crowns sends streak back in 200 ms without an entry; its
        // arrival hides it and returns here, and the membrane stays for the crown slider.
        if (m_closing.removeAll(slider) == 0)
            return;
        if (m_sliders.openSlider() != HeaderSlider::None)
            return; // another slider holds the membrane
        emit membraneFadeOut();
        // The order is passed on unchanged, so the membrane does not jump under or over the bar
        // while it fades.
        SetMembrane(false, m_membraneOnTop);
        // Opening the no-hearts slider left the pointer alone, so closing it does too.
        if (slider != HeaderSlider::NoHeart)
            SetPointer(0);
        return;
    }
}

void ProfileHeaderController::MembraneFadedOut()
{
    if (!m_earnPending)
        return;
    // Cleared before the lesson starts, so a later fade out from an ordinary close does not start
    // another one.
    m_earnPending = false;
    if (exerciseListController)
        exerciseListController->StartEarnOneHeart();
}

void ProfileHeaderController::MembraneTapped()
{
    Ui::Tap();
    const HeaderSlider open = m_sliders.openSlider();
    if (open != HeaderSlider::None)
        Close(open);
}

void ProfileHeaderController::StartEarnHeartExercise()
{
    // Only marks the wish; the lesson starts in MembraneFadedOut, after the slider has arrived and
    // the membrane has faded.
    m_earnPending = true;
    Close(HeaderSlider::Heart);
}

void ProfileHeaderController::EnableUnlimitedMode()
{
    Ui::Tap();
    // Set before ShowHeartSlider, which hands this flag to HeaderSliders to choose the slider;
    // DisableUnlimitedMode keeps the same order.
    Player::profile.gameSettings.isUnlimitedMode = true;
    ShowHeartSlider();
    UpdateHearts();
    Player::SaveProfileDataOnLocal();
}

void ProfileHeaderController::DisableUnlimitedMode()
{
    Ui::Tap();
    Player::profile.gameSettings.isUnlimitedMode = false;
    ShowHeartSlider();
    UpdateHearts();
    Player::SaveProfileDataOnLocal();
}
