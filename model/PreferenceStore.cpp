/*
 * Keeps preferences in a hash of typed variants for the life of the object, and answers a read
 * with the caller's default when the key is absent or was stored as the other kind.
 */
#include "PreferenceStore.h"

PreferenceStore::~PreferenceStore() = default;

bool MemoryPreferenceStore::HasKey(const QString& key) const { return values_.contains(key); }

int MemoryPreferenceStore::GetInt(const QString& key, int def) const
{
    auto it = values_.constFind(key);
    if (it == values_.constEnd() || it->typeId() != QMetaType::Int)
        return def;
    return it->toInt();
}

QString MemoryPreferenceStore::GetString(const QString& key, QString def) const
{
    auto it = values_.constFind(key);
    if (it == values_.constEnd() || it->typeId() != QMetaType::QString)
        return def;
    return it->toString();
}

void MemoryPreferenceStore::SetInt(const QString& key, int value)
{
    values_.insert(key, value);
    ++writeCount;
}

void MemoryPreferenceStore::SetString(const QString& key, QString value)
{
    values_.insert(key, std::move(value));
    ++writeCount;
}

// Leaves writeCount as it is, since that counts Set calls.
void MemoryPreferenceStore::DeleteAll() { values_.clear(); }
