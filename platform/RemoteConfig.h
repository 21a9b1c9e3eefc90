#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <mutex>

// Checks, off the interface thread, that what the platform services need on this device is there.
class ServicesDependencyCheck {
public:
    enum class Status { Available, DataFolderNotWritable };
    static QString StatusName(Status status);

    // The callback runs on a worker thread. folder: the folder to check (default: the data folder).
    static void CheckAndFix(std::function<void(Status)> callback, const QString& folder = {});
};

// Remote configuration, served on the desktop from a setting (game_voice in settings.ini or
// WORDS_GAME_VOICE). Values read empty until a fetch has been activated.
class RemoteConfig {
public:
    struct FetchResult {
        bool completed = false;
        bool cancelled = false;
        bool failed = false;
    };
    enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled };
    struct FetchInfo {
        FetchStatus status = FetchStatus::NoFetchYet;
        FailureReason reason = FailureReason::None;
        QDateTime fetchTime;
        QDateTime throttledEndTime;
    };
    using Source = std::function<QHash<QString, QString>()>;

    // source: produces the values of one fetch; by default the app settings.
    explicit RemoteConfig(Source source = {});

    // Fetches on a worker thread and calls back there. A fetch younger than cacheExpiry is reused.
    void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(FetchResult)> callback);
    // Makes the last fetched values current; false when there was nothing new to activate.
    bool Activate();
    QString GetString(const QString& key) const;
    FetchInfo LastFetchInfo() const;

private:
    Source source_;
    mutable std::mutex mutex_;
    QHash<QString, QString> fetched_;
    QHash<QString, QString> active_;
    bool fetchedPending_ = false;
    FetchInfo info_;
};
