// The hub panels' QML in a test window: made from a small document in a 1080 x 1920 canvas drawn
// at half size, searched by objectName through the item tree, tapped, grabbed.
#pragma once

#include "../startup/StartupFixture.h"
#include "platform/QmlRegistration.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class HubCanvas {
public:
    // The fixture's canvas maker (StartupFixture::MakeCanvas, reachable from its tests).
    using Maker = QQuickItem* (*)(QQmlEngine&, QQuickWindow&, const QByteArray&, const QUrl&);

    explicit HubCanvas(Maker maker) : make(maker)
    {
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    ~HubCanvas()
    {
        canvas.reset();
        window.reset();
        engine.reset();
    }

    // The items of `body` (types of the modules hub, startup and ui) in the canvas.
    QQuickItem* Make(const QString& body)
    {
        canvas.reset();
        QQuickItem* item = make(
            *engine, *window,
            QStringLiteral("import QtQuick\nimport ui\nimport startup\nimport hub\nItem { width: 1080; height: 1920\n%1\n}")
                .arg(body)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/hub-tests/canvas.qml")));
        canvas.reset(item);
        return item;
    }

    QQuickItem* Find(const QString& name, QQuickItem* from = nullptr) const
    {
        return FindIn(from ? from : canvas.get(), name);
    }
    QList<QQuickItem*> FindAll(const QString& name) const
    {
        QList<QQuickItem*> out;
        Collect(canvas.get(), name, out);
        return out;
    }
    template <typename T> T* Object(const QString& name) const
    {
        return canvas ? canvas->findChild<T*>(name) : nullptr;
    }

    static bool Shown(const QQuickItem* item)
    {
        for (const QQuickItem* i = item; i; i = i->parentItem())
            if (!i->isVisible() || i->opacity() <= 0.0)
                return false;
        return item != nullptr;
    }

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

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;

private:
    Maker make;

    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }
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
