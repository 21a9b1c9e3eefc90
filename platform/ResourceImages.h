#pragma once
#include <QObject>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

// Built-in pictures by name: "Images/d_loader" or "Textures/1234" resolve to the first of .svg,
// .png, .jpg under the resources root, else under qrc ":/Resources/". An unknown name gives an
// empty URL. QML: the singleton ResourceImages with url(name).
class ResourceImages : public QObject {
    Q_OBJECT
public:
    explicit ResourceImages(QObject* parent = nullptr) : QObject(parent) {}

    static QUrl Url(const QString& name);
    // "Images/n_" + suffix with night mode on, else "Images/d_" + suffix. Screens bind to the
    // theme's prefix instead, which follows a switch at once.
    static QString ThemedName(const QString& suffix);

    Q_INVOKABLE QUrl url(const QString& name) const { return Url(name); }

    // How a picture fills its item: Image.Stretch, PreserveAspectFit or PreserveAspectCrop
    // (every other fill mode draws like Stretch here).
    enum class Fit { Stretch, Aspect, Crop };
    static Fit FitOf(int imageFillMode);
    // "image://resources/<fit>/<name>": the picture `name` through the engine's provider (see
    // ResourceImageProvider), decoded without Qt's scan of every image format plugin.
    static QUrl ProviderUrl(const QString& name, Fit fit);
    static const QString kProviderId;
    // The decoded size of a picture `original` big drawn at `requested` (either side 0 or less:
    // free): a scalable picture takes the requested size (keeping its aspect when fitting or
    // cropping), a bitmap only shrinks. Empty: decode at the picture's own size.
    static QSize LoadSize(QSize original, QSize requested, bool scalable, Fit fit);
};

// The built-in pictures for Image items: SVG drawn by QSvgRenderer, PNG and JPEG read by a
// QImageReader told its format, at LoadSize. A missing or broken picture logs one line and
// gives an empty image. Added to each engine by the theme.
class ResourceImageProvider : public QQuickImageProvider {
public:
    ResourceImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // A picture with no transparent pixel is kept as RGB32, which the renderer copies instead of
    // blending. Telling it reads every pixel of an opaque picture, so the app's start turns it
    // off until its first frame is drawn; on by default.
    static void SetOpacityCheck(bool on);
};
