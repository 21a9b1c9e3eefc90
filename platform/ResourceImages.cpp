/*
 * Finds built-in pictures by name and decodes them for QML at a size suited to the view.
 * ProviderUrl packs a fit mode and a name into an image URL; requestImage unpacks them, resolves
 * the name through Url and asks LoadSize how large to decode. Night mode only picks the name
 * prefix of themed pictures, and a test can replace its source.
 */
#include "platform/ResourceImages.h"
#include "platform/AppPaths.h"
#include "platform/NightMode.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <atomic>

#ifdef WORDS_WITH_CORE
#include "model/Player.h"
#endif

QUrl ResourceImages::Url(const QString& name)
{
    // Absolute names and names with ".." are refused because they could lead out of the resources
    // root.
    if (name.isEmpty() || name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
        return {};
    static const char* const extensions[] = {".svg", ".png", ".jpg"};
    // Disk wins over compiled-in files, and within each place svg comes before png and jpg: with
    // a.png on disk and a.svg compiled in, a.png is taken.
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
    // A local static is built on first use, whatever the order of static initialization elsewhere.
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

const QString ResourceImages::kProviderId = QStringLiteral("resources");

namespace {
// Indexed by the Fit value when a URL is written and searched when it is read, so the order must
// match the enum and the count the loop in requestImage.
constexpr const char* kFitNames[] = {"stretch", "fit", "crop"};
} // namespace

ResourceImages::Fit ResourceImages::FitOf(int imageFillMode)
{
    // The values of Image.fillMode.
    switch (imageFillMode) {
    case 1:
        return Fit::Aspect;
    case 2:
        return Fit::Crop;
    default:
        return Fit::Stretch;
    }
}

QUrl ResourceImages::ProviderUrl(const QString& name, Fit fit)
{
    if (name.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://") + kProviderId + u'/'
                + QLatin1String(kFitNames[static_cast<int>(fit)]) + u'/' + name);
}

// An empty result means no scaling; a requested side of 0 or less counts as not asked for. For an
// original of 200x100 and a request of 100x100 the side scales are 0.5 and 1: Aspect takes 0.5 and
// gives 100x50, Crop takes 1 and gives 200x100. A scalable picture with Stretch gets exactly
// 100x100.
QSize ResourceImages::LoadSize(QSize original, QSize requested, bool scalable, Fit fit)
{
    const bool free = requested.width() <= 0 && requested.height() <= 0;
    if (original.isEmpty() || (free && !scalable))
        return {};
    if (free)
        return original;
    const bool keepAspect = fit != Fit::Stretch;
    if (scalable && !keepAspect && !requested.isEmpty())
        return requested;
    // One scale for both sides, from each side asked for: the smaller one fits, the larger crops.
    qreal ratio = 0.0;
    // A stretched raster picture is not enlarged here, so only sides smaller than the original
    // count. For 200x100 asked at 400x50 the width is skipped and the height gives 0.5, so 100x50
    // is decoded.
    if (requested.width() > 0 && (keepAspect || scalable || requested.width() < original.width()))
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && (keepAspect || scalable || requested.height() < original.height())) {
        const qreal h = qreal(requested.height()) / original.height();
        if (ratio == 0.0 || (fit == Fit::Crop ? h > ratio : h < ratio))
            ratio = h;
    }
    if (ratio <= 0.0)
        return {};
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

namespace {

// Atomic because requestImage can run on an image loading thread; relaxed order is enough, as no
// other data hangs on the flag.
std::atomic<bool> s_opacityCheck{true};

// Every pixel of a 32-bit picture with an alpha channel is fully opaque.
bool IsOpaque(const QImage& image)
{
    // The scan reads rows as QRgb, which fits only these 32-bit layouts; other formats count as
    // not opaque.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

void ResourceImageProvider::SetOpacityCheck(bool on)
{
    s_opacityCheck.store(on, std::memory_order_relaxed);
}

QImage ResourceImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Splits at the first slash, since names contain slashes themselves. Without one the name is
    // empty and the lookup below fails; an unknown fit word leaves Stretch.
    const qsizetype slash = id.indexOf(u'/');
    const QString fitName = id.left(slash);
    const QString name = slash < 0 ? QString() : id.mid(slash + 1);
    ResourceImages::Fit fit = ResourceImages::Fit::Stretch;
    for (int i = 0; i < 3; ++i) {
        if (fitName == QLatin1String(kFitNames[i]))
            fit = static_cast<ResourceImages::Fit>(i);
    }
    const QUrl url = ResourceImages::Url(name);
    if (url.isEmpty()) {
        qWarning().noquote() << "no built-in picture" << name;
        return {};
    }
    // File readers want ":/Resources/a.png" where the URL says "qrc:/Resources/a.png".
    const QString path = url.isLocalFile() ? url.toLocalFile() : u':' + url.path();
    const QString suffix = QFileInfo(path).suffix();

    QImage image;
    QSize original;
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer renderer(path);
        original = renderer.defaultSize();
        if (renderer.isValid() && !original.isEmpty()) {
            QSize target = ResourceImages::LoadSize(original, requestedSize, true, fit);
            // Rounding can bring a side to 0: 1000x1 at a scale of 0.1 becomes 100x0, and the
            // picture's own size is used instead.
            if (target.isEmpty())
                target = original;
            image = QImage(target, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialized memory, and the drawing need not cover it all.
            image.fill(Qt::transparent);
            // The painter ends with this block, before the image is converted or returned.
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        }
    } else {
        QImageReader reader(path, suffix.toLatin1());
        original = reader.size();
        const QSize target = ResourceImages::LoadSize(original, requestedSize, false, fit);
        // Set before reading, so that a format able to do so scales while it decodes.
        if (target.isValid())
            reader.setScaledSize(target);
        if (!reader.read(&image))
            image = QImage();
    }
    if (image.isNull()) {
        qWarning().noquote() << "built-in picture" << path << "does not decode";
        return {};
    }
    // Without an alpha channel the picture can be drawn with no blending.
    if (s_opacityCheck.load(std::memory_order_relaxed) && IsOpaque(image))
        image = image.convertToFormat(QImage::Format_RGB32);
    // Reports the original size, not the decoded one, as Qt expects of a provider.
    if (size)
        *size = original;
    return image;
}
