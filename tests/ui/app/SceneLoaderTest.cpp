// The scene switch: each load hands the window's loader an empty url first and the scene's after,
// so the shown scene loaded again is built again, and the old scene is deleted before the new one
// is set.
#include "SceneLoader.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class SceneLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void everyLoadClearsTheUrlThenSetsTheScene()
    {
        SceneLoader* loader = SceneLoader::instance();
        QStringList urls;
        QStringList names;
        const auto a = connect(loader, &SceneLoader::sceneUrlChanged, this,
                               [&] { urls << loader->SceneUrl().toString(); });
        const auto b = connect(loader, &SceneLoader::sceneChanged, this, [&] { names << loader->SceneName(); });
        loader->LoadScene(QStringLiteral("Game"));
        QTRY_COMPARE(names.size(), 1);
        loader->LoadScene(QStringLiteral("Game"));
        QTRY_COMPARE(names.size(), 2);
        disconnect(a);
        disconnect(b);
        QCOMPARE(names, (QStringList{QStringLiteral("Game"), QStringLiteral("Game")}));
        const QString game = QStringLiteral("qrc:/app/scenes/Game.qml");
        QCOMPARE(urls, (QStringList{QString(), game, QString(), game}));
    }

    void theOldSceneIsDeletedBeforeTheNewOneIsSet()
    {
        SceneLoader* loader = SceneLoader::instance();
        // Stands for the loader's item, which it deletes later when its url is cleared.
        QPointer<QObject> oldScene = new QObject;
        bool goneWhenSet = false;
        const auto a = connect(loader, &SceneLoader::sceneUrlChanged, this, [&] {
            if (loader->SceneUrl().isEmpty() && oldScene)
                oldScene->deleteLater();
        });
        const auto b = connect(loader, &SceneLoader::sceneChanged, this, [&] { goneWhenSet = oldScene.isNull(); });
        const int loads = loader->LoadCount();
        loader->LoadScene(QStringLiteral("Lesson"));
        QTRY_COMPARE(loader->LoadCount(), loads + 1);
        disconnect(a);
        disconnect(b);
        QVERIFY(goneWhenSet);
    }

    void aNameThatIsNoSceneIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("path") << QStringLiteral("../Game");
        QTest::newRow("url") << QStringLiteral("qrc:/x");
    }
    void aNameThatIsNoSceneIsRefused()
    {
        QFETCH(QString, name);
        SceneLoader* loader = SceneLoader::instance();
        QSignalSpy urls(loader, &SceneLoader::sceneUrlChanged);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("SceneLoader: no scene named %1").arg(name)));
        loader->LoadScene(name);
        QTest::qWait(50);
        QCOMPARE(urls.count(), 0);
    }
};

QTEST_GUILESS_MAIN(SceneLoaderTest)
#include "SceneLoaderTest.moc"
