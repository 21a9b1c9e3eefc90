#include "SceneLoader.h"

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

SceneLoader* SceneLoader::create(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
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
        m_name = name;
        ++m_loads;
        emit sceneChanged();
#ifdef __GLIBC__
        // The scene replaced and the start-up's parsing leave much freed heap behind: once the
        // old scene is gone, give it back to the system.
        QTimer::singleShot(1000, this, [] { malloc_trim(0); });
#endif
    }, Qt::QueuedConnection);
}

QUrl SceneLoader::SceneUrl() const
{
    if (m_name.isEmpty())
        return {};
    return QUrl(QStringLiteral("qrc:/app/scenes/%1.qml").arg(m_name));
}
