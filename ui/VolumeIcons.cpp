/*
 * Gives C++ and QML the same VolumeIcons, kept under C++ ownership so no engine deletes it.
 */
#include "VolumeIcons.h"

#include <QQmlEngine>

VolumeIcons* VolumeIcons::instance()
{
    static VolumeIcons* icons = new VolumeIcons();
    return icons;
}

VolumeIcons* VolumeIcons::create(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
