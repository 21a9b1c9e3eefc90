/*
 * Sets the flag before emitting, so a slot calling Cancel() again emits nothing.
 */
#include "platform/Http.h"

void CancelSignal::Cancel()
{
    if (cancelled_)
        return;
    cancelled_ = true;
    emit cancelled();
}
