#pragma once
#include "model/PreferenceStore.h"

#include <QSettings>
#include <QString>
#include <memory>

// The preference store on disk: an INI file written whole to a temporary file and renamed over the
// old one after every change, so a crash mid-write leaves the previous file intact.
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

    QString FilePath() const { return path_; }
    // False once a write could not be committed (full disk, read-only folder); logged too.
    bool LastWriteOk() const { return lastWriteOk_; }

private:
    void Commit();

    QString path_;
    std::unique_ptr<QSettings> settings_;
    bool lastWriteOk_ = true;
};
