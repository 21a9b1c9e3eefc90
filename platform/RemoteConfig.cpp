/*
 * Runs a write test of a folder and a fetch of key-value settings on the global thread pool,
 * calling back from the worker. Fetched values wait in fetched_ until Activate copies them to
 * active_, which GetString reads, so a fetch alone changes nothing for readers. One mutex guards
 * both sets and the fetch record. Source and callbacks run outside it, so they may call back into
 * the object.
 */
#include "platform/RemoteConfig.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"

#include <QDir>
#include <QTemporaryFile>
#include <QThreadPool>

QString ServicesDependencyCheck::StatusName(Status status)
{
    switch (status) {
    case Status::Available: return QStringLiteral("Available");
    case Status::DataFolderNotWritable: return QStringLiteral("DataFolderNotWritable");
    }
    return QStringLiteral("Unknown");
}

void ServicesDependencyCheck::CheckAndFix(std::function<void(Status)> callback, const QString& folder)
{
    const QString target = folder.isEmpty() ? AppPaths::DataFolder() : folder;
    QThreadPool::globalInstance()->start([callback = std::move(callback), target] {
        // Creates a missing folder. The result can be ignored because the probe fails without one.
        QDir().mkpath(target);
        QTemporaryFile probe(QDir(target).filePath(QStringLiteral("probe-XXXXXX")));
        // Really writes and flushes a byte, which also catches a full disk. QTemporaryFile removes
        // the probe at the end of the scope.
        const bool writable = probe.open() && probe.write("x", 1) == 1 && probe.flush();
        if (callback)
            callback(writable ? Status::Available : Status::DataFolderNotWritable);
    });
}

RemoteConfig::RemoteConfig(Source source) : source_(std::move(source))
{
    if (!source_) {
        source_ = [] {
            QHash<QString, QString> values;
            values.insert(QStringLiteral("game_voice"), AppSettings::GameVoice());
            return values;
        };
    }
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(FetchResult)> callback)
{
    {
        std::lock_guard lock(mutex_);
        const QDateTime now = QDateTime::currentDateTime();
        // With an expiry of 3600 s, a success 600 s old is reused. The callback still goes through
        // the pool, so callers get it on a worker either way.
        if (info_.status == FetchStatus::Success && info_.fetchTime.isValid()
            && info_.fetchTime.secsTo(now) < cacheExpiry.count()) {
            QThreadPool::globalInstance()->start([callback = std::move(callback)] {
                if (callback)
                    callback(FetchResult{true, false, false});
            });
            return;
        }
        // Pending is not Success, so a second call during a fetch starts its own.
        info_.status = FetchStatus::Pending;
        info_.reason = FailureReason::None;
    }
    // The task uses this object, which must outlive it.
    QThreadPool::globalInstance()->start([this, callback = std::move(callback)] {
        FetchResult result;
        try {
            QHash<QString, QString> values = source_();
            std::lock_guard lock(mutex_);
            fetched_ = std::move(values);
            fetchedPending_ = true;
            info_.status = FetchStatus::Success;
            info_.fetchTime = QDateTime::currentDateTime();
            result.completed = true;
        } catch (...) {
            // Unwinding has already released a lock taken in the try block, so locking again
            // cannot deadlock.
            std::lock_guard lock(mutex_);
            info_.status = FetchStatus::Failure;
            info_.reason = FailureReason::Error;
            result.failed = true;
        }
        if (callback)
            callback(result);
    });
}

bool RemoteConfig::Activate()
{
    std::lock_guard lock(mutex_);
    if (!fetchedPending_)
        return false;
    active_ = fetched_;
    fetchedPending_ = false;
    return true;
}

QString RemoteConfig::GetString(const QString& key) const
{
    std::lock_guard lock(mutex_);
    return active_.value(key);
}

RemoteConfig::FetchInfo RemoteConfig::LastFetchInfo() const
{
    std::lock_guard lock(mutex_);
    return info_;
}
