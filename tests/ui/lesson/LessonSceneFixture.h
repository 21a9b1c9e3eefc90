// The "Lesson" scene, or any small QML harness, drawn offscreen at half size on the lesson
// fixture, with the lookups and screenshots the scene tests share.
#pragma once

#include "LessonFixture.h"

#include "LessonController.h"
#include "QuestionModeController.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class LessonSceneFixture : public LessonFixture {
protected:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;
    QString screenshotDir;

    // Call from the test's init() and cleanup().
    void InitScene(const QString& shots)
    {
        InitLesson();
        CachePictures();
        UseInterfaceTexts(QStringLiteral("en"));
        RegisterPlatformQml(nullptr);
        screenshotDir = shots;
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    void CleanupScene()
    {
        canvas.reset();
        window.reset();
        engine.reset();
        CleanupLesson();
    }

    // The QML document `qml` (a 1080 x 1920 item) in the day or night look; none when it does
    // not compile.
    QQuickItem* Load(bool night, const QByteArray& qml)
    {
        canvas.reset();
        NightMode::SetSourceForTests([night] { return night; });
        canvas.reset(MakeCanvas(*engine, *window, qml, QUrl(QStringLiteral("qrc:/lessontest/canvas.qml"))));
        return canvas.get();
    }
    // Rows of a test drawn by day and at night.
    static void DayAndNight()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

    // The "Lesson" scene after its first slide-in, and its driver.
    LessonController* Start(bool night, int slideInMs = 700)
    {
        if (!Load(night, "import QtQuick\nItem { width: 1080; height: 1920\n"
                         "Loader { anchors.fill: parent; source: \"qrc:/app/scenes/Lesson.qml\" }\n}"))
            return nullptr;
        QTest::qWait(slideInMs); // the first slide-in
        return canvas->findChild<LessonController*>();
    }

    QQuickItem* Find(const QString& name) const { return FindIn(canvas.get(), name); }
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindIn(child, name))
                return found;
        return nullptr;
    }
    // Visible and not faded out, with every item above it.
    static bool Shown(const QQuickItem* item)
    {
        if (!item)
            return false;
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() == 0)
                return false;
        return true;
    }
    // The window as <screenshotDir>/<name>-day.png or -night.png.
    void Shot(const QString& name, bool night)
    {
        QDir().mkpath(screenshotDir);
        QVERIFY(window->grabWindow().save(screenshotDir + QStringLiteral("/%1-%2.png").arg(name, night ? "night" : "day")));
    }
};
