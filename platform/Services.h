#pragma once

class HttpClient;
class AudioOutput;
class NotificationService;
class RewardedAds;
class Analytics;
class CrashReporter;
class RemoteConfig;
class AppStore;
class Localization;
class PreferenceStore;

// The platform services the app's components reach. Each slot holds a borrowed pointer; the
// installer keeps ownership. Components read them at the moment of use, so tests can swap in doubles.
class Services {
public:
    static HttpClient* Http();
    static AudioOutput* Audio();
    static NotificationService* Notifications();
    static RewardedAds* Ads();
    static Analytics* AnalyticsLog();
    static CrashReporter* Crashes();
    static RemoteConfig* Remote();
    static AppStore* Store();
    static Localization* Texts();

    static void SetHttp(HttpClient* service);
    static void SetAudio(AudioOutput* service);
    static void SetNotifications(NotificationService* service);
    static void SetAds(RewardedAds* service);
    static void SetAnalytics(Analytics* service);
    static void SetCrashReporter(CrashReporter* service);
    static void SetRemoteConfig(RemoteConfig* service);
    static void SetStore(AppStore* service);
    static void SetTexts(Localization* service);

    // Empties every slot.
    static void Reset();
};

// Creates the desktop implementations, installs them and owns them until destroyed (then the
// slots are emptied). Also returns the preference store for the core's Player. The audio output
// and the HTTP client come from modules (BackendModules) and are created at their first use or
// by OpenBackends().
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    PreferenceStore* Preferences() const;
    // Creates the audio output and the HTTP client now, unless a first use did already, and runs
    // the notifications' bus check if it was asked for.
    void OpenBackends();

private:
    struct Impl;
    Impl* d;
};
