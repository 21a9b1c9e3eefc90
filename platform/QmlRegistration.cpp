/*
 * Hands existing C++ objects to the QML type system as singletons; those from Services are looked
 * up once, during the call, so one installed later is not seen.
 */
#include "platform/QmlRegistration.h"

#include "platform/Localization.h"
#include "platform/ResourceImages.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <QQmlEngine>

void RegisterPlatformQml(QQmlEngine* engine)
{
    static const char* uri = "Words.Platform";
    // Static because QML keeps the bare pointer after this function returns.
    static ResourceImages images;
    qmlRegisterSingletonInstance(uri, 1, 0, "ResourceImages", &images);
    if (Localization* texts = Services::Texts()) {
        qmlRegisterSingletonInstance(uri, 1, 0, "Localization", texts);
        if (engine)
            QObject::connect(texts, &Localization::languageChanged, engine, &QQmlEngine::retranslate);
    }
    if (auto* ads = dynamic_cast<SponsorCardAds*>(Services::Ads()))
        qmlRegisterSingletonInstance(uri, 1, 0, "SponsorAds", ads);
}
