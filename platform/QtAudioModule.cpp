#include "platform/QtAudioBackend.h"

// The module's entry point, looked up by name by BackendModules.
extern "C" Q_DECL_EXPORT AudioBackend* WordsAudioBackend()
{
    return &QtAudioBackend::Instance();
}
