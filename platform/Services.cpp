/*
 * Keeps one process-wide table of borrowed service pointers, together with the desktop object that
 * fills it. DesktopServices builds its implementations in Impl, installs them in the table, and
 * opens the audio and HTTP backends later through OpenBackends(). Callers fetch a pointer from the
 * table when they need it, and its destructor empties the table before the implementations are
 * deleted.
 */
#include "platform/Services.h"

#include "platform/Analytics.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/AppStore.h"
#include "platform/AudioOutput.h"
#include "platform/CrashReporter.h"
#include "platform/DeferredServices.h"
#include "platform/IniPreferenceStore.h"
#include "platform/Localization.h"
#include "platform/Notifications.h"
#include "platform/RemoteConfig.h"
#include "platform/RewardedAds.h"

#include <memory>

namespace {
// A null slot means nothing is installed. The getters pass that null on, so a caller has to be
// ready for it before installation and after Reset().
struct Slots {
    HttpClient* http = nullptr;
    AudioOutput* audio = nullptr;
    NotificationService* notifications = nullptr;
    RewardedAds* ads = nullptr;
    Analytics* analytics = nullptr;
    CrashReporter* crashes = nullptr;
    RemoteConfig* remote = nullptr;
    AppStore* store = nullptr;
    Localization* texts = nullptr;
};
Slots g;
}

HttpClient* Services::Http() { return g.http; }
AudioOutput* Services::Audio() { return g.audio; }
NotificationService* Services::Notifications() { return g.notifications; }
RewardedAds* Services::Ads() { return g.ads; }
Analytics* Services::AnalyticsLog() { return g.analytics; }
CrashReporter* Services::Crashes() { return g.crashes; }
RemoteConfig* Services::Remote() { return g.remote; }
AppStore* Services::Store() { return g.store; }
Localization* Services::Texts() { return g.texts; }

void Services::SetHttp(HttpClient* service) { g.http = service; }
void Services::SetAudio(AudioOutput* service) { g.audio = service; }
void Services::SetNotifications(NotificationService* service) { g.notifications = service; }
void Services::SetAds(RewardedAds* service) { g.ads = service; }
void Services::SetAnalytics(Analytics* service) { g.analytics = service; }
void Services::SetCrashReporter(CrashReporter* service) { g.crashes = service; }
void Services::SetRemoteConfig(RemoteConfig* service) { g.remote = service; }
void Services::SetStore(AppStore* service) { g.store = service; }
void Services::SetTexts(Localization* service) { g.texts = service; }

// Assigning a fresh Slots nulls each pointer, including one added to the struct later. The
// services themselves are not deleted.
void Services::Reset() { g = Slots{}; }

// Members are built from top to bottom and destroyed in reverse: prefs is created first and goes
// last.
struct DesktopServices::Impl {
    std::unique_ptr<IniPreferenceStore> prefs = std::make_unique<IniPreferenceStore>();
    std::unique_ptr<DeferredHttpClient> http = std::make_unique<DeferredHttpClient>(AppSettings::ServerCaFile());
    std::unique_ptr<DeferredAudioOutput> audio = std::make_unique<DeferredAudioOutput>();
    std::unique_ptr<DesktopNotificationService> notifications = std::make_unique<DesktopNotificationService>();
    std::unique_ptr<SponsorCardAds> ads = std::make_unique<SponsorCardAds>();
    std::unique_ptr<AnalyticsLog> analytics = std::make_unique<AnalyticsLog>();
    std::unique_ptr<CrashReporter> crashes = std::make_unique<CrashReporter>();
    std::unique_ptr<RemoteConfig> remote = std::make_unique<RemoteConfig>();
    std::unique_ptr<DesktopAppStore> store = std::make_unique<DesktopAppStore>();
    std::unique_ptr<Localization> texts = std::make_unique<Localization>();
};

DesktopServices::DesktopServices() : d(new Impl)
{
    // The initialiser has already built the Impl members by now, so ServerCaFile() was read before
    // this call.
    AppPaths::ApplyResourcesOverride();
    // Held until OpenBackends() releases it.
    d->notifications->HoldBusCheck(true);
    d->crashes->InstallAsBreadcrumbSink();
    Services::SetHttp(d->http.get());
    Services::SetAudio(d->audio.get());
    Services::SetNotifications(d->notifications.get());
    Services::SetAds(d->ads.get());
    Services::SetAnalytics(d->analytics.get());
    Services::SetCrashReporter(d->crashes.get());
    Services::SetRemoteConfig(d->remote.get());
    Services::SetStore(d->store.get());
    Services::SetTexts(d->texts.get());
}

DesktopServices::~DesktopServices()
{
    // Must come before the delete: a service looked up while the implementations are being
    // destroyed then reads as null instead of a dangling pointer.
    Services::Reset();
    delete d;
}

void DesktopServices::OpenBackends()
{
    d->audio->Open();
    d->http->Open();
    d->notifications->HoldBusCheck(false);
}

PreferenceStore* DesktopServices::Preferences() const
{
    // Still owned by Impl and absent from the Services table. The pointer is valid only while this
    // object lives.
    return d->prefs.get();
}
