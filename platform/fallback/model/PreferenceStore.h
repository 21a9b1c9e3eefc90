// Stand-in used only while the core library is not built yet; the core's own header wins when present.
#pragma once
#include <QString>

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int def) const = 0;
    virtual QString GetString(const QString& key, QString def) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, QString value) = 0;
    virtual void DeleteAll() = 0;
};
