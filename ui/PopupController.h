#pragma once

#include "ScreenController.h"

#include <QCoroTask>

#include <chrono>

class TaskScope;

// The progress popups (a dimmed cover and a box with a percentage) and the reload confirmation.
// ShowPopup() shows the popup and asks its QML to fade in; ClosePopup() asks it to fade out, and
// the QML calls FadeOutFinished() when the fade ends, which hides the popup.
class PopupController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a popup is one of its kinds")

public:
    using ScreenController::ScreenController;

    Q_INVOKABLE virtual void ShowPopup();
    Q_INVOKABLE virtual void ClosePopup();
    Q_INVOKABLE void FadeOutFinished() { Hide(); }
    Q_INVOKABLE virtual void SwitchDesign();

signals:
    // Opacity to 1 over 0.35 s, OutCirc.
    void fadeIn();
    // Opacity to 0 over 0.35 s, OutCirc, then FadeOutFinished().
    void fadeOut();

protected:
    virtual bool ComesToFront() const { return false; }
    void OnShow() override;
};

// A popup with a percentage text.
class ProgressPopupController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a progress popup is one of its kinds")
    // The percentage text ("20%").
    Q_PROPERTY(QString progressAmount READ ProgressText NOTIFY progressChanged)
    Q_PROPERTY(int progress READ Progress NOTIFY progressChanged)

public:
    using PopupController::PopupController;

    Q_INVOKABLE void UpdateProgress(int value);
    int Progress() const { return m_progress; }
    QString ProgressText() const { return QString::number(m_progress) + u'%'; }

signals:
    void progressChanged(int value);

protected:
    void OnShow() override;

private:
    int m_progress = 0;
};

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
public:
    using PopupController::PopupController;
    void ClosePopup() override;
protected:
    bool ComesToFront() const override { return true; }
};

namespace Ui {
// The end of a download behind the loading popup: 100%, a pause, the popup closed, a pause.
// False when the scope stopped it on the way (the caller's step must not go on).
QCoro::Task<bool> FinishLoadingPopup(TaskScope& tasks, PopupLoadingWordsController* popup,
                                     std::chrono::milliseconds pause);
} // namespace Ui
