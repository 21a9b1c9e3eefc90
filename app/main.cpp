#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "AppServices.h"
#include "platform/QmlRegistration.h"
#include "SceneLoader.h"
#include "StartupProbe.h"

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("WordsApp"));
    QGuiApplication::setApplicationName(QStringLiteral("Words"));

    AppServices::Start();

    QQmlApplicationEngine engine;
    RegisterPlatformQml(&engine);
    StartupProbe::InstallIfRequested(engine);
    engine.load(QUrl(QStringLiteral("qrc:/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // Asynchronous loads (the lesson's next question) are built a little between frames.
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()); window && !engine.incubationController())
        engine.setIncubationController(window->incubationController());
    SceneLoader::instance()->LoadScene(QStringLiteral("Preload"));
    return app.exec();
}
