#pragma once

#include "LanguageListController.h"

#include <QPointer>

// The native-language list opened from the settings panel: it only changes the language. The rows
// are rebuilt each time the list is shown, with the current language's row selected; Continue
// stays disabled until a row is tapped.
class ChangeLanguageController : public LanguageListController {
    Q_OBJECT
    QML_ELEMENT
    // The settings panel; its DrawGameTranslation slot redraws its language line on Continue.
    Q_PROPERTY(QObject* settingsController READ SettingsController WRITE SetSettingsController NOTIFY
                   settingsControllerChanged)

public:
    using LanguageListController::LanguageListController;

    QObject* SettingsController() const { return m_settingsController; }
    void SetSettingsController(QObject* settings);

    void OnShow() override;
    Q_INVOKABLE void SetLanguage(const QString& selectedNativeLanguage);
    Q_INVOKABLE void Continue();

signals:
    void settingsControllerChanged();

private:
    QPointer<QObject> m_settingsController;
};
