#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One on/off switch bound to a stored option (`optionName`). Flipping it stores the option and
// applies its effect at once (sound, the question-mode mix, a mirrored game setting, night mode),
// then plays the tap sound and asks the QML for the flip animation. The look (`isOn`: `onBtn`
// shown, `offBtn` hidden) is rebuilt from the stored option each time the switch is shown.
class SwitcherController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString optionName READ OptionName WRITE SetOptionName NOTIFY optionNameChanged)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)
    // Re-skinned at once by the "nightmode" switch (each has a SwitchDesign() slot or invokable).
    Q_PROPERTY(QObject* cameraController MEMBER cameraController)
    Q_PROPERTY(QObject* footerController MEMBER footerController)
    Q_PROPERTY(QObject* settingsController MEMBER settingsController)

public:
    using QObject::QObject;

    QPointer<QObject> cameraController;
    QPointer<QObject> footerController;
    QPointer<QObject> settingsController;

    QString OptionName() const { return m_optionName; }
    void SetOptionName(const QString& name);
    bool IsOn() const { return m_isOn; }

    // The switch is shown: its look from the stored option.
    Q_INVOKABLE void SetButtonVector2() { SetSwitcher(StoredValue()); }
    Q_INVOKABLE void SetSwitcher(bool isEnabled);
    // Bound to the switch's controls: the option first, then the tap sound, then the animation.
    Q_INVOKABLE void SwitchOn();
    Q_INVOKABLE void SwitchOff();
    Q_INVOKABLE void enableOption() { Apply(true); }
    Q_INVOKABLE void disableOption() { Apply(false); }
    Q_INVOKABLE void ChangeMode();

    bool StoredValue() const;

signals:
    void optionNameChanged();
    void isOnChanged();
    // Raised after the option was stored on or off.
    void enable();
    void disable();
    // The knob's slide and fades (the QML runs the Part's steps).
    void switchOnAnimation();
    void switchOffAnimation();

private:
    void Apply(bool on);

    QString m_optionName;
    bool m_isOn = false;
};
