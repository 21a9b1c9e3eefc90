/*
 * Holds the night flag and picture scale in one Theme object shared by C++ and QML. Colour getters
 * go through Pick, which looks the name up in a palette loaded on first use and chooses by
 * m_night. The setters signal only on a change, so QML bindings re-evaluate just then.
 */
#include "Theme.h"

#include "platform/NightMode.h"
#include "platform/ResourceImages.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

Theme* Theme::instance()
{
    static Theme* theme = new Theme();
    return theme;
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*)
{
    // ThemedImage's pictures come through this engine's provider.
    if (engine && !engine->imageProvider(ResourceImages::kProviderId))
        engine->addImageProvider(ResourceImages::kProviderId, new ResourceImageProvider);
    // Without this the QML engine could take the parentless singleton as its own and delete it
    // while C++ still holds the pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Theme::SetNight(bool night)
{
    if (m_night == night)
        return;
    m_night = night;
    emit nightChanged();
}

void Theme::SetPictureScale(qreal scale)
{
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0) || qFuzzyCompare(m_pictureScale, scale))
        return;
    m_pictureScale = scale;
    emit pictureScaleChanged();
}

void Theme::Apply() { SetNight(NightMode::IsNight()); }

QUrl Theme::url(const QString& name) const { return ResourceImages::Url(name); }

QUrl Theme::imageUrl(const QString& name, int fillMode) const
{
    return ResourceImages::ProviderUrl(name, ResourceImages::FitOf(fillMode));
}

namespace {
struct Look {
    QColor day, night;
};

// The palette file, read once: every colour of the screens by name, by day and at night.
const QHash<QString, Look>& Palette()
{
    static const QHash<QString, Look> palette = [] {
        QHash<QString, Look> out;
        QFile file(QStringLiteral(":/ui/palette.json"));
        // A failed open only warns: the read then gives no JSON, and the palette stays empty for
        // the whole run.
        if (!file.open(QIODevice::ReadOnly))
            qWarning("the screen palette is missing from the resources");
        const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject look = it.value().toObject();
            out.insert(it.key(), {QColor(look.value(QLatin1String("day")).toString()),
                                  QColor(look.value(QLatin1String("night")).toString())});
        }
        return out;
    }();
    return palette;
}
} // namespace

QColor Theme::Pick(const char* name) const
{
    // An unknown name gives a default Look, whose two colours are invalid.
    const Look look = Palette().value(QLatin1String(name));
    return m_night ? look.night : look.day;
}
