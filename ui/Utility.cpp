/*
 * Defines the shared player pointer, null at start, and relays a fade request as the screen's own
 * signal, ignoring a null screen.
 */
#include "Utility.h"

#include "ScreenController.h"

SoundPlayer* DontDestroy::audioController = nullptr;

void Utility::EnableSlowNavigation(ScreenController* fadeObject, float endValue, float endDuration, float startValue,
                                   float startDuration)
{
    if (fadeObject)
        emit fadeObject->slowNavigation(endValue, endDuration, startValue, startDuration);
}
