#pragma once

class QQmlEngine;

// Makes the platform singletons visible to QML under the module "Words.Platform" 1.0:
// Localization (the installed Services::Texts()), ResourceImages and, when the installed
// ads are the sponsor-card stand-in, SponsorAds. Call once after the services are installed and
// before the first QML file loads. The engine re-translates its bindings on a language switch.
void RegisterPlatformQml(QQmlEngine* engine);

// qrc URL of the sponsor card overlay compiled into the platform library.
#define WORDS_SPONSOR_CARD_QML "qrc:/platform/qml/SponsorCard.qml"
