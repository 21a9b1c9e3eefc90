#include "platform/QtHttpClientBackend.h"

// The module's entry point, looked up by name by BackendModules.
extern "C" Q_DECL_EXPORT NetworkBackend* WordsNetworkBackend()
{
    return &QtHttpClientBackend::Instance();
}
