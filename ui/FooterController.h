#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ScreenController;
Q_MOC_INCLUDE("ScreenController.h")

// The bottom tab bar of the hub's panels (Footer.qml: `bg`, `delimeter`, `delimeter2` to
// `delimeter5`, the tabs `tab1` to `tab5` with their titles `tabTitle1` to `tabTitle5`). The
// panel that carries the bar names its own tab in `tabName`; that tab is drawn active. The bar's
// buttons are wired by the panel's own controller, each through SwitchPanel.
class FooterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tabName MEMBER tabName NOTIFY tabNameChanged)
    // 1 to 5 for the active tab (home, exercises, dictionaries, progress, shop), 0 for none;
    // taken by SwitchDesign.
    Q_PROPERTY(int activeTab READ ActiveTab NOTIFY lookChanged)

public:
    using QObject::QObject;

    QString tabName;

    // "Home", "Exercises", "Dictionaries", "Progress", "Shop": the tabs in their order.
    static const QStringList& TabNames();
    // The tab (1 to 5) of a tab name; 0 for any other name.
    static int TabOf(const QString& name);

    int ActiveTab() const { return m_activeTab; }
    // The picture of a tab in the current look, without the day/night prefix: "tab_home" or,
    // for the active tab, "tab_home_active"; "" for a number outside 1 to 5.
    Q_INVOKABLE QString TabImage(int tab) const;
    // Run each time the bar is shown: the day or night look and the active tab.
    Q_INVOKABLE void SwitchDesign();

    // The panel switch of every navigation button: tap sound, its own panel hidden, the target
    // moved in front of its siblings and shown (which runs the target's show step). A button
    // that targets its own panel hides and re-shows it.
    static void SwitchPanel(ScreenController* own, ScreenController* target);
    // The same for a panel whose tab bar QML wires itself.
    Q_INVOKABLE void Switch(ScreenController* own, ScreenController* target) { SwitchPanel(own, target); }

signals:
    void tabNameChanged();
    void lookChanged();

private:
    int m_activeTab = 0;
};
