#pragma once

#include "SceneLoading.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The scenes of the app ("Preload", "Intro", "Game", "Lesson") are QML files loaded one at a
// time by the root window; this object names the one to show. It is the installed SceneLoading
// of the screens.
class SceneLoader : public QObject, public SceneLoading {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sceneName READ SceneName NOTIFY sceneChanged)
    Q_PROPERTY(QUrl sceneUrl READ SceneUrl NOTIFY sceneUrlChanged)
    Q_PROPERTY(int loadCount READ LoadCount NOTIFY sceneChanged)

public:
    static SceneLoader* instance();
    static SceneLoader* create(QQmlEngine*, QJSEngine*);

    // Replaces the shown scene by the named one once the current event is handled; loading the
    // shown scene again reloads it. The old scene goes first (the url is empty for one turn of
    // the event loop, and its deferred deletion runs), then the new one is built.
    Q_INVOKABLE void LoadScene(const QString& name) override;

    QString SceneName() const { return m_name; }
    QUrl SceneUrl() const;
    int LoadCount() const { return m_loads; }

signals:
    // A scene was set (after its url).
    void sceneChanged();
    void sceneUrlChanged();

private:
    explicit SceneLoader(QObject* parent = nullptr) : QObject(parent) {}
    void Show(const QString& name);

    QPointer<QQmlEngine> m_engine;
    QString m_name;
    QUrl m_url;
    int m_loads = 0;
};
