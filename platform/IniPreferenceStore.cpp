#include "platform/IniPreferenceStore.h"
#include "platform/AppPaths.h"

#include <QDebug>
#include <QLockFile>

// QSettings commits through QSaveFile (temporary file, fsync, rename) as long as atomic sync is
// required, which is the default; it is set explicitly so a fallback to in-place writing never
// happens. Keys are stored verbatim under the General group.

IniPreferenceStore::IniPreferenceStore()
    : IniPreferenceStore(AppPaths::DataFile(QStringLiteral("prefs.ini")))
{
}

namespace {

// QSettings writes under "<file>.lock". A process killed while it was writing that lock leaves
// an empty one, which QLockFile only takes for stale after 30 s: every save would block the
// interface thread until then. A lock that names no owner is removed before the store opens;
// one held by a live process is left alone.
void RemoveOwnerlessLock(const QString& filePath)
{
    QLockFile lock(filePath + QStringLiteral(".lock"));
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

} // namespace

IniPreferenceStore::IniPreferenceStore(const QString& filePath)
    : path_(filePath), settings_((RemoveOwnerlessLock(filePath), std::make_unique<QSettings>(filePath, QSettings::IniFormat)))
{
    settings_->setAtomicSyncRequired(true);
    if (settings_->status() != QSettings::NoError)
        qWarning() << "preference store: could not read" << filePath << "- starting empty";
}

IniPreferenceStore::~IniPreferenceStore() = default;

bool IniPreferenceStore::HasKey(const QString& key) const
{
    return settings_->contains(key);
}

int IniPreferenceStore::GetInt(const QString& key, int def) const
{
    const QVariant v = settings_->value(key);
    if (!v.isValid())
        return def;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : def;
}

QString IniPreferenceStore::GetString(const QString& key, QString def) const
{
    const QVariant v = settings_->value(key);
    return v.isValid() ? v.toString() : def;
}

void IniPreferenceStore::SetInt(const QString& key, int value)
{
    settings_->setValue(key, QString::number(value));
    Commit();
}

void IniPreferenceStore::SetString(const QString& key, QString value)
{
    settings_->setValue(key, value);
    Commit();
}

void IniPreferenceStore::DeleteAll()
{
    settings_->clear();
    Commit();
}

void IniPreferenceStore::Commit()
{
    settings_->sync();
    lastWriteOk_ = settings_->status() == QSettings::NoError;
    if (!lastWriteOk_)
        qWarning() << "preference store: write to" << path_ << "failed";
}
