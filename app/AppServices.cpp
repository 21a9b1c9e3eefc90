/*
 * Hands the desktop services and the app's paths to the core's static entry points. Start()
 * creates the services on its first call and Wire() passes them on, so Wire() may be repeated
 * alone only after Start(): it uses the pointer without a check.
 */
#include "AppServices.h"
#include "AfterFirstFrame.h"

#include "platform/AppPaths.h"
#include "platform/BackendModules.h"
#include "platform/AppSettings.h"
#include "BuiltInResources.h"
#include "LocalAssets.h"
#include "Player.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"
#include "Words.h"

#include <QQuickWindow>

#include <memory>

namespace AppServices {

namespace {
DesktopServices* services = nullptr;
}

void Start()
{
    if (!services)
        services = new DesktopServices();
    Wire();
}

void Wire()
{
    BuiltInResources::SetRoot(AppPaths::ResourcesRoot());
    Player::SetStore(services->Preferences());
    LocalAssets::SetRoot(AppPaths::DataFolder());
    Words::domain = AppSettings::ServerBase();
    if (auto* crashes = Services::Crashes())
        crashes->InstallAsBreadcrumbSink();
}

void OpenBackendsAfterFirstFrame(QQuickWindow* window)
{
    AfterFirstFrame(window, window, [] {
        // Runs after the preload, and opens nothing if Start() never made the services.
        BackendModules::PreloadInBackground([] {
            if (services)
                services->OpenBackends();
        });
    });
}

} // namespace AppServices
