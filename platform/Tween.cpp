/*
 * Builds Qt animations behind a small chainable handle. Each factory passes its animation through
 * Adopt(), which posts a start for the next turn of the event loop, so the caller can still
 * compose it in the current one. Append() and Join() nest steps in groups, and a nested step is
 * driven by its group alone. Flags stored on the animation objects themselves record what is
 * nested, started or silenced, so all handles to one animation agree. Kill() and IsActive() work
 * on the outermost group.
 */
#include "platform/Tween.h"

#include <QAbstractAnimation>
#include <QDebug>
#include <QHash>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include <cmath>

namespace {

double g_durationScale = 1.0;

// Dynamic property names. The third has two uses: as an object name it marks the holder of
// completion callbacks, and as a property set to true it silences a CallbackStep.
const char* kNested = "_tweenNested";
const char* kStarted = "_tweenStarted";
const char* kCallbacks = "_tweenCallbacks";

struct EasingEntry {
    const char* name;
    QEasingCurve::Type type;
};

// Every easing name the screens use, plus the rest of the usual family.
const EasingEntry kEasings[] = {
    {"Linear", QEasingCurve::Linear},
    {"InQuad", QEasingCurve::InQuad},       {"OutQuad", QEasingCurve::OutQuad},       {"InOutQuad", QEasingCurve::InOutQuad},
    {"InCubic", QEasingCurve::InCubic},     {"OutCubic", QEasingCurve::OutCubic},     {"InOutCubic", QEasingCurve::InOutCubic},
    {"InQuart", QEasingCurve::InQuart},     {"OutQuart", QEasingCurve::OutQuart},     {"InOutQuart", QEasingCurve::InOutQuart},
    {"InQuint", QEasingCurve::InQuint},     {"OutQuint", QEasingCurve::OutQuint},     {"InOutQuint", QEasingCurve::InOutQuint},
    {"InSine", QEasingCurve::InSine},       {"OutSine", QEasingCurve::OutSine},       {"InOutSine", QEasingCurve::InOutSine},
    {"InExpo", QEasingCurve::InExpo},       {"OutExpo", QEasingCurve::OutExpo},       {"InOutExpo", QEasingCurve::InOutExpo},
    {"InCirc", QEasingCurve::InCirc},       {"OutCirc", QEasingCurve::OutCirc},       {"InOutCirc", QEasingCurve::InOutCirc},
    {"InBack", QEasingCurve::InBack},       {"OutBack", QEasingCurve::OutBack},       {"InOutBack", QEasingCurve::InOutBack},
    {"InElastic", QEasingCurve::InElastic}, {"OutElastic", QEasingCurve::OutElastic}, {"InOutElastic", QEasingCurve::InOutElastic},
    {"InBounce", QEasingCurve::InBounce},   {"OutBounce", QEasingCurve::OutBounce},   {"InOutBounce", QEasingCurve::InOutBounce},
};

// A zero-length step that runs a function when the sequence reaches it.
class CallbackStep : public QAbstractAnimation {
public:
    explicit CallbackStep(std::function<void()> callback) : callback_(std::move(callback)) {}
    int duration() const override { return 0; }

protected:
    void updateCurrentTime(int) override {}
    void updateState(State newState, State oldState) override
    {
        // Only the change from Stopped to Running counts, so resuming from a pause does not run
        // the callback again. Kill() sets the property to keep the callback from running.
        if (newState == Running && oldState == Stopped && callback_ && !property(kCallbacks).toBool())
            callback_();
    }

private:
    std::function<void()> callback_;
};

// The holder is the receiver of an animation's OnComplete connections. Deleting it cuts them all
// at once, and as a child it goes away with the animation.
QObject* CallbackHolder(QAbstractAnimation* animation)
{
    for (QObject* child : animation->children()) {
        if (child->objectName() == QLatin1String(kCallbacks))
            return child;
    }
    auto* holder = new QObject(animation);
    holder->setObjectName(QLatin1String(kCallbacks));
    return holder;
}

} // namespace

Tween::Tween(QAbstractAnimation* animation) : animation_(animation) {}

Tween Tween::Adopt(QAbstractAnimation* animation)
{
    QPointer<QAbstractAnimation> guard(animation);
    // In Sequence().Append(MoveX(...)) both animations post a start. By the time these arrive
    // MoveX is marked nested, so only the sequence starts. The guard and the context object cover
    // an animation deleted in between.
    QTimer::singleShot(0, animation, [guard] {
        if (guard && !guard->property(kNested).toBool() && !guard->property(kStarted).toBool()) {
            guard->setProperty(kStarted, true);
            guard->start(QAbstractAnimation::DeleteWhenStopped);
        }
    });
    return Tween(animation);
}

void Tween::MarkNested(QAbstractAnimation* animation)
{
    animation->setProperty(kNested, true);
}

int Tween::ScaledMs(double seconds)
{
    // Seconds become scaled milliseconds: 0.25 s at scale 2 gives 500. This happens when a tween
    // is created, so a later scale change leaves existing tweens alone. Negative results become 0,
    // as Qt does not accept negative durations.
    return std::max(0, int(std::lround(seconds * 1000.0 * g_durationScale)));
}

void Tween::SetDurationScale(double scale) { g_durationScale = scale; }
double Tween::DurationScale() { return g_durationScale; }

QEasingCurve Tween::Easing(const QString& name)
{
    static const QHash<QString, QEasingCurve::Type> table = [] {
        QHash<QString, QEasingCurve::Type> t;
        for (const auto& e : kEasings)
            t.insert(QString::fromLatin1(e.name), e.type);
        return t;
    }();
    const auto it = table.find(name);
    // An unknown name falls back to OutQuad without a warning.
    return QEasingCurve(it == table.end() ? QEasingCurve::OutQuad : *it);
}

QStringList Tween::EasingNames()
{
    QStringList names;
    for (const auto& e : kEasings)
        names << QString::fromLatin1(e.name);
    return names;
}

Tween Tween::To(QObject* target, const QByteArray& property, const QVariant& endValue, double seconds,
                const QString& ease)
{
    // No start value is set, so Qt takes the property's value at the moment the animation starts.
    // A later step in a sequence therefore continues from where the earlier ones left the target.
    auto* animation = new QPropertyAnimation(target, property);
    animation->setEndValue(endValue);
    animation->setDuration(ScaledMs(seconds));
    animation->setEasingCurve(Easing(ease));
    return Adopt(animation);
}

Tween Tween::MoveX(QObject* target, qreal x, double seconds, const QString& ease)
{
    return To(target, "x", x, seconds, ease);
}

Tween Tween::MoveY(QObject* target, qreal y, double seconds, const QString& ease)
{
    return To(target, "y", y, seconds, ease);
}

Tween Tween::Move(QObject* target, QPointF position, double seconds, const QString& ease)
{
    return Parallel().Join(MoveX(target, position.x(), seconds, ease)).Join(MoveY(target, position.y(), seconds, ease));
}

Tween Tween::Scale(QObject* target, qreal scale, double seconds, const QString& ease)
{
    return To(target, "scale", scale, seconds, ease);
}

Tween Tween::Rotate(QObject* target, qreal degrees, double seconds, const QString& ease)
{
    return To(target, "rotation", degrees, seconds, ease);
}

Tween Tween::Fade(QObject* target, qreal opacity, double seconds, const QString& ease)
{
    return To(target, "opacity", opacity, seconds, ease);
}

Tween Tween::Interval(double seconds)
{
    return Adopt(new QPauseAnimation(ScaledMs(seconds)));
}

Tween Tween::Callback(std::function<void()> callback)
{
    return Adopt(new CallbackStep(std::move(callback)));
}

Tween Tween::Sequence()
{
    return Adopt(new QSequentialAnimationGroup);
}

Tween Tween::Parallel()
{
    return Adopt(new QParallelAnimationGroup);
}

Tween& Tween::Append(Tween step)
{
    auto* sequence = qobject_cast<QSequentialAnimationGroup*>(animation_.data());
    auto* parallel = qobject_cast<QParallelAnimationGroup*>(animation_.data());
    // A step refused because this tween is not a group stays unmarked, so its own posted start
    // still runs it.
    if (!step.animation_ || (!sequence && !parallel)) {
        qWarning() << "Tween::Append needs a sequence and a step";
        return *this;
    }
    // Has to happen before control returns to the event loop, or the step's posted start would run
    // it apart from the group.
    MarkNested(step.animation_);
    if (parallel) {
        parallel->addAnimation(step.animation_);
        return *this;
    }
    // Each appended step sits in its own parallel slot, so later Join calls can run beside it.
    auto* slot = new QParallelAnimationGroup;
    // Append(A), Append(B), Join(C) gives the slots [A] and [B, C]: A runs alone, then B and C
    // together. A following Append waits for the longer of the two.
    slot->addAnimation(step.animation_);
    sequence->addAnimation(slot);
    return *this;
}

Tween& Tween::Join(Tween step)
{
    auto* sequence = qobject_cast<QSequentialAnimationGroup*>(animation_.data());
    // Covers an empty sequence, which has no slot to join, and a parallel group, where appending
    // already means running side by side.
    if (!sequence || sequence->animationCount() == 0)
        return Append(std::move(step));
    auto* slot = qobject_cast<QParallelAnimationGroup*>(sequence->animationAt(sequence->animationCount() - 1));
    // The last child is not a slot when the sequence is the forward and back pair made by
    // SetLoops().
    if (!slot || !step.animation_)
        return Append(std::move(step));
    MarkNested(step.animation_);
    slot->addAnimation(step.animation_);
    return *this;
}

Tween& Tween::AppendInterval(double seconds)
{
    return Append(Interval(seconds));
}

Tween& Tween::AppendCallback(std::function<void()> callback)
{
    return Append(Callback(std::move(callback)));
}

// Yoyo works on a single property animation only; for a group or a pause the flag is ignored and
// the loops are plain repeats.
Tween& Tween::SetLoops(int count, bool yoyo)
{
    if (!animation_)
        return *this;
    auto* property = qobject_cast<QPropertyAnimation*>(animation_.data());
    if (yoyo && property) {
        // Forward then back to the value the property had when the forward leg started.
        auto* back = new QPropertyAnimation(property->targetObject(), property->propertyName());
        back->setDuration(property->duration());
        back->setEasingCurve(property->easingCurve());
        QObject::connect(property, &QAbstractAnimation::stateChanged, back,
                         [property, back](QAbstractAnimation::State now, QAbstractAnimation::State before) {
                             if (now == QAbstractAnimation::Running && before == QAbstractAnimation::Stopped)
                                 back->setEndValue(property->targetObject()->property(property->propertyName()));
                         });
        auto* pair = new QSequentialAnimationGroup;
        // The forward leg posted its own start when it was created; the mark leaves it to the
        // pair.
        MarkNested(property);
        pair->addAnimation(property);
        pair->addAnimation(back);
        Tween wrapped = Adopt(pair);
        // The handle now refers to the pair. Call SetEase() before this, since it ignores groups,
        // and OnComplete() after it, since an earlier callback stays attached to the forward leg.
        animation_ = wrapped.animation_;
        // With yoyo, count means single legs and each pair has two, rounded up: 4 gives 2 pairs,
        // and 3 also gives 2, ending back at the start value. A negative count loops forever.
        animation_->setLoopCount(count < 0 ? -1 : std::max(1, (count + 1) / 2));
        return *this;
    }
    // A count of 0 is raised to 1, because Qt does not run an animation with a loop count of 0.
    animation_->setLoopCount(count < 0 ? -1 : std::max(1, count));
    return *this;
}

Tween& Tween::SetEase(const QString& name)
{
    if (auto* property = qobject_cast<QPropertyAnimation*>(animation_.data()))
        property->setEasingCurve(Easing(name));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (!animation_ || !callback)
        return *this;
    // Connected through the holder rather than directly, so that Kill() can drop the callback.
    QObject::connect(animation_.data(), &QAbstractAnimation::finished, CallbackHolder(animation_), std::move(callback));
    return *this;
}

Tween& Tween::Play()
{
    // Shares its flags with the posted start in Adopt(): whichever comes first sets the started
    // flag and the other does nothing. On a nested step this has no effect.
    if (animation_ && !animation_->property(kNested).toBool() && !animation_->property(kStarted).toBool()) {
        animation_->setProperty(kStarted, true);
        animation_->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!animation_)
        return;
    QAbstractAnimation* root = animation_;
    // Climbs to the outermost group, so killing one step ends the whole tween it belongs to.
    while (root->group())
        root = root->group();
    // An endless tween reports a total duration of -1 and has no end to jump to, so it is stopped
    // like an ordinary kill.
    if (complete && root->totalDuration() >= 0) {
        // Started first, because moving a stopped animation to its end does not emit finished. The
        // flag keeps the posted start from playing it again.
        if (root->state() == QAbstractAnimation::Stopped) {
            root->setProperty(kStarted, true);
            root->start(QAbstractAnimation::DeleteWhenStopped);
        }
        root->setCurrentTime(root->totalDuration());
        return;
    }
    // Silence every completion callback and callback step below the root, then stop it.
    for (QObject* holder : root->findChildren<QObject*>(QLatin1String(kCallbacks)))
        delete holder;
    for (QAbstractAnimation* step : root->findChildren<QAbstractAnimation*>())
        step->setProperty(kCallbacks, true);
    root->setProperty(kCallbacks, true);
    if (root->state() == QAbstractAnimation::Stopped) {
        // stop() would do nothing here, so the object is deleted explicitly. The nested mark
        // blocks a posted start that arrives before the deletion.
        root->setProperty(kNested, true);
        root->deleteLater();
    } else {
        // Also frees the tree, since roots are started with DeleteWhenStopped.
        root->stop();
    }
    animation_.clear();
}

bool Tween::IsActive() const
{
    if (!animation_)
        return false;
    const QAbstractAnimation* root = animation_;
    while (root->group())
        root = root->group();
    // A tween still waiting for its posted start is stopped but not marked started, and counts as
    // active. Once it has finished, both tests fail.
    return root->state() != QAbstractAnimation::Stopped || !root->property(kStarted).toBool();
}
