/*
 * Starts a fade on a given object; the QQuickItem overload only forwards to the QObject one.
 */
#include "platform/Utility.h"

#include <QQuickItem>

AudioManagerController* DontDestroy::audioController = nullptr;

void Utility::EnableSlowNavigation(QQuickItem* fadeObject, float endValue, float endDuration, float startValue,
                                   float startDuration)
{
    EnableSlowNavigation(static_cast<QObject*>(fadeObject), endValue, endDuration, startValue, startDuration);
}

void Utility::EnableSlowNavigation(QObject* fadeObject, float endValue, float endDuration, float startValue,
                                   float startDuration)
{
    if (!fadeObject)
        return;
    const QString ease = QStringLiteral("OutCirc");
    // Both tweens start now, not in sequence: with a startDuration of 0 the first sets startValue
    // at once and the second fades from there.
    Tween::Fade(fadeObject, startValue, startDuration, ease).Play();
    Tween::Fade(fadeObject, endValue, endDuration, ease).Play();
}
