// Compiled into every test program that links the test doubles: the sound and network back ends
// are linked in, so the platform layer does not look for the modules.
#include "platform/BackendModules.h"
#include "platform/QtAudioBackend.h"
#include "platform/QtHttpClientBackend.h"

namespace {
const bool linked = (BackendModules::UseLinked(&QtAudioBackend::Instance(), &QtHttpClientBackend::Instance()), true);
}
