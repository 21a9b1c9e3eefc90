#pragma once
#include <QObject>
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
};
