/*
 * Ties a switch to a named option: setting the name loads the stored state, and Apply sets a new
 * one and passes its effect on to the sound or the theme.
 */
#include "SwitcherController.h"

#include "OptionSwitches.h"
#include "Player.h"
#include "ScreenController.h"
#include "SoundPlayer.h"
#include "Utility.h"

namespace {
void CallSwitchDesign(QObject* target)
{
    if (target)
        QMetaObject::invokeMethod(target, "SwitchDesign");
}
} // namespace

void SwitcherController::SetOptionName(const QString& name)
{
    if (name == m_optionName)
        return;
    m_optionName = name;
    emit optionNameChanged();
    SetSwitcher(StoredValue());
}

bool SwitcherController::StoredValue() const
{
    // A switch without a name reads as off and never asks for a stored option.
    return !m_optionName.isEmpty() && OptionSwitches::IsOn(m_optionName);
}

void SwitcherController::SetSwitcher(bool isEnabled)
{
    if (isEnabled == m_isOn)
        return;
    m_isOn = isEnabled;
    emit isOnChanged();
}

void SwitcherController::SwitchOn()
{
    enableOption();
    Ui::Tap();
    SetSwitcher(true);
    emit switchOnAnimation();
}

void SwitcherController::SwitchOff()
{
    disableOption();
    Ui::Tap();
    SetSwitcher(false);
    emit switchOffAnimation();
}

void SwitcherController::Apply(bool on)
{
    if (m_optionName.isEmpty())
        return;
    // The option is set before any signal or effect below goes out.
    const OptionEffect effect = OptionSwitches::SetOption(m_optionName, on);
    if (on)
        emit enable();
    else
        emit disable();
    // MuteSound takes the opposite of the switch: option on gives MuteSound(false).
    if (effect == OptionEffect::MuteSound && DontDestroy::audioController)
        DontDestroy::audioController->MuteSound(!on);
    if (effect == OptionEffect::NightMode)
        ChangeMode();
}

void SwitcherController::ChangeMode()
{
    // Each target is called by method name, so it needs an invokable SwitchDesign; null targets
    // are skipped.
    CallSwitchDesign(cameraController);
    CallSwitchDesign(footerController);
    CallSwitchDesign(settingsController);
    // Without a settings panel the theme still follows the option.
    if (!settingsController)
        Ui::SwitchDesign();
}
