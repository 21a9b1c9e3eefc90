#pragma once
#include "model/PreferenceStore.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QObject;

// The preference store on disk: an INI file. Reads and writes work on the copy in memory, so a
// write is seen by the next read at once; a writer thread of the store's own then puts the newest
// state on disk, written whole to a temporary file and renamed over the old one, so a crash
// mid-write leaves the previous file intact. Changes made close together are written as one.
// The last good copy of the profile, as large as the profile itself, lives in a file of its own
// beside the INI file and is rewritten only when it changes. The store is flushed when it is
// destroyed and when the application quits. Called from one thread, the interface thread.
class IniPreferenceStore : public PreferenceStore {
public:
    // Default file: prefs.ini in the app data folder.
    IniPreferenceStore();
    explicit IniPreferenceStore(const QString& filePath);
    ~IniPreferenceStore() override;

    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int def) const override;
    QString GetString(const QString& key, QString def) const override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, QString value) override;
    void DeleteAll() override;

    // Returns once every change made so far is on disk, or its write failed.
    void Flush();

    QString FilePath() const { return path_; }
    // The file that holds the last good copy of the profile, beside the settings file.
    QString LastGoodProfilePath() const;
    static QString LastGoodProfilePathFor(const QString& filePath);
    // False when the latest write could not be committed (full disk, read-only folder); logged
    // too. Writes are committed in the background: Flush() first to know about the latest one.
    bool LastWriteOk() const;

    // Files written so far by this store (each a whole rewrite with its own sync), for tests and
    // benchmarks.
    struct Rewrites {
        int settings = 0;
        int lastGoodProfile = 0;
    };
    Rewrites RewritesSoFar() const;

    // The values of a settings file of the plain shape this store writes, read without QSettings;
    // nullopt when the file has any other shape (QSettings then reads it). A missing file is empty.
    static std::optional<QMap<QString, QVariant>> ReadPlainFile(const QString& path);

private:
    class Writer;
    void Set(const QString& key, const QString& value);
    void Changed();

    QString path_;
    QMap<QString, QVariant> values_;
    // Counts the states handed to the writer.
    quint64 generation_ = 0;
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<QObject> quitWatch_;
};
