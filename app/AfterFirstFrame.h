#pragma once
#include <QObject>
#include <QQuickWindow>

#include <memory>
#include <utility>

// Runs `work` once, on the event loop, after the window has shown its first frame.
template <class Work>
void AfterFirstFrame(QQuickWindow* window, QObject* context, Work work)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, context,
                                   [connection, work = std::move(work)]() mutable {
                                       QObject::disconnect(*connection);
                                       work();
                                   },
                                   Qt::QueuedConnection);
}
