#include "SceneLoader.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

SceneLoader* SceneLoader::instance()
{
    static SceneLoader* loader = [] {
        auto* created = new SceneLoader();
        SceneLoading::Install(created);
        return created;
    }();
    return loader;
}

SceneLoader* SceneLoader::create(QQmlEngine* engine, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    instance()->m_engine = engine;
    return instance();
}

void SceneLoader::LoadScene(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z]+$"));
    if (!valid.match(name).hasMatch()) {
        qWarning("SceneLoader: no scene named %s", qPrintable(name));
        return;
    }
    // Applied after the current event: the caller often belongs to the scene being replaced
    // (a button handler or a resumable task) and must finish its step first.
    QMetaObject::invokeMethod(this, [this, name] {
        m_url = QUrl();
        emit sceneUrlChanged();
        QMetaObject::invokeMethod(this, [this, name] { Show(name); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void SceneLoader::Show(const QString& name)
{
    // The old scene is deleted before the new one is built: the two are never in memory at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_name = name;
    m_url = QUrl(QStringLiteral("qrc:/app/scenes/%1.qml").arg(name));
    ++m_loads;
    emit sceneUrlChanged();
    emit sceneChanged();
    // Once the old scene is gone: its JavaScript objects collected, the compiled types no scene
    // uses any more dropped, and (glibc) the freed heap given back to the system.
    QTimer::singleShot(1000, this, [this] {
        if (m_engine) {
            m_engine->collectGarbage();
            m_engine->trimComponentCache();
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

QUrl SceneLoader::SceneUrl() const { return m_url; }
