#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Base of the screen components: `panel` is the component's own screen object. Whenever the
// panel becomes shown (also when it is shown at creation) the component runs its show step.
class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* panel READ Panel WRITE SetPanel NOTIFY panelChanged)

public:
    explicit ScreenController(QObject* parent = nullptr);

    QQuickItem* Panel() const { return m_panel; }
    void SetPanel(QQuickItem* panel);

    // The show step; runs each time the panel becomes shown.
    Q_INVOKABLE virtual void OnShow() {}

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void panelChanged();

protected:
    QPointer<QQuickItem> m_panel;
    bool m_complete = true; // false while QML is still setting properties
};

// Small helpers the controllers share to drive their scene items.
namespace Ui {
bool Night();
template <typename T> T Pick(const T& day, const T& night) { return Night() ? night : day; }
// "Images/d_<suffix>" by day, "Images/n_<suffix>" by night.
QString Themed(const QString& suffix);

void SetImage(QObject* item, const QString& name);   // a built-in picture by name
void SetColor(QObject* item, const QColor& colour);  // a text's or rectangle's colour
void SetColor(QObject* item, const QString& hex, qreal alpha = 1.0);
void SetText(QObject* item, const QString& text);
QString ImageName(QObject* item);                    // the name last set by SetImage

void Show(QQuickItem* item);
void Hide(QQuickItem* item);
bool IsShown(const QQuickItem* item);
// Moves the item to the last place among its siblings (drawn on top).
void BringToFront(QQuickItem* item);

// Interface text by key with named parameters.
QString Tr(const QString& key, const QVariantMap& params = {});
// The tap sound every button plays first.
void Tap();
// A crash-report breadcrumb.
void Crumb(const QString& line);
// The screen fade every panel runs when shown.
void SlowNavigation(QQuickItem* item);
}
