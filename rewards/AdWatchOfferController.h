#pragma once

#include "HeartsInterfaces.h"
#include "RewardedHeart.h"
#include "ScreenController.h"

#include <QPointer>

class AdvertisingController;

// The rewarded-ad offer before a study (inside AdvertisingOverlay.qml). The study start gate
// shows it with the continuation that starts the study: the earn button asks for a video, whose
// completion gives a heart, runs the continuation and hides the overlay; an unfinished video
// leaves the offer as it was. The no-thanks button runs the continuation. The continuation runs
// once per Show.
class AdWatchOfferController : public ScreenController, public StudyAdOffer {
    Q_OBJECT
    Q_INTERFACES(StudyAdOffer)
    QML_ELEMENT
    // The learner's heart count beside the small heart.
    Q_PROPERTY(QString heartSmallTxt READ HeartSmallTxt NOTIFY offerChanged)

public:
    explicit AdWatchOfferController(QObject* parent = nullptr);

    QString HeartSmallTxt() const { return m_hearts; }

    using ScreenController::Show;
    // Shows the offer and keeps the continuation (may be empty) until the next Show.
    void Show(std::function<void()> continueWithStudy) override;
    // The video's report.
    void GiveHeart(bool completed);

    // The earn button: tap sound, a video.
    Q_INVOKABLE void btnEarn();
    // The no-thanks button: tap sound, the continuation.
    Q_INVOKABLE void btnNoThanks();

    // The overlay that holds the offer; hidden after a completed video.
    QPointer<AdvertisingController> overlay;

    void OnShow() override;

signals:
    void offerChanged();

private:
    AdWatchOffer m_rules;
    QString m_hearts;
};
