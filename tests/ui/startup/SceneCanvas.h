// A QML document in an offscreen test window: a 1080 x 1920 canvas drawn at half size, searched
// by objectName through the item tree, tapped, grabbed and saved by day and at night.
#pragma once

#include "StartupFixture.h"

#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class SceneCanvas {
public:
    // `shots` is the folder Shot saves into.
    explicit SceneCanvas(QString shots = {}) : screenshotDir(std::move(shots))
    {
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    ~SceneCanvas()
    {
        canvas.reset();
        window.reset();
        engine.reset();
    }

    // The document `qml` (a 1080 x 1920 item) in the window; none when it does not compile.
    QQuickItem* Load(const QByteArray& qml, const QUrl& url)
    {
        canvas.reset();
        canvas.reset(StartupFixture::MakeCanvas(*engine, *window, qml, url));
        return canvas.get();
    }
    // The same in the day or night look.
    QQuickItem* Load(bool night, const QByteArray& qml, const QUrl& url)
    {
        NightMode::SetSourceForTests([night] { return night; });
        return Load(qml, url);
    }

    QQuickItem* Find(const QString& name, QQuickItem* from = nullptr) const
    {
        return StartupFixture::FindItem(from ? from : canvas.get(), name);
    }
    QList<QQuickItem*> FindAll(const QString& name) const
    {
        QList<QQuickItem*> out;
        Collect(canvas.get(), name, out);
        return out;
    }
    // The first object of type T under the canvas, named `name` when one is given.
    template <typename T> T* Object(const QString& name = {}) const
    {
        if (!canvas)
            return nullptr;
        const auto all = canvas->findChildren<T*>();
        for (T* object : all)
            if (name.isEmpty() || object->objectName() == name)
                return object;
        return nullptr;
    }

    // Visible and not faded out, with every item above it.
    static bool Shown(const QQuickItem* item) { return StartupFixture::IsOnScreen(item); }

    void Tap(QQuickItem* item)
    {
        QVERIFY2(item, "nothing to tap");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(30);
    }

    QImage Grab(int waitMs = 450)
    {
        QTest::qWait(waitMs); // fades and slides end
        return window->grabWindow();
    }
    // The window as <shots>/<name>-day.png or -night.png.
    void Shot(const QString& name, bool night)
    {
        QVERIFY2(!screenshotDir.isEmpty(), "no screenshot folder");
        QVERIFY(StartupFixture::SaveShot(*window, screenshotDir, name, night));
    }

    // Rows of a test drawn by day and at night (a bool column "night").
    static void DayAndNight()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;

private:
    QString screenshotDir;

    static void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
    {
        if (!item)
            return;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                out.append(child);
            Collect(child, name, out);
        }
    }
};
