#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// Built-in data files (vocabulary, translation tables, ...) read by relative path,
// such as "Vocabulary/en/en_vocabulary", below a root the app sets at start-up (none by default:
// nothing is read until then).
class BuiltInResources {
public:
    static void SetRoot(const QString& root);
    static QString Root();
    // Whole content of the resource, or none when the path is refused or unreadable.
    static std::optional<QByteArray> Read(const QString& path);
    // The same bytes, mapped from the file where it can be (pages are read as they are used and
    // stay shared with the page cache), else read; nullptr when the path is refused or unreadable.
    static std::shared_ptr<const QByteArray> Map(const QString& path);
    // Absolute file name of the resource; "" for a refused path or while no root is set.
    static QString FilePath(const QString& path);
    // A relative path without "..", empty segments or a drive/absolute start.
    static bool IsSafePath(const QString& path);
    static void ResetForTests();
};
