#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "AfterFirstFrame.h"
#include "AppServices.h"
#include "GraphicsWarmup.h"
#include "platform/QmlRegistration.h"
#include "platform/ResourceImages.h"
#include "SceneLoader.h"
#include "StartupProbe.h"

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication::setOrganizationName(QStringLiteral("WordsApp"));
    QGuiApplication::setApplicationName(QStringLiteral("Words"));
    GraphicsWarmup::PlaceShaderCache();
    QGuiApplication app(argc, argv);

    AppServices::Start();

    QQmlApplicationEngine engine;
    RegisterPlatformQml(&engine);
    StartupProbe::InstallIfRequested(engine);
    const GraphicsWarmup graphicsWarmup(engine);
    // Shown once its first scene is built, so that the graphics driver loads meanwhile.
    engine.setInitialProperties({{QStringLiteral("visible"), false}});
    ResourceImageProvider::SetOpacityCheck(false); // until the first frame
    engine.load(QUrl(QStringLiteral("qrc:/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    // Asynchronous loads (the lesson's next question) are built a little between frames.
    if (window && !engine.incubationController())
        engine.setIncubationController(window->incubationController());
    SceneLoader::instance()->LoadScene(QStringLiteral("Preload"));
    if (window) { // after the scene change that LoadScene queues
        GraphicsWarmup::RestoreEnvironmentAfterFirstFrame(window);
        AppServices::OpenBackendsAfterFirstFrame(window);
        AfterFirstFrame(window, window, [] { ResourceImageProvider::SetOpacityCheck(true); });
        QMetaObject::invokeMethod(window, [window] { window->setVisible(true); }, Qt::QueuedConnection);
    }
    return app.exec();
}
