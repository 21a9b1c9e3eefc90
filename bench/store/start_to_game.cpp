// The app's real scenes from start to "Game" for a returning learner with 10,000 words, on a new
// day, with the real preference store in WORDS_DATA_DIR; start_to_game.sh counts the store's file
// writes of this run from outside.
//   usage: start_to_game --seed [WORDS]   writes the learner's store (10,000 words unless told) into
//                                         WORDS_DATA_DIR
//          start_to_game          starts, taps the introduction's start, waits in "Game", quits

#include "AppServices.h"
#include "Player.h"
#include "SceneLoader.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/IniPreferenceStore.h"
#include "platform/QmlRegistration.h"
#include "../LearnerWords.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

namespace {

int Seed(int words)
{
    IniPreferenceStore store;
    Player::SetStore(&store);
    Player::profile = Profile();
    Player::profile.id = 1;
    FillLearnerWords(Player::profile, words);
    Player::SaveProfileDataOnLocal();
    store.SetString(PrefKeys::ProfileLastGood, store.GetString(PrefKeys::Profile, QString()));
    store.SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(Words::Now().addDays(-10)));
    store.SetInt(PrefKeys::ApplyPatchTime, 1);
    Player::SetStore(nullptr);
    return 0;
}

QObject* FindByClass(QQmlApplicationEngine& engine, const char* name)
{
    for (QObject* root : engine.rootObjects())
        for (QObject* o : root->findChildren<QObject*>())
            if (QString::fromLatin1(o->metaObject()->className()).startsWith(QLatin1String(name)))
                return o;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("WordsApp"));
    QGuiApplication::setApplicationName(QStringLiteral("Words"));
    if (argc > 1 && QByteArray(argv[1]) == "--seed")
        return Seed(argc > 2 ? QByteArray(argv[2]).toInt() : 10000);

    AppServices::Start();
    QQmlApplicationEngine engine;
    RegisterPlatformQml(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject::connect(SceneLoader::instance(), &SceneLoader::sceneChanged, &app, [&engine] {
        const QString scene = SceneLoader::instance()->SceneName();
        std::printf("scene %s\n", qPrintable(scene));
        std::fflush(stdout);
        if (scene == QLatin1String("Intro")) {
            QTimer::singleShot(500, &engine, [&engine] {
                if (QObject* hello = FindByClass(engine, "HelloController"))
                    QMetaObject::invokeMethod(hello, "Begin");
            });
        } else if (scene == QLatin1String("Game")) {
            QTimer::singleShot(3000, qApp, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(60000, qApp, [] { std::printf("Game never reached\n"); QCoreApplication::exit(1); });
    SceneLoader::instance()->LoadScene(QStringLiteral("Preload"));
    return app.exec();
}
