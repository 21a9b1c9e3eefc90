#pragma once

#include "platform/TaskScope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The splash scene's screen: builds the catalogue, loads the profile and the vocabulary,
// applies the one-time timer repair, starts the ads service, shows the day or night look
// and after 3.3 s loads "Intro". Its screen (PreloadScreen.qml) holds `loader`, `icon`, `line1`,
// `line2` and `mainCamera`, all bound to the theme.
class PreloadController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PreloadController(QObject* parent = nullptr);

    // The start step, once per app start.
    Q_INVOKABLE void Start();
    Q_INVOKABLE void SwitchDesign();

    static QString GetSystemLanguageCode();
    static void ApplyTimePatch();
    static void FixStats();

    // The platform's system-language value; tests replace it.
    static std::function<int()> systemLanguageValue;
    // The splash wait in milliseconds (3.3 s).
    static int splashWaitMs;

signals:
    // Emitted once the shared state is ready and the look applied (start-up timing).
    void prepared();

private:
    QCoro::Task<> StartGameIE();
    TaskScope m_tasks;
};
