#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// Key-value store of integers and strings that survives restarts.
// The desktop build supplies a file-backed implementation; tests use the memory one.
class PreferenceStore {
public:
    virtual ~PreferenceStore();
    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int def) const = 0;
    virtual QString GetString(const QString& key, QString def) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, QString value) = 0;
    virtual void DeleteAll() = 0;
};

// In-memory store: the default until the platform sets its own, and the test double.
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int def) const override;
    QString GetString(const QString& key, QString def) const override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, QString value) override;
    void DeleteAll() override;

    // Number of Set calls so far (tests count writes with it).
    int writeCount = 0;

private:
    QHash<QString, QVariant> values_;
};
