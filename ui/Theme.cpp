#include "Theme.h"

#include "platform/NightMode.h"
#include "platform/ResourceImages.h"

#include <QQmlEngine>

Theme* Theme::instance()
{
    static Theme* theme = new Theme();
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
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

void Theme::Apply() { SetNight(NightMode::IsNight()); }

QUrl Theme::url(const QString& name) const { return ResourceImages::Url(name); }
