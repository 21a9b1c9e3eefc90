#pragma once

#include "ScreenController.h"

// Skins a scrollbar in the day or night look, or always in the night look. The look is taken
// when the scrollbar is shown: `prefix` ("Images/d_" or "Images/n_") names its two pictures,
// `scrollbar_bg` and `scrollbar_handle`.
class ScrollbarController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableSwitchModeDesign MEMBER enableSwitchModeDesign)
    Q_PROPERTY(QString prefix READ Prefix NOTIFY prefixChanged)

public:
    using ScreenController::ScreenController;

    bool enableSwitchModeDesign = true;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void NightModeDesign();
    QString Prefix() const { return m_prefix; }

signals:
    void prefixChanged();

private:
    void SetPrefix(const QString& prefix);
    QString m_prefix = QStringLiteral("Images/d_");
};
