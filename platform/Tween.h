#pragma once
#include <QAbstractAnimation>
#include <QByteArray>
#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAnimationGroup;

// The animation facility: property tweens on QObject/QQuickItem properties, sequences, parallel
// joins, pauses, loops, completion callbacks and kill, on Qt's animation framework.
//
// Durations are in seconds. A tween starts by itself on the next event-loop turn unless it was put
// into a sequence or started earlier with Play(); the start value of a property tween is the value
// the property has when it starts. A finished or killed tween deletes itself; its handle then
// reads inactive.
//
//     Tween::Sequence()
//         .Append(Tween::Fade(icon2, 0, 0.15, "InSine"))
//         .Join(Tween::Fade(icon3, 0, 0.15, "InSine"))
//         .AppendInterval(0.1)
//         .SetLoops(3)
//         .OnComplete([] { ... });
class Tween {
public:
    Tween() = default;

    static Tween To(QObject* target, const QByteArray& property, const QVariant& endValue, double seconds,
                    const QString& ease = {});
    static Tween MoveX(QObject* target, qreal x, double seconds, const QString& ease = {});
    static Tween MoveY(QObject* target, qreal y, double seconds, const QString& ease = {});
    static Tween Move(QObject* target, QPointF position, double seconds, const QString& ease = {});
    static Tween Scale(QObject* target, qreal scale, double seconds, const QString& ease = {});
    static Tween Rotate(QObject* target, qreal degrees, double seconds, const QString& ease = {});
    static Tween Fade(QObject* target, qreal opacity, double seconds, const QString& ease = {});
    static Tween Interval(double seconds);
    static Tween Callback(std::function<void()> callback);
    static Tween Sequence();
    static Tween Parallel();

    // Sequences and parallel groups only.
    Tween& Append(Tween step);             // after everything added so far
    Tween& Join(Tween step);               // alongside the step appended last (in a parallel group: added)
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> callback);

    // count < 0 loops forever. With yoyo, each loop runs forward and then back to the start value.
    Tween& SetLoops(int count, bool yoyo = false);
    Tween& SetEase(const QString& name);   // property tweens only
    Tween& OnComplete(std::function<void()> callback);
    Tween& Play();                         // start now instead of on the next turn

    // Stops the tween. With complete, jumps to the end first and runs the completion callbacks.
    void Kill(bool complete = false);
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    QAbstractAnimation* Animation() const { return animation_; }

    // The easing curve of a name; unknown or empty names give the default (OutQuad).
    static QEasingCurve Easing(const QString& name);
    static QStringList EasingNames();
    static QString DefaultEasing() { return QStringLiteral("OutQuad"); }

    // Test hook: every duration is multiplied by this factor (1 = real time, 0 = instant).
    static void SetDurationScale(double scale);
    static double DurationScale();
    static int ScaledMs(double seconds);

private:
    explicit Tween(QAbstractAnimation* animation);
    static Tween Adopt(QAbstractAnimation* animation);
    static void MarkNested(QAbstractAnimation* animation);

    QPointer<QAbstractAnimation> animation_;
};
