#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Base of every screen's controller. The controller owns its screen's state and decisions; the
// screen's QML (a ScreenPanel) binds to it, themes and animates. See README.md in this folder.
//
// `shown` is the screen's visibility: Show() and Hide() change it, and every change from hidden to
// shown runs the show step OnShow() (also at creation when the scene declares `shown: true`).
// `stackOrder` is the screen's z among its siblings; BringToFront() puts it above all others.
// `slowNavigation` asks the screen to run the fade every screen runs when shown.
//
// Creatable in QML as a plain screen without logic of its own (a panel other screens show).
class ScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY shownChanged)
    Q_PROPERTY(int stackOrder READ StackOrder NOTIFY stackOrderChanged)

public:
    explicit ScreenController(QObject* parent = nullptr);

    bool IsShown() const { return m_shown; }
    void SetShown(bool shown);
    Q_INVOKABLE void Show() { SetShown(true); }
    Q_INVOKABLE void Hide() { SetShown(false); }
    // Puts the screen in front of its siblings.
    Q_INVOKABLE void BringToFront();
    int StackOrder() const { return m_stackOrder; }

    // The show step; runs each time the screen becomes shown.
    virtual void OnShow() {}

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void shownChanged();
    void stackOrderChanged();
    // Two fades of the screen's opacity, both OutCirc, started together: to startValue over
    // startDuration seconds and to endValue over endDuration seconds.
    void slowNavigation(qreal endValue, qreal endDuration, qreal startValue, qreal startDuration);

private:
    bool m_shown = false;
    bool m_complete = true; // false while QML is still setting properties
    int m_stackOrder = 0;
};

// Small helpers every controller shares.
namespace Ui {
// Interface text by key with named parameters.
QString Tr(const QString& key, const QVariantMap& params = {});
// The tap sound every button plays first.
void Tap();
// A crash-report breadcrumb.
void Crumb(const QString& line);
// The day or night look: sets the theme's night flag from the option "nightmode"; every bound
// colour and picture follows by itself.
void SwitchDesign();
// The screen fade every screen runs when shown (1 over 0.3 s, 0.75 over 0.01 s).
void SlowNavigation(ScreenController* screen);
// Loads a scene by name through the installed scene loader.
void LoadScene(const QString& name);

// The live objects of a list, for a QML model (`Repeater { model: ctl.rows }`).
template <typename T> QVariantList Objects(const QList<QPointer<T>>& list)
{
    QVariantList out;
    for (const QPointer<T>& object : list)
        if (object)
            out.append(QVariant::fromValue<QObject*>(object.data()));
    return out;
}
// Deletes the objects of a list once the event loop turns (a screen may still draw them).
template <typename T> void DeleteLater(const QList<QPointer<T>>& list)
{
    for (const QPointer<T>& object : list)
        if (object)
            object->deleteLater();
}
}
