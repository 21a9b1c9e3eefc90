/*
 * Gives the header's sliders their shared link to the header, kept as a plain QObject and cast to
 * HeaderHearts on each use.
 */
#include "HeaderSliderController.h"

#include "Player.h"

void HeaderSliderController::SetProfileHeaderController(QObject* header)
{
    if (m_header == header)
        return;
    // An unsuitable object is still stored; Header() then returns null and the buttons only make
    // the tap sound.
    if (header && !qobject_cast<HeaderHearts*>(header))
        qWarning("%s: the profile header given does not offer the header's heart operations",
                 metaObject()->className());
    m_header = header;
    emit profileHeaderControllerChanged();
}

HeaderHearts* HeaderSliderController::Header() const { return qobject_cast<HeaderHearts*>(m_header.data()); }

void HeaderSliderController::SwitchDesign() { Ui::SwitchDesign(); }

void HeaderSliderController::ReadCrystals() { m_crystals = Player::profile.gameSettings.crystals; }

void HeaderSliderController::TapThenAskHeader(void (HeaderHearts::*operation)())
{
    Ui::Tap();
    if (HeaderHearts* header = Header())
        (header->*operation)();
}
