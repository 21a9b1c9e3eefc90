#include "platform/ResourceImages.h"
#include "platform/AppPaths.h"
#include "platform/NightMode.h"

#include <QDir>
#include <QFileInfo>

#ifdef WORDS_WITH_CORE
#include "model/Player.h"
#endif

QUrl ResourceImages::Url(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
        return {};
    static const char* const extensions[] = {".svg", ".png", ".jpg"};
    const QDir root(AppPaths::ResourcesRoot());
    for (const char* ext : extensions) {
        const QString path = root.filePath(name + QLatin1String(ext));
        if (QFileInfo::exists(path))
            return QUrl::fromLocalFile(path);
    }
    for (const char* ext : extensions) {
        const QString path = QStringLiteral(":/Resources/") + name + QLatin1String(ext);
        if (QFileInfo::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QString ResourceImages::ThemedName(const QString& suffix)
{
    return (NightMode::IsNight() ? QStringLiteral("Images/n_") : QStringLiteral("Images/d_")) + suffix;
}

namespace {
std::function<bool()>& NightSource()
{
    static std::function<bool()> source;
    return source;
}
} // namespace

void NightMode::SetSourceForTests(std::function<bool()> source)
{
    NightSource() = std::move(source);
}

bool NightMode::IsNight()
{
    if (NightSource())
        return NightSource()();
#ifdef WORDS_WITH_CORE
    return Player::IsOptionEnabled(QStringLiteral("nightmode")) == 1;
#else
    return false;
#endif
}
