#include "platform/IniPreferenceStore.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <gtest/gtest.h>

#include <csignal>

namespace {
QString Payload(int n)
{
    return QStringLiteral("v%1:").arg(n) + QString(20000, QChar(u'a' + n % 26)) + QStringLiteral(":%1").arg(n);
}
} // namespace

TEST(IniPreferenceStore, ValuesSurviveReopenAndClearAll)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    {
        IniPreferenceStore store(file);
        EXPECT_FALSE(store.HasKey(QStringLiteral("profile")));
        EXPECT_EQ(store.GetInt(QStringLiteral("nightmode"), 0), 0);
        EXPECT_EQ(store.GetString(QStringLiteral("profile"), QStringLiteral("fallback")), QStringLiteral("fallback"));
        store.SetInt(QStringLiteral("nightmode"), 1);
        store.SetString(QStringLiteral("profile"), QStringLiteral("{\"name\":\"Player\",\"x\":\"a=b&c;d\"}"));
        store.SetString(QStringLiteral("application_tomorrow"), QStringLiteral("12/31/2024 00:00:01"));
        store.SetString(QStringLiteral("empty"), QString());
    }
    // Written at once: a second store on the same file sees everything without the first closing.
    IniPreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt(QStringLiteral("nightmode"), 0), 1);
    EXPECT_EQ(reopened.GetString(QStringLiteral("profile"), {}), QStringLiteral("{\"name\":\"Player\",\"x\":\"a=b&c;d\"}"));
    EXPECT_EQ(reopened.GetString(QStringLiteral("application_tomorrow"), {}), QStringLiteral("12/31/2024 00:00:01"));
    EXPECT_TRUE(reopened.HasKey(QStringLiteral("empty")));
    EXPECT_EQ(reopened.GetString(QStringLiteral("empty"), QStringLiteral("x")), QString());

    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey(QStringLiteral("profile")));
    IniPreferenceStore afterClear(file);
    EXPECT_FALSE(afterClear.HasKey(QStringLiteral("nightmode")));
    EXPECT_EQ(afterClear.GetInt(QStringLiteral("nightmode"), 7), 7);
}

TEST(IniPreferenceStore, WriteIsVisibleToAnotherReaderImmediately)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    IniPreferenceStore store(file);
    for (int i = 1; i <= 5; ++i) {
        store.SetInt(QStringLiteral("counter"), i);
        QSettings reader(file, QSettings::IniFormat);
        EXPECT_EQ(reader.value(QStringLiteral("counter")).toInt(), i);
    }
}

TEST(IniPreferenceStore, NonNumberReadsAsDefault)
{
    QTemporaryDir dir;
    IniPreferenceStore store(dir.filePath(QStringLiteral("prefs.ini")));
    store.SetString(QStringLiteral("learn_instantly"), QStringLiteral("yes"));
    EXPECT_EQ(store.GetInt(QStringLiteral("learn_instantly"), 1), 1);
}

// A writer killed at random moments never leaves a file that loses the previous value or holds a
// torn one: after each kill the file parses and holds the last acknowledged value or the next one.
TEST(IniPreferenceStore, KilledWriterKeepsOldOrNewValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/platform_prefs_writer"), {file});
        ASSERT_TRUE(child.waitForStarted(5000));
        int acknowledged = lastSeen;
        // Let it get going (its first write acknowledged, however slowly a busy machine starts
        // it), then kill it at a random moment.
        QElapsedTimer started;
        started.start();
        while (child.bytesAvailable() == 0 && started.elapsed() < 10000)
            child.waitForReadyRead(50);
        ASSERT_GT(child.bytesAvailable(), 0) << "round " << round;
        const int wait = int(QRandomGenerator::global()->bounded(60));
        SpinFor(wait);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(5000);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                acknowledged = std::max(acknowledged, line.toInt());

        QSettings reader(file, QSettings::IniFormat);
        ASSERT_EQ(reader.status(), QSettings::NoError) << "round " << round;
        const int counter = reader.value(QStringLiteral("counter"), 0).toInt();
        const QString payload = reader.value(QStringLiteral("payload")).toString();
        // counter is written after payload, so the payload is the counter's value or one ahead.
        EXPECT_TRUE(counter == acknowledged || counter == acknowledged + 1)
            << "round " << round << ": counter " << counter << " acknowledged " << acknowledged;
        if (counter > 0) {
            EXPECT_TRUE(payload == Payload(counter) || payload == Payload(counter + 1)) << "round " << round;
        }
        EXPECT_GE(counter, lastSeen);
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0);
    QSettings finalRead(file, QSettings::IniFormat);
    EXPECT_EQ(finalRead.status(), QSettings::NoError);
}
