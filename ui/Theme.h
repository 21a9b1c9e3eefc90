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
    // Hub: tab bar, home menu, profile header and its sliders, exercise cards and list.
    Q_PROPERTY(QColor footerBackground READ FooterBackground NOTIFY nightChanged)
    Q_PROPERTY(QColor footerLine READ FooterLine NOTIFY nightChanged)
    Q_PROPERTY(QColor footerDelimiter READ FooterDelimiter NOTIFY nightChanged)
    Q_PROPERTY(QColor footerActiveTitle READ FooterActiveTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor homeDate READ HomeDate NOTIFY nightChanged)
    Q_PROPERTY(QColor homeWelcome READ HomeWelcome NOTIFY nightChanged)
    Q_PROPERTY(QColor homeTileTitle READ HomeTileTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor headerBar READ HeaderBar NOTIFY nightChanged)
    Q_PROPERTY(QColor headerOutline READ HeaderOutline NOTIFY nightChanged)
    Q_PROPERTY(QColor headerAmount READ HeaderAmount NOTIFY nightChanged)
    Q_PROPERTY(QColor headerHeartsAmount READ HeaderHeartsAmount NOTIFY nightChanged)
    Q_PROPERTY(QColor explainSliderBackground READ ExplainSliderBackground NOTIFY nightChanged)
    Q_PROPERTY(QColor explainSliderOutline READ ExplainSliderOutline NOTIFY nightChanged)
    Q_PROPERTY(QColor explainSliderAmount READ ExplainSliderAmount NOTIFY nightChanged)
    Q_PROPERTY(QColor explainSliderTitle READ ExplainSliderTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor explainSliderDesc READ ExplainSliderDesc NOTIFY nightChanged)
    Q_PROPERTY(QColor exerciseLine READ ExerciseLine NOTIFY nightChanged)
    Q_PROPERTY(QColor exerciseTime READ ExerciseTime NOTIFY nightChanged)
    Q_PROPERTY(QColor exerciseTitle READ ExerciseTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor exerciseButtonTitle READ ExerciseButtonTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor sectionDesc READ SectionDesc NOTIFY nightChanged)
    Q_PROPERTY(QColor cheerUp READ CheerUp NOTIFY nightChanged)
    // The heart and reward panels.
    Q_PROPERTY(QColor rewardCount READ RewardCount NOTIFY nightChanged)        // heart counts of the ad panels
    Q_PROPERTY(QColor rewardTitle READ RewardTitle NOTIFY nightChanged)        // reward panels' first lines
    Q_PROPERTY(QColor exerciseHeartCount READ ExerciseHeartCount NOTIFY nightChanged) // earn-a-heart panel's count
    Q_PROPERTY(QColor exerciseButtonText READ ExerciseButtonText NOTIFY nightChanged) // earn-a-heart panel's button
    Q_PROPERTY(QColor premiumTopText READ PremiumTopText NOTIFY nightChanged)  // unlimited switch, top line
    Q_PROPERTY(QColor priceText READ PriceText NOTIFY nightChanged)            // refill price
    Q_PROPERTY(QColor crystalBalance READ CrystalBalance NOTIFY nightChanged)  // crystals held, gift heart
    Q_PROPERTY(QColor unlimitedText READ UnlimitedText NOTIFY nightChanged)    // gift overlay's unlimited line
    // Hearts, crystals and the shop.
    Q_PROPERTY(QColor sliderBackground READ SliderBackground NOTIFY nightChanged) // the heart sliders and panels
    Q_PROPERTY(QColor sliderOutline READ SliderOutline NOTIFY nightChanged)
    Q_PROPERTY(QColor adSubText READ AdSubText NOTIFY nightChanged)             // second lines on heart tiles
    Q_PROPERTY(QColor shopAction READ ShopAction NOTIFY nightChanged)           // a card's usable action
    Q_PROPERTY(QColor shopUnavailable READ ShopUnavailable NOTIFY nightChanged) // a card's spent look
    Q_PROPERTY(QColor shopSectionTitle READ ShopSectionTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor chestRewardNote READ ChestRewardNote NOTIFY nightChanged)
    Q_PROPERTY(QColor dicBuiltInTitle READ DicBuiltInTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor dicCancel READ DicCancel NOTIFY nightChanged)
    Q_PROPERTY(QColor dicCancelEdit READ DicCancelEdit NOTIFY nightChanged)
    Q_PROPERTY(QColor dicDelimiter READ DicDelimiter NOTIFY nightChanged)
    Q_PROPERTY(QColor dicEditText READ DicEditText NOTIFY nightChanged)
    Q_PROPERTY(QColor dicLabel READ DicLabel NOTIFY nightChanged)
    Q_PROPERTY(QColor dicName READ DicName NOTIFY nightChanged)
    Q_PROPERTY(QColor dicPageTitle READ DicPageTitle NOTIFY nightChanged)
    Q_PROPERTY(QColor dicPlaceholder READ DicPlaceholder NOTIFY nightChanged)
    Q_PROPERTY(QColor dicRowNative READ DicRowNative NOTIFY nightChanged)
    Q_PROPERTY(QColor dicRowTotal READ DicRowTotal NOTIFY nightChanged)
    Q_PROPERTY(QColor dicSave READ DicSave NOTIFY nightChanged)
    Q_PROPERTY(QColor dicSectionDesc READ DicSectionDesc NOTIFY nightChanged)
    Q_PROPERTY(QColor dicStudyText READ DicStudyText NOTIFY nightChanged)
    Q_PROPERTY(QColor dicSubLine READ DicSubLine NOTIFY nightChanged)
    Q_PROPERTY(QColor dicTileNumber READ DicTileNumber NOTIFY nightChanged)
    Q_PROPERTY(QColor dicTileTotal READ DicTileTotal NOTIFY nightChanged)
    Q_PROPERTY(QColor dicTotalWords READ DicTotalWords NOTIFY nightChanged)
    Q_PROPERTY(QColor dicUnderline READ DicUnderline NOTIFY nightChanged)
    Q_PROPERTY(QColor dicValue READ DicValue NOTIFY nightChanged)
    Q_PROPERTY(QColor heartSliderBg READ HeartSliderBg NOTIFY nightChanged)
    Q_PROPERTY(QColor heartSliderOutline READ HeartSliderOutline NOTIFY nightChanged)
    Q_PROPERTY(QColor answerRight READ AnswerRight CONSTANT)
    Q_PROPERTY(QColor answerWrong READ AnswerWrong CONSTANT)
    // Hub: settings, level page, leaderboard, rate popup.
    Q_PROPERTY(QColor settingsTitle READ SettingsTitle NOTIFY nightChanged) // settings and level page titles
    Q_PROPERTY(QColor settingsName READ SettingsName NOTIFY nightChanged) // the learner's name on the settings panel
    Q_PROPERTY(QColor settingsSubText READ SettingsSubText NOTIFY nightChanged) // the sync button's sub-text
    Q_PROPERTY(QColor settingsValue READ SettingsValue NOTIFY nightChanged) // voice, language, level and share values
    Q_PROPERTY(QColor nameInput READ NameInput NOTIFY nightChanged) // the name popup's placeholder and typed text
    Q_PROPERTY(QColor levelReset READ LevelReset NOTIFY nightChanged) // the level page's reset text
    Q_PROPERTY(QColor levelNumber READ LevelNumber NOTIFY nightChanged) // picker numbers, the split text
    Q_PROPERTY(QColor softText READ SoftText NOTIFY nightChanged) // level names, remind-later link, form description
    Q_PROPERTY(QColor pickerLine READ PickerLine NOTIFY nightChanged) // picker separator lines
    Q_PROPERTY(QColor leaderRank READ LeaderRank NOTIFY nightChanged) // leaderboard ranks
    Q_PROPERTY(QColor leaderStat READ LeaderStat NOTIFY nightChanged) // leaderboard streak, crowns and XP
    Q_PROPERTY(QColor leaderLine READ LeaderLine NOTIFY nightChanged) // leaderboard row delimiters
    Q_PROPERTY(QColor rateTitle READ RateTitle NOTIFY nightChanged) // rate popup titles
    Q_PROPERTY(QColor sorryText READ SorryText NOTIFY nightChanged) // the sorry page's description
    Q_PROPERTY(QColor rateInput READ RateInput NOTIFY nightChanged) // the form's placeholders and typed texts
    // Progress screen, its charts and the progress test.
    Q_PROPERTY(QColor streakText READ StreakText NOTIFY nightChanged)
    Q_PROPERTY(QColor resultNumber READ ResultNumber NOTIFY nightChanged)   // result card numbers
    Q_PROPERTY(QColor meterAmount READ MeterAmount NOTIFY nightChanged)     // figures on the meter
    Q_PROPERTY(QColor meterLabel READ MeterLabel NOTIFY nightChanged)       // the meter's end labels
    Q_PROPERTY(QColor chartText READ ChartText NOTIFY nightChanged)         // axis numbers, bar values
    Q_PROPERTY(QColor dayName READ DayName NOTIFY nightChanged)             // weekday and month names
    Q_PROPERTY(QColor gridBase READ GridBase NOTIFY nightChanged)           // a chart's base line
    Q_PROPERTY(QColor gridLine READ GridLine NOTIFY nightChanged)           // a chart's other lines
    // Word card and mistakes screens.
    Q_PROPERTY(QColor mistakeType READ MistakeType NOTIFY nightChanged) // mistakes overview: kind of a row
    Q_PROPERTY(QColor mistakeAmount READ MistakeAmount NOTIFY nightChanged) // mistakes overview: count of a row
    Q_PROPERTY(QColor mistakeTotal READ MistakeTotal NOTIFY nightChanged) // mistakes total
    Q_PROPERTY(QColor mistakeDesc READ MistakeDesc NOTIFY nightChanged) // mistakes popups' description
    Q_PROPERTY(QColor startLessonText READ StartLessonText NOTIFY nightChanged) // fix-mistakes start button
    Q_PROPERTY(QColor cardText READ CardText NOTIFY nightChanged) // word card: article, definition, sentences
    Q_PROPERTY(QColor wordAlien READ WordAlien NOTIFY nightChanged) // word card: the word
    Q_PROPERTY(QColor wordNative READ WordNative NOTIFY nightChanged) // word card: its translation
    Q_PROPERTY(QColor cardScript READ CardScript NOTIFY nightChanged) // word card: transcription
    Q_PROPERTY(QColor cardSpeech READ CardSpeech NOTIFY nightChanged) // word card: section titles
    Q_PROPERTY(QColor cardLevel READ CardLevel NOTIFY nightChanged) // word card: level on its badge
    Q_PROPERTY(QColor cardSoundDot READ CardSoundDot NOTIFY nightChanged) // word card: dots of the sound rows
    Q_PROPERTY(QColor cardExtraText READ CardExtraText NOTIFY nightChanged) // word card: remove, reset, report
    Q_PROPERTY(QColor continueText READ ContinueText NOTIFY nightChanged) // continue buttons
    Q_PROPERTY(QColor placeholder READ Placeholder NOTIFY nightChanged) // input placeholder and text
    // The desktop sponsor card that stands in for a rewarded video.
    Q_PROPERTY(QColor sponsorCover READ SponsorCover NOTIFY nightChanged) // the cover behind the card
    Q_PROPERTY(QColor sponsorCard READ SponsorCard NOTIFY nightChanged)
    Q_PROPERTY(QColor sponsorText READ SponsorText NOTIFY nightChanged)
    Q_PROPERTY(QColor sponsorCountdown READ SponsorCountdown NOTIFY nightChanged)
    Q_PROPERTY(QColor sponsorClose READ SponsorClose NOTIFY nightChanged)
    // The scale the window draws the canvas at: pictures are decoded at the size they are drawn,
    // not at their size on the canvas.
    Q_PROPERTY(qreal pictureScale READ PictureScale WRITE SetPictureScale NOTIFY pictureScaleChanged)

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
    // The same picture for an Image item with that fillMode, through the engine's own provider.
    Q_INVOKABLE QUrl imageUrl(const QString& name, int fillMode) const;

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
    QColor AdSubText() const { return Pick("adSubText"); }
    QColor HeartSliderBg() const { return Pick("heartSliderBg"); }
    QColor HeartSliderOutline() const { return Pick("heartSliderOutline"); }
    QColor SliderBackground() const { return Pick("sliderBackground"); }
    QColor SliderOutline() const { return Pick("sliderOutline"); }
    QColor DicBuiltInTitle() const { return Pick("dicBuiltInTitle"); }
    QColor DicCancel() const { return Pick("dicCancel"); }
    QColor DicCancelEdit() const { return Pick("dicCancelEdit"); }
    QColor DicDelimiter() const { return Pick("dicDelimiter"); }
    QColor DicEditText() const { return Pick("dicEditText"); }
    QColor DicLabel() const { return Pick("dicLabel"); }
    QColor DicName() const { return Pick("dicName"); }
    QColor DicPageTitle() const { return Pick("dicPageTitle"); }
    QColor DicPlaceholder() const { return Pick("dicPlaceholder"); }
    QColor DicRowNative() const { return Pick("dicRowNative"); }
    QColor DicRowTotal() const { return Pick("dicRowTotal"); }
    QColor DicSave() const { return Pick("dicSave"); }
    QColor DicSectionDesc() const { return Pick("dicSectionDesc"); }
    QColor DicStudyText() const { return Pick("dicStudyText"); }
    QColor DicSubLine() const { return Pick("dicSubLine"); }
    QColor DicTileNumber() const { return Pick("dicTileNumber"); }
    QColor DicTileTotal() const { return Pick("dicTileTotal"); }
    QColor DicTotalWords() const { return Pick("dicTotalWords"); }
    QColor DicUnderline() const { return Pick("dicUnderline"); }
    QColor DicValue() const { return Pick("dicValue"); }
    QColor FooterBackground() const { return Pick("footerBackground"); }
    QColor FooterLine() const { return Pick("footerLine"); }
    QColor FooterDelimiter() const { return Pick("footerDelimiter"); }
    QColor FooterActiveTitle() const { return Pick("footerActiveTitle"); }
    QColor HomeDate() const { return Pick("homeDate"); }
    QColor HomeWelcome() const { return Pick("homeWelcome"); }
    QColor HomeTileTitle() const { return Pick("homeTileTitle"); }
    QColor HeaderBar() const { return Pick("headerBar"); }
    QColor HeaderOutline() const { return Pick("headerOutline"); }
    QColor HeaderAmount() const { return Pick("headerAmount"); }
    QColor HeaderHeartsAmount() const { return Pick("headerHeartsAmount"); }
    QColor ExplainSliderBackground() const { return Pick("explainSliderBackground"); }
    QColor ExplainSliderOutline() const { return Pick("explainSliderOutline"); }
    QColor ExplainSliderAmount() const { return Pick("explainSliderAmount"); }
    QColor ExplainSliderTitle() const { return Pick("explainSliderTitle"); }
    QColor ExplainSliderDesc() const { return Pick("explainSliderDesc"); }
    QColor ExerciseLine() const { return Pick("exerciseLine"); }
    QColor ExerciseTime() const { return Pick("exerciseTime"); }
    QColor ExerciseTitle() const { return Pick("exerciseTitle"); }
    QColor ExerciseButtonTitle() const { return Pick("exerciseButtonTitle"); }
    QColor SectionDesc() const { return Pick("sectionDesc"); }
    QColor CheerUp() const { return Pick("cheerUp"); }
    QColor RewardCount() const { return Pick("rewardCount"); }
    QColor RewardTitle() const { return Pick("rewardTitle"); }
    QColor ExerciseHeartCount() const { return Pick("exerciseHeartCount"); }
    QColor ExerciseButtonText() const { return Pick("exerciseButtonText"); }
    QColor PremiumTopText() const { return Pick("premiumTopText"); }
    QColor PriceText() const { return Pick("priceText"); }
    QColor CrystalBalance() const { return Pick("crystalBalance"); }
    QColor UnlimitedText() const { return Pick("unlimitedText"); }
    QColor ShopAction() const { return Pick("shopAction"); }
    QColor ShopUnavailable() const { return Pick("shopUnavailable"); }
    QColor ShopSectionTitle() const { return Pick("shopSectionTitle"); }
    QColor ChestRewardNote() const { return Pick("chestRewardNote"); }
    QColor AnswerRight() const { return Pick("answerRight"); }
    QColor AnswerWrong() const { return Pick("answerWrong"); }
    QColor SettingsTitle() const { return Pick("settingsTitle"); }
    QColor SettingsName() const { return Pick("settingsName"); }
    QColor SettingsSubText() const { return Pick("settingsSubText"); }
    QColor SettingsValue() const { return Pick("settingsValue"); }
    QColor NameInput() const { return Pick("nameInput"); }
    QColor LevelReset() const { return Pick("levelReset"); }
    QColor LevelNumber() const { return Pick("levelNumber"); }
    QColor SoftText() const { return Pick("softText"); }
    QColor PickerLine() const { return Pick("pickerLine"); }
    QColor LeaderRank() const { return Pick("leaderRank"); }
    QColor LeaderStat() const { return Pick("leaderStat"); }
    QColor LeaderLine() const { return Pick("leaderLine"); }
    QColor RateTitle() const { return Pick("rateTitle"); }
    QColor SorryText() const { return Pick("sorryText"); }
    QColor RateInput() const { return Pick("rateInput"); }
    QColor StreakText() const { return Pick("streakText"); }
    QColor ResultNumber() const { return Pick("resultNumber"); }
    QColor MeterAmount() const { return Pick("meterAmount"); }
    QColor MeterLabel() const { return Pick("meterLabel"); }
    QColor ChartText() const { return Pick("chartText"); }
    QColor DayName() const { return Pick("dayName"); }
    QColor GridBase() const { return Pick("gridBase"); }
    QColor GridLine() const { return Pick("gridLine"); }
    QColor MistakeType() const { return Pick("mistakeType"); }
    QColor MistakeAmount() const { return Pick("mistakeAmount"); }
    QColor MistakeTotal() const { return Pick("mistakeTotal"); }
    QColor MistakeDesc() const { return Pick("mistakeDesc"); }
    QColor StartLessonText() const { return Pick("startLessonText"); }
    QColor CardText() const { return Pick("cardText"); }
    QColor WordAlien() const { return Pick("wordAlien"); }
    QColor WordNative() const { return Pick("wordNative"); }
    QColor CardScript() const { return Pick("cardScript"); }
    QColor CardSpeech() const { return Pick("cardSpeech"); }
    QColor CardLevel() const { return Pick("cardLevel"); }
    QColor CardSoundDot() const { return Pick("cardSoundDot"); }
    QColor CardExtraText() const { return Pick("cardExtraText"); }
    QColor ContinueText() const { return Pick("continueText"); }
    QColor Placeholder() const { return Pick("placeholder"); }
    QColor SponsorCover() const { return Pick("sponsorCover"); }
    QColor SponsorCard() const { return Pick("sponsorCard"); }
    QColor SponsorText() const { return Pick("sponsorText"); }
    QColor SponsorCountdown() const { return Pick("sponsorCountdown"); }
    QColor SponsorClose() const { return Pick("sponsorClose"); }
    qreal PictureScale() const { return m_pictureScale; }
    void SetPictureScale(qreal scale);

signals:
    void nightChanged();
    void pictureScaleChanged();

private:
    explicit Theme(QObject* parent = nullptr) : QObject(parent) {}
    // The colour of `name` in today's look, from the palette file (day and night per name).
    QColor Pick(const char* name) const;

    bool m_night = false;
    qreal m_pictureScale = 1.0;
};
