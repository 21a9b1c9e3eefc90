/*
 * Finds resource files under one root folder shared by the whole process, and reads them as a copy
 * or as a mapped view. SetRoot has to run before the first read. Read and Map both go through
 * FilePath, which refuses unfit paths, and report failure by an empty result after a logged
 * warning.
 */
#include "BuiltInResources.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResources, "words.resources")

namespace {
QString& rootRef()
{
    static QString root;
    return root;
}
} // namespace

void BuiltInResources::SetRoot(const QString& root) { rootRef() = root; }

QString BuiltInResources::Root() { return rootRef(); }

// Accepts relative paths with forward slashes only. "a/b.png" passes; "/a", "c:a" and "a/../b" do
// not, nor do "a//b" and "a/", which split into an empty part.
bool BuiltInResources::IsSafePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':')
        || path.contains(u'\\') || path.contains(QChar(0)))
        return false;
    const auto parts = path.split(u'/');
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

QString BuiltInResources::FilePath(const QString& path)
{
    if (!IsSafePath(path)) {
        qCWarning(lcResources) << "refused resource path" << path;
        return {};
    }
    // With an empty root the result would begin with a slash and point at the top of the file
    // system.
    if (rootRef().isEmpty()) {
        qCWarning(lcResources) << "no resource folder set for" << path;
        return {};
    }
    return rootRef() + u'/' + path;
}

std::optional<QByteArray> BuiltInResources::Read(const QString& path)
{
    const QString file = FilePath(path);
    if (file.isEmpty())
        return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcResources) << "cannot read resource" << file << f.errorString();
        return std::nullopt;
    }
    return f.readAll();
}

std::shared_ptr<const QByteArray> BuiltInResources::Map(const QString& path)
{
    const QString file = FilePath(path);
    if (file.isEmpty())
        return nullptr;
    auto f = std::make_unique<QFile>(file);
    if (!f->open(QIODevice::ReadOnly)) {
        qCWarning(lcResources) << "cannot read resource" << file << f->errorString();
        return nullptr;
    }
    const qint64 size = f->size();
    // An empty file is not mapped; it takes the plain read below, as does a file whose mapping
    // fails.
    if (uchar* bytes = size > 0 ? f->map(0, size) : nullptr) {
        // fromRawData does not copy, so the bytes last only as long as the mapping. A plain
        // QByteArray copy still points into it and must not outlive the shared pointer.
        auto* view = new QByteArray(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size));
        // The file (and with it the mapping) goes with the last reader of the bytes.
        return std::shared_ptr<const QByteArray>(view, [file = f.release()](const QByteArray* v) {
            delete v;
            delete file;
        });
    }
    // These bytes are a copy of their own and do not need the file, which closes on return.
    return std::make_shared<const QByteArray>(f->readAll());
}

void BuiltInResources::ResetForTests() { rootRef().clear(); }
