/*
 * Runs a component's show step when its panel becomes visible, and supplies the Ui helpers that
 * write to scene items. The step is reached from the visibility signal or from componentComplete;
 * m_complete separates the two, so a panel assigned while QML is still setting properties waits
 * until the component is fully configured. The item helpers accept null, so callers need not check
 * optional scene items.
 */
#include "ScreenController.h"

#include "AudioManagerController.h"
#include "Breadcrumbs.h"
#include "platform/Localization.h"
#include "platform/NightMode.h"
#include "platform/ResourceImages.h"
#include "platform/Services.h"
#include "platform/Utility.h"

ScreenController::ScreenController(QObject* parent) : QObject(parent) {}

void ScreenController::SetPanel(QQuickItem* panel)
{
    if (m_panel == panel)
        return;
    // Without this, the previous panel would go on triggering the show step of this component.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel) {
        connect(m_panel, &QQuickItem::visibleChanged, this, [this] {
            // The signal also fires on hiding, and when a parent's visibility changes the
            // effective value, hence the second look at the state.
            if (m_complete && m_panel && m_panel->isVisible())
                OnShow();
        });
    }
    emit panelChanged();
}

void ScreenController::componentComplete()
{
    m_complete = true;
    if (m_panel && m_panel->isVisible())
        OnShow();
}

namespace Ui {

bool Night() { return NightMode::IsNight(); }

QString Themed(const QString& suffix)
{
    return ResourceImages::ThemedName(suffix);
}

void SetImage(QObject* item, const QString& name)
{
    // The name is kept on the item itself, so setting the same picture again leaves its source
    // untouched.
    if (!item || item->property("imageName").toString() == name)
        return;
    item->setProperty("imageName", name);
    item->setProperty("source", ResourceImages::Url(name));
}

QString ImageName(QObject* item) { return item ? item->property("imageName").toString() : QString(); }

void SetColor(QObject* item, const QColor& colour)
{
    if (item)
        item->setProperty("color", colour);
}

void SetColor(QObject* item, const QString& hex, qreal alpha)
{
    QColor c(hex);
    // Replaces an alpha given in the text: "#80ff0000" with the default 1.0 becomes opaque red.
    c.setAlphaF(alpha);
    SetColor(item, c);
}

void SetText(QObject* item, const QString& text)
{
    if (item)
        item->setProperty("text", text);
}

void Show(QQuickItem* item)
{
    if (item)
        item->setVisible(true);
}

void Hide(QQuickItem* item)
{
    if (item)
        item->setVisible(false);
}

bool IsShown(const QQuickItem* item) { return item && item->isVisible(); }

void BringToFront(QQuickItem* item)
{
    if (!item || !item->parentItem())
        return;
    const auto siblings = item->parentItem()->childItems();
    // The last child is on top among siblings of equal z. An item already there is skipped, since
    // it cannot be stacked after itself.
    if (!siblings.isEmpty() && siblings.constLast() != item)
        item->stackAfter(siblings.constLast());
}

QString Tr(const QString& key, const QVariantMap& params)
{
    // Without a text service the key itself serves as the template for the parameters.
    if (Localization* texts = Services::Texts())
        return texts->Text(key, params);
    return Localization::Fill(key, params);
}

void Tap()
{
    if (DontDestroy::audioController)
        DontDestroy::audioController->PlayBtnClickAudio();
}

void Crumb(const QString& line) { Breadcrumbs::Log(line); }

void SlowNavigation(QQuickItem* item) { Utility::EnableSlowNavigation(item, 1.0f, 0.3f, 0.75f, 0.01f); }

} // namespace Ui
