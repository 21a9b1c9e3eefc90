/*
 * Measures how soon each requested scene is drawn. A scene change in the loader leads to a
 * one-time hook on the window's swapped frames, which prints the time since program load, the
 * resident memory and the page faults, then saves an optional screenshot. The scene listed last
 * ends the program.
 */
#include "StartupProbe.h"

#include "SceneLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Started while the program is loaded, before main().
QElapsedTimer& Clock()
{
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return clock;
}
// Without this initialiser the clock would start at the first printed scene, which would then read
// about 0 ms.
const bool clockStarted = (Clock(), true);

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS: 51200 kB" loses its six-character label, and the first field of what remains
        // gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Page faults of the process so far: every page of memory touched for the first time is one.
long PageFaults()
{
    rusage usage {};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt + usage.ru_majflt : -1;
}

} // namespace

void StartupProbe::InstallIfRequested(QQmlApplicationEngine& engine)
{
    const QString spec = qEnvironmentVariable("WORDS_PROBE");
    if (spec.isEmpty())
        return;
    // The engine is the probe's QObject parent and deletes it.
    new StartupProbe(engine, spec.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

StartupProbe::StartupProbe(QQmlApplicationEngine& engine, QStringList scenes)
    : QObject(&engine), m_engine(engine), m_scenes(std::move(scenes))
{
    connect(SceneLoader::instance(), &SceneLoader::sceneChanged, this, &StartupProbe::OnSceneChanged);
}

void StartupProbe::OnSceneChanged()
{
    const QString name = SceneLoader::instance()->SceneName();
    if (!m_scenes.contains(name) || m_engine.rootObjects().isEmpty())
        return;
    auto* window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().constFirst());
    if (!window)
        return;
    // The scene is drawn with the next swapped frame.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, window, name, connection] {
        if (!*connection)
            return; // a frame queued before the first one was handled
        disconnect(*connection);
        *connection = {};
        // Printed before the screenshot, so that grabbing and saving the image stay out of this
        // scene's figures.
        std::printf("scene %s %lld ms rss %ld KiB faults %ld\n", qPrintable(name),
                    static_cast<long long>(Clock().elapsed()), ResidentKiB(), PageFaults());
        std::fflush(stdout);
        const QString shots = qEnvironmentVariable("WORDS_PROBE_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grabWindow().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        }
        // Compared by name, not by position: with "Game,Lesson,Game" the first Game already ends
        // the run.
        if (name == m_scenes.constLast())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::QueuedConnection);
    // Asks for a frame, since a window with nothing to redraw might swap none and the handler
    // would keep waiting.
    window->update();
}
