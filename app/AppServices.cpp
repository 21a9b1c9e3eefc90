#include "AppServices.h"

#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "BuiltInResources.h"
#include "LocalAssets.h"
#include "Player.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"
#include "Words.h"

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

} // namespace AppServices
