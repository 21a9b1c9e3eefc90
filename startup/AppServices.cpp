/*
 * Connects the platform's storage, folders and server address to the core's static settings, once
 * per process.
 */
#include "AppServices.h"

#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "BuiltInResources.h"
#include "LocalAssets.h"
#include "Player.h"
#include "platform/Services.h"
#include "Words.h"

namespace AppServices {

void Start()
{
    static DesktopServices* services = nullptr;
    // Later calls return here, so the first wiring stays in force.
    if (services)
        return;
    services = new DesktopServices();
    BuiltInResources::SetRoot(AppPaths::ResourcesRoot());
    Player::SetStore(services->Preferences());
    LocalAssets::SetRoot(AppPaths::DataFolder());
    Words::domain = AppSettings::ServerBase();
}

} // namespace AppServices
