#pragma once

#include "HeartsInterfaces.h"
#include "ScreenController.h"

#include <QPointer>

// What the three sliders below the hub header share: the header that owns them (reached as
// HeaderHearts, so rewards/ never links the hub) and the crystal balance each shows.
// The header moves, shows and hides them; each show recomputes everything from the profile.
class HeaderSliderController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the header's sliders")
    Q_PROPERTY(QObject* profileHeaderController READ ProfileHeaderController WRITE SetProfileHeaderController NOTIFY profileHeaderControllerChanged)
    // germAmountTxt: the crystal balance.
    Q_PROPERTY(int crystals READ Crystals NOTIFY sliderChanged)

public:
    using ScreenController::ScreenController;

    QObject* ProfileHeaderController() const { return m_header; }
    void SetProfileHeaderController(QObject* header);
    int Crystals() const { return m_crystals; }

    Q_INVOKABLE void SwitchDesign();

signals:
    void profileHeaderControllerChanged();
    void sliderChanged();

protected:
    // The header, or none when the scene gave none or it does not offer HeaderHearts.
    HeaderHearts* Header() const;
    // Reads the balance into `crystals` (no signal: the caller emits once it is done).
    void ReadCrystals();
    // A button that only asks the header: the tap sound, then the header's operation.
    void TapThenAskHeader(void (HeaderHearts::*operation)());

private:
    QPointer<QObject> m_header;
    int m_crystals = 0;
};
