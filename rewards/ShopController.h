#pragma once

#include "HeartsInterfaces.h"
#include "ScreenController.h"

#include <QPointer>

class HeartRefillController;
class FreeHeartController;
Q_MOC_INCLUDE("HeartCardControllers.h")

// The shop panel (ShopPanel.qml): the crystal balance, the heart cards and the free chest, and
// its own tab bar to the other hub panels.
class ShopController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The panels the tab bar leads to; shopScene is the shop itself.
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene NOTIFY scenesChanged)
    // The hub header (HeaderHearts); its heartAdvController is the hub's ad heart panel.
    Q_PROPERTY(QObject* profileHeaderController MEMBER profileHeaderController NOTIFY scenesChanged)
    Q_PROPERTY(HeartRefillController* heartRefillController MEMBER heartRefillController NOTIFY scenesChanged)
    Q_PROPERTY(FreeHeartController* freeHeartController MEMBER freeHeartController NOTIFY scenesChanged)
    // crystalAmount: the balance.
    Q_PROPERTY(int crystals READ Crystals NOTIFY crystalsChanged)

public:
    using ScreenController::ScreenController;

    QPointer<ScreenController> homeScene, exercisesScene, dictionariesScene, progressScene, shopScene;
    QPointer<QObject> profileHeaderController;
    QPointer<HeartRefillController> heartRefillController;
    QPointer<FreeHeartController> freeHeartController;

    int Crystals() const { return m_crystals; }
    // The header, or none when the scene gave none or it does not offer HeaderHearts.
    HeaderHearts* Header() const;

    // The look, the list back to its top, the screen fade and the balance.
    void OnShow() override;

    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void UpdateTotalCrystals();
    // Both heart cards redraw.
    Q_INVOKABLE void UpdateCrystalListeners();
    // A tab button: tap sound, the shop hidden, the button's panel brought to the front and
    // shown. The shop's own button shows the shop afresh.
    Q_INVOKABLE void OpenScene(ScreenController* scene);

signals:
    void scenesChanged();
    void crystalsChanged();
    // scrollRect back to its top.
    void scrollToTop();

private:
    int m_crystals = 0;
};
