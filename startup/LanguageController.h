#pragma once

#include "Languages.h"
#include "ScreenController.h"

// One row of the native-language list.
class LanguageController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* flag MEMBER flag)
    Q_PROPERTY(QQuickItem* nativeVersion MEMBER nativeVersion)
    Q_PROPERTY(QQuickItem* enVersion MEMBER enVersion)
    Q_PROPERTY(QString code READ Code)

public:
    using ScreenController::ScreenController;

    Language language;
    bool skipBtnHightlight = false;
    QQuickItem* bg = nullptr;
    QQuickItem* flag = nullptr;
    QQuickItem* nativeVersion = nullptr;
    QQuickItem* enVersion = nullptr;

    // The row's start step, once its language is set.
    void Start();
    Q_INVOKABLE void SwitchDesign();
    QString Code() const { return language.code; }

    static QString PlainImage();
    static QString SelectedImage();

signals:
    // The row was tapped (bound by the list that made it).
    void tapped();
};
