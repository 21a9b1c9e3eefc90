#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one day/night palette of every screen, and the lookup of the themed pictures. QML binds
// to it (`color: Theme.ink`, `source: Theme.url(Theme.prefix + "dot")`, or ThemedImage), so a
// screen re-skins by itself when a SwitchDesign() sets `night`.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool night READ Night WRITE SetNight NOTIFY nightChanged)
    // "Images/n_" at night, "Images/d_" by day.
    Q_PROPERTY(QString prefix READ Prefix NOTIFY nightChanged)

    // Backgrounds.
    Q_PROPERTY(QColor background READ Background NOTIFY nightChanged)       // camera, lists, test
    Q_PROPERTY(QColor loaderBackground READ LoaderBackground NOTIFY nightChanged) // splash, loaders
    Q_PROPERTY(QColor card READ Card NOTIFY nightChanged)                   // rows, answer slider
    Q_PROPERTY(QColor membrane READ Membrane NOTIFY nightChanged)           // popup and notice cover
    Q_PROPERTY(QColor noticeBackground READ NoticeBackground NOTIFY nightChanged)
    // Texts.
    Q_PROPERTY(QColor ink READ Ink NOTIFY nightChanged)                     // body text
    Q_PROPERTY(QColor accent READ Accent NOTIFY nightChanged)               // loader line 1, level
    Q_PROPERTY(QColor title READ Title NOTIFY nightChanged)                 // list and test titles
    Q_PROPERTY(QColor introTitle READ IntroTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor muted READ Muted NOTIFY nightChanged)                 // descriptions, hints
    Q_PROPERTY(QColor buttonText READ ButtonText NOTIFY nightChanged)       // on round buttons
    Q_PROPERTY(QColor link READ Link NOTIFY nightChanged)                   // text buttons
    Q_PROPERTY(QColor languageEnglish READ LanguageEnglish NOTIFY nightChanged)
    Q_PROPERTY(QColor timer READ Timer NOTIFY nightChanged)
    Q_PROPERTY(QColor popupTitle READ PopupTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor popupDesc READ PopupDesc NOTIFY nightChanged)
    Q_PROPERTY(QColor popupNumber READ PopupNumber NOTIFY nightChanged)
    // Lesson.
    Q_PROPERTY(QColor lessonBar READ LessonBar NOTIFY nightChanged)         // the lesson bar
    Q_PROPERTY(QColor answerLabel READ AnswerLabel NOTIFY nightChanged)     // "1." on word answers
    Q_PROPERTY(QColor rightText READ RightText NOTIFY nightChanged)         // a right answer, yes
    Q_PROPERTY(QColor wrongText READ WrongText NOTIFY nightChanged)         // a wrong answer, no
    Q_PROPERTY(QColor outline READ Outline NOTIFY nightChanged)             // panel outlines
    Q_PROPERTY(QColor perfect READ Perfect NOTIFY nightChanged)             // lesson-over title
    Q_PROPERTY(QColor segment READ Segment NOTIFY nightChanged)             // lit accuracy segment
    Q_PROPERTY(QColor delimiter READ Delimiter NOTIFY nightChanged)
    // Hearts, crystals and the shop.
    Q_PROPERTY(QColor heartSliderBg READ HeartSliderBg NOTIFY nightChanged) // header sliders
    Q_PROPERTY(QColor heartSliderOutline READ HeartSliderOutline NOTIFY nightChanged)
    Q_PROPERTY(QColor rewardTitle READ RewardTitle NOTIFY nightChanged)       // heart counts, reward lines
    Q_PROPERTY(QColor crystalBalance READ CrystalBalance NOTIFY nightChanged)   // crystal balances
    Q_PROPERTY(QColor adSubText READ AdSubText NOTIFY nightChanged)     // second lines on tiles
    Q_PROPERTY(QColor priceText READ PriceText NOTIFY nightChanged)             // the refill tile's price
    Q_PROPERTY(QColor premiumTopText READ PremiumTopText NOTIFY nightChanged)   // on the unlimited tile
    Q_PROPERTY(QColor shopAction READ ShopAction NOTIFY nightChanged)           // a card's usable action
    Q_PROPERTY(QColor shopUnavailable READ ShopUnavailable NOTIFY nightChanged) // a card's spent look
    Q_PROPERTY(QColor shopSectionTitle READ ShopSectionTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor chestRewardNote READ ChestRewardNote NOTIFY nightChanged)
    Q_PROPERTY(QColor answerRight READ AnswerRight CONSTANT)
    Q_PROPERTY(QColor answerWrong READ AnswerWrong CONSTANT)

public:
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    bool Night() const { return m_night; }
    void SetNight(bool night);
    // Sets `night` from the option "nightmode".
    Q_INVOKABLE void Apply();

    QString Prefix() const { return m_night ? QStringLiteral("Images/n_") : QStringLiteral("Images/d_"); }
    // A built-in picture by name ("Images/d_loader"); empty for an unknown name.
    Q_INVOKABLE QUrl url(const QString& name) const;

    QColor Background() const { return Pick("background"); }
    QColor LoaderBackground() const { return Pick("loaderBackground"); }
    QColor Card() const { return Pick("card"); }
    QColor Membrane() const { return Pick("membrane"); }
    QColor NoticeBackground() const { return Pick("noticeBackground"); }
    QColor Ink() const { return Pick("ink"); }
    QColor Accent() const { return Pick("accent"); }
    QColor Title() const { return Pick("title"); }
    QColor IntroTitle() const { return Pick("introTitle"); }
    QColor Muted() const { return Pick("muted"); }
    QColor ButtonText() const { return Pick("buttonText"); }
    QColor Link() const { return Pick("link"); }
    QColor LanguageEnglish() const { return Pick("languageEnglish"); }
    QColor Timer() const { return Pick("timer"); }
    QColor PopupTitle() const { return Pick("popupTitle"); }
    QColor PopupDesc() const { return Pick("popupDesc"); }
    QColor PopupNumber() const { return Pick("popupNumber"); }
    QColor LessonBar() const { return Pick("lessonBar"); }
    QColor AnswerLabel() const { return Pick("answerLabel"); }
    QColor RightText() const { return Pick("rightText"); }
    QColor WrongText() const { return Pick("wrongText"); }
    QColor Outline() const { return Pick("outline"); }
    QColor Perfect() const { return Pick("perfect"); }
    QColor Segment() const { return Pick("segment"); }
    QColor Delimiter() const { return Pick("delimiter"); }
    QColor HeartSliderBg() const { return Pick("heartSliderBg"); }
    QColor HeartSliderOutline() const { return Pick("heartSliderOutline"); }
    QColor RewardTitle() const { return Pick("rewardTitle"); }
    QColor CrystalBalance() const { return Pick("crystalBalance"); }
    QColor AdSubText() const { return Pick("adSubText"); }
    QColor PriceText() const { return Pick("priceText"); }
    QColor PremiumTopText() const { return Pick("premiumTopText"); }
    QColor ShopAction() const { return Pick("shopAction"); }
    QColor ShopUnavailable() const { return Pick("shopUnavailable"); }
    QColor ShopSectionTitle() const { return Pick("shopSectionTitle"); }
    QColor ChestRewardNote() const { return Pick("chestRewardNote"); }
    QColor AnswerRight() const { return Pick("answerRight"); }
    QColor AnswerWrong() const { return Pick("answerWrong"); }

signals:
    void nightChanged();

private:
    explicit Theme(QObject* parent = nullptr) : QObject(parent) {}
    // The colour of `name` in today's look, from the palette file (day and night per name).
    QColor Pick(const char* name) const;

    bool m_night = false;
};
