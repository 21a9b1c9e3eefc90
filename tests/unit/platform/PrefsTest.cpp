#include "platform/IniPreferenceStore.h"
#include "PrefsPayload.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// What is on disk now, read the way the next start of the app reads it. The file is copied first,
// so QSettings' in-process cache of the store's own file cannot answer instead of the disk.
struct OnDisk {
    explicit OnDisk(const QString& file)
    {
        static int copies = 0;
        const QString copy = QDir(copiesDir.path()).filePath(QStringLiteral("copy%1.ini").arg(++copies));
        QFile::copy(file, copy);
        QSettings read(copy, QSettings::IniFormat);
        status = read.status();
        for (const QString& key : read.allKeys())
            values.insert(key, read.value(key));
    }
    QString operator[](const QString& key) const { return values.value(key).toString(); }

    static inline QTemporaryDir copiesDir;
    QSettings::Status status;
    QMap<QString, QVariant> values;
};

QString ReadText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

void WriteOldFile(const QString& file, const QMap<QString, QString>& values)
{
    QSettings old(file, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        old.setValue(it.key(), it.value());
    old.sync();
}

const QString kProfile = QStringLiteral("{\"name\":\"Player\",\"x\":\"a=b&c;d\"}");
const QString kLastGood = QStringLiteral("profile_last_good");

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
        store.SetString(QStringLiteral("profile"), kProfile);
        store.SetString(QStringLiteral("application_tomorrow"), QStringLiteral("12/31/2024 00:00:01"));
        store.SetString(QStringLiteral("empty"), QString());
    }
    // Closing the store put everything on disk.
    {
        IniPreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetInt(QStringLiteral("nightmode"), 0), 1);
        EXPECT_EQ(reopened.GetString(QStringLiteral("profile"), {}), kProfile);
        EXPECT_EQ(reopened.GetString(QStringLiteral("application_tomorrow"), {}), QStringLiteral("12/31/2024 00:00:01"));
        EXPECT_TRUE(reopened.HasKey(QStringLiteral("empty")));
        EXPECT_EQ(reopened.GetString(QStringLiteral("empty"), QStringLiteral("x")), QString());

        reopened.DeleteAll();
        EXPECT_FALSE(reopened.HasKey(QStringLiteral("profile")));
    }
    IniPreferenceStore afterClear(file);
    EXPECT_FALSE(afterClear.HasKey(QStringLiteral("nightmode")));
    EXPECT_EQ(afterClear.GetInt(QStringLiteral("nightmode"), 7), 7);
}

// The caller reads its own write back at once; the disk has it once the store is flushed.
TEST(IniPreferenceStore, WriteIsReadAtOnceAndOnDiskAfterFlush)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    IniPreferenceStore store(file);
    for (int i = 1; i <= 5; ++i) {
        store.SetInt(QStringLiteral("counter"), i);
        EXPECT_EQ(store.GetInt(QStringLiteral("counter"), 0), i);
        store.Flush();
        EXPECT_EQ(OnDisk(file)[QStringLiteral("counter")], QString::number(i));
    }
    EXPECT_TRUE(store.LastWriteOk());
}

TEST(IniPreferenceStore, BurstIsCoalescedAndEndsWithTheNewestOnDisk)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    IniPreferenceStore store(file);
    constexpr int kWrites = 200;
    for (int i = 1; i <= kWrites; ++i) {
        store.SetString(QStringLiteral("payload"), Payload(i));
        store.SetInt(QStringLiteral("counter"), i);
    }
    store.Flush();
    const OnDisk disk(file);
    EXPECT_EQ(disk[QStringLiteral("counter")], QString::number(kWrites));
    EXPECT_EQ(disk[QStringLiteral("payload")], Payload(kWrites));
    // 400 changes: one rewrite each would be 400; a burst is written as one (a slow machine may
    // split it at a pause).
    EXPECT_GE(store.RewritesSoFar().settings, 1);
    EXPECT_LT(store.RewritesSoFar().settings, 10);
}

// Only a change that matters reaches the disk.
TEST(IniPreferenceStore, SameValueAgainWritesNothing)
{
    QTemporaryDir dir;
    IniPreferenceStore store(dir.filePath(QStringLiteral("prefs.ini")));
    store.SetInt(QStringLiteral("mute"), 1);
    store.SetString(QStringLiteral("profile"), kProfile);
    store.Flush();
    const int before = store.RewritesSoFar().settings;
    store.SetInt(QStringLiteral("mute"), 1);
    store.SetString(QStringLiteral("mute"), QStringLiteral("1"));
    store.SetString(QStringLiteral("profile"), kProfile);
    store.Flush();
    EXPECT_EQ(store.RewritesSoFar().settings, before);
    store.SetInt(QStringLiteral("mute"), 0);
    store.Flush();
    EXPECT_EQ(store.RewritesSoFar().settings, before + 1);
}

TEST(IniPreferenceStore, NonNumberReadsAsDefault)
{
    QTemporaryDir dir;
    IniPreferenceStore store(dir.filePath(QStringLiteral("prefs.ini")));
    store.SetString(QStringLiteral("learn_instantly"), QStringLiteral("yes"));
    EXPECT_EQ(store.GetInt(QStringLiteral("learn_instantly"), 1), 1);
}

// The last good copy of the profile is as large as the profile: it has a file of its own, so a
// flag write does not rewrite it and saving it does not rewrite the settings.
TEST(IniPreferenceStore, LastGoodProfileLivesInAFileOfItsOwn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    const QString good = QStringLiteral("{\"name\":\"Good\"}");
    {
        IniPreferenceStore store(file);
        EXPECT_EQ(QFileInfo(store.LastGoodProfilePath()).absolutePath(), QFileInfo(file).absolutePath());
        store.SetString(QStringLiteral("profile"), kProfile);
        store.SetString(kLastGood, good);
        store.Flush();
        const OnDisk disk(file);
        EXPECT_EQ(disk[QStringLiteral("profile")], kProfile);
        EXPECT_FALSE(disk.values.contains(kLastGood));
        EXPECT_EQ(ReadText(store.LastGoodProfilePath()), good);
        const IniPreferenceStore::Rewrites first = store.RewritesSoFar();
        EXPECT_EQ(first.lastGoodProfile, 1);

        store.SetInt(QStringLiteral("nightmode"), 1);
        store.Flush();
        EXPECT_EQ(store.RewritesSoFar().lastGoodProfile, first.lastGoodProfile);
        EXPECT_EQ(store.RewritesSoFar().settings, first.settings + 1);

        store.SetString(kLastGood, kProfile);
        store.Flush();
        EXPECT_EQ(store.RewritesSoFar().lastGoodProfile, first.lastGoodProfile + 1);
        EXPECT_EQ(store.RewritesSoFar().settings, first.settings + 1);
    }
    {
        IniPreferenceStore reopened(file);
        EXPECT_TRUE(reopened.HasKey(kLastGood));
        EXPECT_EQ(reopened.GetString(kLastGood, {}), kProfile);
        EXPECT_EQ(reopened.GetInt(QStringLiteral("nightmode"), 0), 1);
        reopened.DeleteAll();
        reopened.Flush();
        EXPECT_FALSE(QFile::exists(reopened.LastGoodProfilePath()));
    }
    IniPreferenceStore cleared(file);
    EXPECT_FALSE(cleared.HasKey(kLastGood));
}

// A prefs.ini of an earlier version holds the copy itself: it is read, and moved to its own file.
// That copy is the newest even when a side file is already there (a kill mid-move, or the earlier
// version run again), so it wins.
TEST(IniPreferenceStore, LastGoodProfileMovesOutOfAnOldFile)
{
    const QString oldCopy = QStringLiteral("{\"name\":\"Old good\"}");
    for (const bool sideFileThere : {false, true}) {
        SCOPED_TRACE(sideFileThere ? "side file there" : "no side file");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("prefs.ini"));
        WriteOldFile(file, {{QStringLiteral("profile"), kProfile}, {kLastGood, oldCopy}, {QStringLiteral("mute"), QStringLiteral("0")}});
        const QString sidePath = IniPreferenceStore::LastGoodProfilePathFor(file);
        if (sideFileThere) {
            QFile stale(sidePath);
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write("{\"name\":\"Older\"}");
        }
        {
            IniPreferenceStore store(file);
            EXPECT_EQ(store.GetString(kLastGood, {}), oldCopy);
            store.Flush();
            const OnDisk disk(file);
            EXPECT_FALSE(disk.values.contains(kLastGood));
            EXPECT_EQ(disk[QStringLiteral("profile")], kProfile);
            EXPECT_EQ(disk[QStringLiteral("mute")], QStringLiteral("0"));
            EXPECT_EQ(ReadText(sidePath), oldCopy);
        }
        IniPreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetString(kLastGood, {}), oldCopy);
        EXPECT_EQ(reopened.GetString(QStringLiteral("profile"), {}), kProfile);
    }
}

// A writer killed while it took QSettings' lock leaves an empty lock file, which QLockFile takes
// for live for 30 s: the store still loads the old file, and its writes are not held up by it.
TEST(IniPreferenceStore, OwnerlessLockOfAKilledWriterIsCleared)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    WriteOldFile(file, {{QStringLiteral("profile"), kProfile}});
    QFile lock(file + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    IniPreferenceStore store(file);
    EXPECT_EQ(store.GetString(QStringLiteral("profile"), {}), kProfile);
    QLockFile probe(file + QStringLiteral(".lock"));
    EXPECT_TRUE(probe.tryLock(0));
}

// A clean quit puts the last writes on disk without an explicit flush: when the application quits,
// and when the store is closed.
TEST(IniPreferenceStore, CleanQuitPutsTheLastWritesOnDisk)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    {
        IniPreferenceStore store(file);
        store.SetInt(QStringLiteral("counter"), 1);
        store.Flush();
        store.SetInt(QStringLiteral("counter"), 2);
        store.SetString(kLastGood, kProfile);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        EXPECT_EQ(OnDisk(file)[QStringLiteral("counter")], QStringLiteral("2"));
        EXPECT_EQ(ReadText(store.LastGoodProfilePath()), kProfile);
        store.SetInt(QStringLiteral("counter"), 3);
    }
    EXPECT_EQ(OnDisk(file)[QStringLiteral("counter")], QStringLiteral("3"));
    IniPreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt(QStringLiteral("counter"), 0), 3);
    EXPECT_EQ(reopened.GetString(kLastGood, {}), kProfile);
}

// A folder that cannot be written: the failure is reported, a flush still returns, and the values
// stay readable for this run.
TEST(IniPreferenceStore, FailedWriteIsReportedAndKeepsTheValues)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniPreferenceStore store(dir.filePath(QStringLiteral("blocker/prefs.ini")));
    store.SetInt(QStringLiteral("nightmode"), 1);
    store.SetString(kLastGood, kProfile);
    store.Flush();
    EXPECT_FALSE(store.LastWriteOk());
    EXPECT_EQ(store.GetInt(QStringLiteral("nightmode"), 0), 1);
    EXPECT_EQ(store.GetString(kLastGood, {}), kProfile);
}

// A writer killed at random moments, in the middle of a burst of writes or of a flush, never
// leaves a file that loses a flushed value or holds a torn or mixed one: after each kill the file
// parses, holds a state the writer had at one moment, at or past the last flush and at most one
// burst beyond it, and the last good copy beside it is whole and no older than that state.
TEST(IniPreferenceStore, KilledWriterKeepsOldOrNewValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    const QString side = IniPreferenceStore::LastGoodProfilePathFor(file);
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/platform_prefs_writer"), {file});
        ASSERT_TRUE(child.waitForStarted(5000));
        int acknowledged = lastSeen;
        // Let it get going (its first flush acknowledged, however slowly a busy machine starts
        // it), then kill it at a random moment.
        QElapsedTimer started;
        started.start();
        while (child.bytesAvailable() == 0 && started.elapsed() < 10000)
            child.waitForReadyRead(50);
        ASSERT_GT(child.bytesAvailable(), 0);
        SpinFor(int(QRandomGenerator::global()->bounded(100)));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(5000);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                acknowledged = std::max(acknowledged, line.toInt());

        const OnDisk disk(file);
        ASSERT_EQ(disk.status, QSettings::NoError);
        const int counter = disk[QStringLiteral("counter")].toInt();
        EXPECT_GE(counter, acknowledged) << "a flushed value was lost";
        EXPECT_LE(counter, acknowledged + kMaxBurst);
        // payload is written before counter within a step.
        const QString payload = disk[QStringLiteral("payload")];
        EXPECT_TRUE(payload == Payload(counter) || payload == Payload(counter + 1)) << "counter " << counter;
        const QString copy = ReadText(side);
        const int copyNumber = copy.mid(1, copy.indexOf(u':') - 1).toInt();
        EXPECT_EQ(copy, Payload(copyNumber));
        EXPECT_GE(copyNumber, counter);
        EXPECT_LE(copyNumber, acknowledged + kMaxBurst);
        EXPECT_GE(counter, lastSeen);
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0);
}

namespace {
// The store reading a copy of file beside QSettings reading another copy.
void ExpectReadAsQSettingsReads(const QString& file, const QStringList& keys, const char* name)
{
    const OnDisk qsettings(file);
    const QString copy = QDir(OnDisk::copiesDir.path()).filePath(QStringLiteral("store-copy.ini"));
    QFile::remove(copy);
    QFile::copy(file, copy);
    const IniPreferenceStore store(copy);
    for (const QString& key : keys) {
        EXPECT_EQ(store.HasKey(key), qsettings.values.contains(key)) << name << " key " << key.toStdString();
        EXPECT_EQ(store.GetString(key, QStringLiteral("<none>")).toStdString(),
                  qsettings.values.value(key, QStringLiteral("<none>")).toString().toStdString())
            << name << " key " << key.toStdString();
    }
}
} // namespace

// Hand-written files of every shape: the plain ones the store writes and ones only QSettings
// reads (lists, comments, other sections, numeric escapes, special values).
TEST(IniPreferenceStore, ReadsEveryFileAsQSettingsDoes)
{
    struct Case {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"plain values", "[General]\nk=plain\nn=42\ne=\n"},
        {"no section line", "k=plain\n"},
        {"quoted with separators", "[General]\nk=\"{\\\"a\\\":1,\\\"b\\\":\\\"x;y=z\\\"}\"\n"},
        {"escapes", "[General]\nk=a\\tb\\nc\\\\d\\\"e\\a\\b\\f\\r\\v\n"},
        {"utf-8", "[General]\nk=\xd0\xba\xd0\xbe\xd1\x82 \xe7\x8c\xab\n"},
        {"CRLF lines", "[General]\r\nk=plain\r\nn=1\r\n"},
        {"blank lines", "\n\n[General]\n\nk=v\n\n"},
        {"later key wins", "[General]\nk=first\nk=second\n"},
        {"a list", "[General]\nk=a, b\n"},
        {"spaces around", "[General]\nk = v \n"},
        {"comment after the value", "[General]\nk=v ;note\n"},
        {"comment line", "; note\n[General]\nk=v\n"},
        {"another section", "[General]\nk=v\n[Other]\nk=w\n"},
        {"lower-case general", "[general]\nk=v\n"},
        {"special value", "[General]\nk=@Invalid()\nat=@@x\n"},
        {"hex escape", "[General]\nk=a\\x41b\n"},
        {"octal escape", "[General]\nk=a\\101\n"},
        {"line continuation", "[General]\nk=a\\\nb\n"},
        {"quote left open", "[General]\nk=\"abc\n"},
        {"text after the quotes", "[General]\nk=\"abc\"def\n"},
        {"escaped key", "[General]\nk%20x=v\nk=v\n"},
        {"byte order mark", "\xef\xbb\xbf[General]\nk=v\n"},
        {"damaged utf-8", "[General]\nk=a\xff\xfe b\n"},
        {"no equals sign", "[General]\nk\nj=v\n"},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.ini"));
    for (const Case& c : cases) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        ExpectReadAsQSettingsReads(file, {"k", "n", "e", "j", "at", "k x", "Other/k"}, c.name);
    }
}

// Strings of the characters that need care, written by QSettings, read back whole by the store:
// once without the characters QSettings writes as numeric escapes or special values (the whole
// file then has the plain shape), once with them.
TEST(IniPreferenceStore, ReadsBackEveryStringQSettingsWrote)
{
    const QStringList plain = {"a", "Z", "0", "7", "f", " ", "\t", "\"", "\\", ",", ";", "=", "\n", "\r", "%", "[",
                               "]", QString::fromUtf8("é"), QString::fromUtf8("ж"), QString::fromUtf8("漢"),
                               QString::fromUtf8("\xF0\x9F\x98\x80"), "{\"i\":1,\"d\":0}"};
    const QStringList special = plain + QStringList{"@", QString(QChar(0)), QString(QChar(1)), QString(QChar(0x1f))};
    QRandomGenerator random(20261230);
    QTemporaryDir dir;
    for (const QStringList* pieces : {&plain, &special}) {
        const QString file = dir.filePath(QStringLiteral("prefs%1.ini").arg(pieces->size()));
        QMap<QString, QString> written;
        {
            QSettings out(file, QSettings::IniFormat);
            for (int k = 0; k < 300; ++k) {
                QString value;
                const int length = random.bounded(12);
                for (int n = 0; n < length; ++n)
                    value += pieces->at(random.bounded(int(pieces->size())));
                const QString key = QStringLiteral("key_%1").arg(k);
                out.setValue(key, value);
                written.insert(key, value);
            }
            out.sync();
        }
        const QString copy = file + QStringLiteral(".copy");
        QFile::copy(file, copy);
        if (pieces == &plain) {
            const auto read = IniPreferenceStore::ReadPlainFile(copy);
            ASSERT_TRUE(read.has_value()) << "the store's own plain file is left to QSettings";
            EXPECT_EQ(read->size(), written.size());
        }
        const IniPreferenceStore store(copy);
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            EXPECT_EQ(store.GetString(it.key(), QStringLiteral("<none>")).toStdString(), it.value().toStdString())
                << it.key().toStdString() << " of " << pieces->size() << " pieces";
    }
}
