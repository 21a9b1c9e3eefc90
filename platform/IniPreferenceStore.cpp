#include "platform/IniPreferenceStore.h"
#include "platform/AppPaths.h"

#include "model/Player.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Keys are stored verbatim under the INI file's General group, except the last good copy of the
// profile, which has a file of its own. QSettings commits the INI file through QSaveFile
// (temporary file, fdatasync, rename) as long as atomic sync is required, which is the default;
// it is set explicitly so a fallback to in-place writing never happens.

namespace {

// Time the writer waits after the first change of a burst for the rest of it.
constexpr std::chrono::milliseconds kCoalesce(10);

const QString& LastGoodKey() { return PrefKeys::ProfileLastGood; }

// QSettings writes under "<file>.lock". A process killed while it was writing that lock leaves
// an empty one, which QLockFile only takes for stale after 30 s: every save would block the
// writer until then. A lock that names no owner is removed before the store opens; one held by a
// live process is left alone.
void RemoveOwnerlessLock(const QString& filePath)
{
    const QString lockPath = filePath + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return; // the usual case; taking the lock to find out would cost a sync
    QLockFile lock(lockPath);
    if (lock.tryLock(0)) {
        lock.unlock();
        return;
    }
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        qWarning() << "preference store: removing a damaged lock file beside" << filePath;
        lock.removeStaleLockFile();
    }
}

// Settings files of the plain shape this store writes are read without QSettings: lines
// "key=value" under [General], keys of letters, digits, '_', '-' and '.', values strings, quoted
// when they hold ',', ';' or '=', with the one-letter escapes. QSettings decodes such a value piece
// by piece between escapes, and a profile holds an escaped quote every few characters. Anything
// else (other sections, string lists, '@' values, numeric escapes, line continuations, damaged
// UTF-8) is left to QSettings.

// One value as QSettings reads it; nullopt when it is not of the plain shape.
std::optional<QString> UnescapedIniValue(QByteArrayView v)
{
    if (v.isEmpty())
        return QStringLiteral("");
    if (v.front() == '@')
        return std::nullopt;
    const bool quoted = v.front() == '"';
    if (quoted) {
        if (v.size() < 2 || v.back() != '"')
            return std::nullopt;
        v = v.sliced(1, v.size() - 2);
    } else if (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t') {
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(v.size());
    const char* s = v.data();
    const char* end = s + v.size();
    while (s < end) {
        const char* run = s;
        while (s < end && *s != '\\' && *s != '"' && (quoted || (*s != ',' && *s != ';')))
            ++s;
        out.append(run, s - run);
        if (s == end)
            break;
        if (*s != '\\' || ++s == end)
            return std::nullopt;
        switch (*s++) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: return std::nullopt;
        }
    }
    if (!QUtf8StringView(out).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(out);
}

} // namespace

std::optional<QMap<QString, QVariant>> IniPreferenceStore::ReadPlainFile(const QString& path)
{
    QMap<QString, QVariant> values;
    QFile file(path);
    if (!file.exists())
        return values;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    // A backslash that escapes nothing at the end of a line joins the next line to it.
    auto endsInContinuation = [](QByteArrayView line) {
        qsizetype backslashes = 0;
        while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\')
            ++backslashes;
        return backslashes % 2 == 1;
    };
    auto plainKeyChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
            || c == '.';
    };
    for (QByteArrayView rest(data); !rest.isEmpty();) {
        const qsizetype eol = rest.indexOf('\n');
        QByteArrayView line = eol < 0 ? rest : rest.first(eol);
        rest = eol < 0 ? QByteArrayView() : rest.sliced(eol + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line == "[General]")
            continue;
        if (line.contains('\r') || endsInContinuation(line))
            return std::nullopt;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            return std::nullopt;
        for (const char c : line.first(eq))
            if (!plainKeyChar(c))
                return std::nullopt;
        const auto value = UnescapedIniValue(line.sliced(eq + 1));
        if (!value)
            return std::nullopt;
        values.insert(QString::fromLatin1(line.first(eq)), *value);
    }
    return values;
}

namespace {

std::optional<QString> ReadLastGood(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Puts states of the store on disk, newest first: a state handed over while an older one is
// being written replaces any other still waiting. Owns its QSettings, made and used on its thread
// only (the interface thread never touches the file after the first read).
class IniPreferenceStore::Writer {
public:
    Writer(QString path, std::optional<QString> lastGoodOnDisk)
        : path_(std::move(path))
        , lastGoodPath_(IniPreferenceStore::LastGoodProfilePathFor(path_))
        , lastGoodOnDisk_(std::move(lastGoodOnDisk))
    {
        thread_ = std::thread([this] { Run(); });
    }

    ~Writer()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Submit(const QMap<QString, QVariant>& state, quint64 generation)
    {
        {
            std::lock_guard lock(mutex_);
            pending_ = state;
            pendingGeneration_ = generation;
            hasPending_ = true;
        }
        wake_.notify_all();
    }

    void WaitFor(quint64 generation)
    {
        std::unique_lock lock(mutex_);
        flushUpTo_ = std::max(flushUpTo_, generation);
        wake_.notify_all();
        done_.wait(lock, [&] { return written_ >= generation; });
    }

    bool ok() const { return ok_; }
    Rewrites rewrites() const { return {settingsRewrites_, lastGoodRewrites_}; }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return hasPending_ || stop_; });
            if (!hasPending_)
                return;
            wake_.wait_for(lock, kCoalesce, [&] { return stop_ || flushUpTo_ >= pendingGeneration_; });
            QMap<QString, QVariant> state = std::move(pending_);
            pending_ = {};
            const quint64 generation = pendingGeneration_;
            hasPending_ = false;
            lock.unlock();
            const bool ok = Write(std::move(state));
            lock.lock();
            ok_ = ok;
            written_ = generation;
            done_.notify_all();
        }
    }

    // The last good copy first, then the rest: after a kill between the two the copy is never
    // older than the profile beside it.
    bool Write(QMap<QString, QVariant> state)
    {
        std::optional<QString> lastGood;
        if (state.contains(LastGoodKey()))
            lastGood = state.take(LastGoodKey()).toString();
        const bool lastGoodOk = WriteLastGood(lastGood);
        return WriteSettings(state) && lastGoodOk;
    }

    bool WriteLastGood(const std::optional<QString>& text)
    {
        if (lastGoodKnown_ && text == lastGoodOnDisk_)
            return true;
        bool ok = true;
        if (text) {
            QSaveFile file(lastGoodPath_);
            ok = file.open(QIODevice::WriteOnly) && file.write(text->toUtf8()) >= 0 && file.commit();
            ++lastGoodRewrites_;
        } else if (QFile::exists(lastGoodPath_)) {
            ok = QFile::remove(lastGoodPath_);
        }
        lastGoodKnown_ = ok;
        if (ok)
            lastGoodOnDisk_ = text;
        else
            qWarning() << "preference store: write to" << lastGoodPath_ << "failed";
        return ok;
    }

    bool WriteSettings(const QMap<QString, QVariant>& state)
    {
        if (!settings_) {
            settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
            settings_->setAtomicSyncRequired(true);
        }
        bool changed = false;
        for (const QString& key : settings_->allKeys()) {
            if (!state.contains(key)) {
                settings_->remove(key);
                changed = true;
            }
        }
        for (auto it = state.cbegin(); it != state.cend(); ++it) {
            if (settings_->value(it.key()) != it.value()) {
                settings_->setValue(it.key(), it.value());
                changed = true;
            }
        }
        if (!changed)
            return true;
        settings_->sync();
        ++settingsRewrites_;
        // The change was committed here; the update QSettings posted to its own thread, which
        // runs no event loop, would only pile up.
        QCoreApplication::removePostedEvents(settings_.get(), QEvent::UpdateRequest);
        if (settings_->status() == QSettings::NoError)
            return true;
        qWarning() << "preference store: write to" << path_ << "failed";
        // Read the file afresh next time, so the next state is compared with what is on disk.
        settings_.reset();
        return false;
    }

    const QString path_;
    const QString lastGoodPath_;
    std::unique_ptr<QSettings> settings_;
    std::optional<QString> lastGoodOnDisk_;
    bool lastGoodKnown_ = true;
    std::atomic<int> settingsRewrites_{0};
    std::atomic<int> lastGoodRewrites_{0};

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    QMap<QString, QVariant> pending_;
    quint64 pendingGeneration_ = 0;
    bool hasPending_ = false;
    quint64 flushUpTo_ = 0;
    quint64 written_ = 0;
    bool stop_ = false;
    std::atomic<bool> ok_{true};
    std::thread thread_;
};

IniPreferenceStore::IniPreferenceStore()
    : IniPreferenceStore(AppPaths::DataFile(QStringLiteral("prefs.ini")))
{
}

IniPreferenceStore::IniPreferenceStore(const QString& filePath) : path_(filePath)
{
    RemoveOwnerlessLock(path_);
    bool migrate = false;
    if (auto plain = ReadPlainFile(path_)) {
        values_ = std::move(*plain);
    } else {
        QSettings file(path_, QSettings::IniFormat);
        if (file.status() != QSettings::NoError)
            qWarning() << "preference store: could not read" << path_ << "- starting empty";
        for (const QString& key : file.allKeys())
            values_.insert(key, file.value(key));
    }
    migrate = values_.contains(LastGoodKey());
    // A copy still inside the INI file was written by an earlier version, or stands beside a
    // side file of the same text after a kill mid-move: either way it is the newest, and moves.
    const std::optional<QString> lastGood = ReadLastGood(IniPreferenceStore::LastGoodProfilePathFor(path_));
    if (lastGood && !migrate)
        values_.insert(LastGoodKey(), *lastGood);
    writer_ = std::make_unique<Writer>(path_, lastGood);
    if (migrate)
        Changed();

    if (auto* app = QCoreApplication::instance()) {
        quitWatch_ = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, quitWatch_.get(), [this] { Flush(); });
    }
}

IniPreferenceStore::~IniPreferenceStore()
{
    quitWatch_.reset();
    Flush();
    writer_.reset();
}

bool IniPreferenceStore::HasKey(const QString& key) const
{
    return values_.contains(key);
}

int IniPreferenceStore::GetInt(const QString& key, int def) const
{
    const QVariant v = values_.value(key);
    if (!v.isValid())
        return def;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : def;
}

QString IniPreferenceStore::GetString(const QString& key, QString def) const
{
    const auto it = values_.constFind(key);
    return it != values_.cend() ? it->toString() : def;
}

void IniPreferenceStore::SetInt(const QString& key, int value)
{
    Set(key, QString::number(value));
}

void IniPreferenceStore::SetString(const QString& key, QString value)
{
    Set(key, value);
}

void IniPreferenceStore::Set(const QString& key, const QString& value)
{
    const QVariant v(value);
    const auto it = values_.constFind(key);
    if (it != values_.cend() && *it == v)
        return;
    values_.insert(key, v);
    Changed();
}

void IniPreferenceStore::DeleteAll()
{
    values_.clear();
    Changed();
}

void IniPreferenceStore::Changed()
{
    writer_->Submit(values_, ++generation_);
}

void IniPreferenceStore::Flush()
{
    writer_->WaitFor(generation_);
}

QString IniPreferenceStore::LastGoodProfilePath() const
{
    return LastGoodProfilePathFor(path_);
}

QString IniPreferenceStore::LastGoodProfilePathFor(const QString& filePath)
{
    const QFileInfo info(filePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".profile_last_good.json"));
}

bool IniPreferenceStore::LastWriteOk() const
{
    return writer_->ok();
}

IniPreferenceStore::Rewrites IniPreferenceStore::RewritesSoFar() const
{
    return writer_->rewrites();
}
