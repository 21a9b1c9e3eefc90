// Writes through the real preference store with a 10,000-word profile stored: for a flag write and
// for a profile save, the time the caller's thread spends in the call, and the time until the new
// value can be read from the file on disk (watched by re-reading the file, as another process
// would see it).
//   usage: bench_store [ROUNDS]

#include "Player.h"
#include "RecordsJson.h"
#include "platform/IniPreferenceStore.h"
#include "../LearnerWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Saves the profile and keeps its last good copy current, as the app does after a good save.
void SaveProfile()
{
    Player::SaveProfileDataOnLocal();
    PreferenceStore& store = Player::Store();
    store.SetString(PrefKeys::ProfileLastGood, store.GetString(PrefKeys::Profile, QString()));
}

bool FileHolds(const QString& path, const QByteArray& marker)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(marker);
}

struct Figures {
    std::vector<double> call, disk;
};

void Print(const char* what, Figures f)
{
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double callMax = *std::max_element(f.call.begin(), f.call.end());
    const double diskMax = *std::max_element(f.disk.begin(), f.disk.end());
    std::printf("%-14s interface thread: median %6.2f ms, max %6.2f ms   on disk: median %6.2f ms, max %6.2f ms\n",
                what, median(f.call), callMax, median(f.disk), diskMax);
}

// One timed write: `write` is the call on the caller's thread; done when `marker` is in the file.
void TimeWrite(Figures& f, const QString& path, const std::function<void()>& write, const QByteArray& marker)
{
    QElapsedTimer clock;
    clock.start();
    write();
    f.call.push_back(clock.nsecsElapsed() / 1e6);
    while (!FileHolds(path, marker)) {
        if (clock.elapsed() > 10000) {
            std::fprintf(stderr, "value never reached the disk\n");
            std::exit(1);
        }
        QThread::usleep(200);
    }
    f.disk.push_back(clock.nsecsElapsed() / 1e6);
    QThread::msleep(150); // the next write starts on a quiet store
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    IniPreferenceStore store(path);
    Player::SetStore(&store);
    Player::profile = Profile();
    FillLearnerWords(Player::profile, 10000);
    SaveProfile();
    QThread::msleep(300);
    std::printf("store %s: profile %lld chars\n", qPrintable(path),
                static_cast<long long>(store.GetString(PrefKeys::Profile, QString()).size()));

    Figures flag, profile;
    for (int i = 1; i <= rounds; ++i) {
        TimeWrite(flag, path, [i] { Player::SetLearnInstantly(100 + i); },
                  "learn_instantly=" + QByteArray::number(100 + i) + "\n");
        const QByteArray name = "Bench" + QByteArray::number(i) + "x";
        Player::profile.name = QString::fromLatin1(name);
        TimeWrite(profile, path, SaveProfile, name);
    }
    std::printf("goals: at most 2 ms on the interface thread, on disk within 100 ms\n");
    Print("flag write", flag);
    Print("profile save", profile);

    // The part of a profile save that is the JSON text alone, made the same way between pauses.
    std::vector<double> text;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QString json = RecordsJson::ProfileToText(Player::profile);
        text.push_back(clock.nsecsElapsed() / 1e6);
        if (json.isEmpty())
            return 1;
        QThread::msleep(150);
    }
    std::sort(text.begin(), text.end());
    std::printf("of which the profile's JSON text alone: median %6.2f ms\n", text[text.size() / 2]);
    return 0;
}
