/*
 * Fills the native-language list and applies a tapped language at once, saving the profile
 * locally. Continue therefore saves nothing: it asks the settings panel to redraw its language
 * line and hides the list.
 */
#include "ChangeLanguageController.h"

#include "LanguageController.h"
#include "Player.h"
#include "Utility.h"

#include <QDebug>
#include <QMetaObject>

void ChangeLanguageController::SetSettingsController(QObject* settings)
{
    if (m_settingsController == settings)
        return;
    m_settingsController = settings;
    emit settingsControllerChanged();
}

void ChangeLanguageController::OnShow()
{
    Utility::EnableSlowNavigation(this, 1.0f, 0.3f, 0.75f, 0.01f);
    // The handler runs on each tap, so a learner can try several rows and the last one stands.
    DrawRows(false, [this](LanguageController* row) {
        Ui::Tap();
        SetLanguage(row->language.code);
        SetContinueEnabled(true);
        MakeButtonActive(row);
    });
    SwitchDesign();
}

void ChangeLanguageController::SetLanguage(const QString& selectedNativeLanguage)
{
    ApplyNativeLanguage(selectedNativeLanguage);
    Player::SaveProfileDataOnLocal();
}

void ChangeLanguageController::Continue()
{
    Ui::Tap();
    // The slot is called by name, so a rename there shows up only as this warning; the list hides
    // regardless.
    if (m_settingsController
        && !QMetaObject::invokeMethod(m_settingsController.data(), "DrawGameTranslation", Qt::DirectConnection))
        qWarning() << "ChangeLanguageController: the settings object has no DrawGameTranslation()";
    Hide();
}
