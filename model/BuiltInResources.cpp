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

void BuiltInResources::ResetForTests() { rootRef().clear(); }
