// Where the app sends Mesa's shader cache, and that the variables it sets for its own driver are
// not passed on once its window is drawn; offscreen.
#include "GraphicsWarmup.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class GraphicsEnvironmentTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("WordsApp"));
        QCoreApplication::setApplicationName(QStringLiteral("Words"));
    }

    void shaderCache_data()
    {
        QTest::addColumn<QString>("variable");   // set before the start, empty for none
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("placed");        // MESA_SHADER_CACHE_DIR names the app's folder
        QTest::newRow("first run: folder made") << QString() << QString() << true;
        QTest::newRow("set from outside") << QStringLiteral("MESA_SHADER_CACHE_DIR") << QStringLiteral("/elsewhere") << false;
        QTest::newRow("older name set") << QStringLiteral("MESA_GLSL_CACHE_DIR") << QStringLiteral("/elsewhere") << false;
    }
    void shaderCache()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, placed);
        const QString cacheHome = m_home.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(':'), QLatin1Char('_')));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
        qunsetenv("MESA_SHADER_CACHE_DIR");
        qunsetenv("MESA_GLSL_CACHE_DIR");
        if (!variable.isEmpty())
            qputenv(variable.toLatin1(), value.toUtf8());
        const QString appCache = QDir(cacheHome).filePath(QStringLiteral("WordsApp/Words"));
        QVERIFY(!QFileInfo::exists(cacheHome));

        GraphicsWarmup::PlaceShaderCache();
        if (placed) {
            // Mesa makes only its own last folder: the app's cache folder must exist already.
            QVERIFY(QFileInfo(appCache).isDir());
            QCOMPARE(qEnvironmentVariable("MESA_SHADER_CACHE_DIR"), appCache);
        } else if (variable == QLatin1String("MESA_SHADER_CACHE_DIR")) {
            QCOMPARE(qEnvironmentVariable("MESA_SHADER_CACHE_DIR"), value);
        } else {
            QVERIFY(!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DIR"));
        }

        // A program started after the first frame (a browser for a link) sees what the app was
        // started with, not the app's own setting.
        QQuickWindow window;
        GraphicsWarmup::RestoreEnvironmentAfterFirstFrame(&window);
        window.resize(40, 40);
        window.show();
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(5000));
        QTRY_COMPARE(qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DIR"), variable == QLatin1String("MESA_SHADER_CACHE_DIR"));
        if (!variable.isEmpty())
            QCOMPARE(qEnvironmentVariable(variable.toLatin1()), value);
    }
};

QTEST_MAIN(GraphicsEnvironmentTest)
#include "GraphicsEnvironmentTest.moc"
