/*
 * Declares a small family of popups that share one show and close cycle. The base class does the
 * fading and theming and leaves two points open to subclasses: SwitchDesign for extra colours and
 * ComesToFront for stacking. The progress layer adds a percentage that callers push in through
 * UpdateProgress and that the scene can follow through progressChanged.
 */
#pragma once

#include "ScreenController.h"

// The progress popups (a dimmed cover and a box with a percentage) and the reload confirmation.
// The popup fades its panel's opacity in and out.
class PopupController : public ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* popup MEMBER popup)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* membrane MEMBER membrane)
    Q_PROPERTY(QQuickItem* title MEMBER title)
    Q_PROPERTY(QQuickItem* desc MEMBER desc)

public:
    using ScreenController::ScreenController;

    // These items are set by the scene through the MEMBER properties and are null until then; the
    // popup does not delete them.
    QQuickItem* popup = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* membrane = nullptr;
    QQuickItem* title = nullptr;
    QQuickItem* desc = nullptr;

    Q_INVOKABLE virtual void ShowPopup();
    Q_INVOKABLE virtual void ClosePopup();
    Q_INVOKABLE virtual void SwitchDesign();

protected:
    // Asked on each OnShow; an override returning true has the panel raised with Ui::BringToFront
    // before it is themed.
    virtual bool ComesToFront() const { return false; }
    void OnShow() override;
};

// A popup with a percentage text.
class ProgressPopupController : public PopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* progressAmount MEMBER progressAmount)
    Q_PROPERTY(QQuickItem* number MEMBER number)
    Q_PROPERTY(int progress READ Progress NOTIFY progressChanged)

public:
    using PopupController::PopupController;

    QQuickItem* progressAmount = nullptr;
    QQuickItem* number = nullptr;

    // Takes the percentage as given, without clamping, and emits progressChanged even when the
    // value is the same as before.
    Q_INVOKABLE void UpdateProgress(int value);
    int Progress() const { return m_progress; }
    // Built from the stored value, so a progress of 45 reads "45%".
    QString ProgressText() const { return QString::number(m_progress) + u'%'; }
    void SwitchDesign() override;

signals:
    void progressChanged(int value);

protected:
    // Runs the base steps and then resets the percentage, so a reopened popup does not start with
    // the last run's value.
    void OnShow() override;

private:
    int m_progress = 0;
};

// Raised to the front when shown, unlike the registration popup below, which keeps the default
// stacking.
class PopupLoadingWordsController : public ProgressPopupController {
    Q_OBJECT
    QML_ELEMENT
public:
    using ProgressPopupController::ProgressPopupController;
protected:
    bool ComesToFront() const override { return true; }
};

class PopupRegisterNewUserController : public ProgressPopupController {
    Q_OBJECT
    QML_ELEMENT
public:
    using ProgressPopupController::ProgressPopupController;
};

// Confirmation popup; its save and cancel buttons are bound in the scene.
class PopupReloadExercises : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* saveTxt MEMBER saveTxt)
    Q_PROPERTY(QQuickItem* cancelTxt MEMBER cancelTxt)
public:
    using PopupController::PopupController;
    QQuickItem* saveTxt = nullptr;
    QQuickItem* cancelTxt = nullptr;
    // Adds Ui::Tap() before the usual fade, so it also runs when code closes the popup.
    void ClosePopup() override;
    void SwitchDesign() override;
protected:
    bool ComesToFront() const override { return true; }
};
