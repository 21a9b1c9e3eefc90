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

    QColor Background() const { return Pick("#F7F6FD", "#273241"); }
    QColor LoaderBackground() const { return Pick("#F7F7FF", "#273241"); }
    QColor Card() const { return Pick("#FFFFFF", "#303D4D"); }
    QColor Membrane() const { return m_night ? QColor(0xE8, 0xD6, 0xCB, 51) : QColor(0, 0, 0, 51); }
    QColor NoticeBackground() const { return Pick("#676767", "#303D4D"); }
    QColor Ink() const { return Pick("#475C98", "#E8D6CB"); }
    QColor Accent() const { return Pick("#5120AE", "#119DA4"); }
    QColor Title() const { return Pick("#2EC4C7", "#119DA4"); }
    QColor IntroTitle() const { return Pick("#4ACCCF", "#119DA4"); }
    QColor Muted() const { return Pick("#A7B3DA", "#748194"); }
    QColor ButtonText() const { return Pick("#FFFFFF", "#E8D6CB"); }
    QColor Link() const { return Pick("#5E2EBA", "#E8D6CB"); }
    QColor LanguageEnglish() const { return QColor(QStringLiteral("#BCC5E3")); }
    QColor Timer() const { return Pick("#FC924C", "#E8A27C"); }
    QColor PopupTitle() const { return Pick("#2B3535", "#C5CBD3"); }
    QColor PopupDesc() const { return Pick("#5F6563", "#748194"); }
    QColor PopupNumber() const { return Pick("#FC924C", "#E8D6CB"); }
    QColor LessonBar() const { return Pick("#546DB5", "#1E2734"); }
    QColor AnswerLabel() const { return Pick("#9BA7CF", "#91A2D6"); }
    QColor RightText() const { return Pick("#43A047", "#4C8577"); }
    QColor WrongText() const { return Pick("#E53935", "#9F4A54"); }
    QColor Outline() const { return Pick("#D2D9F0", "#303D4D"); }
    QColor Perfect() const { return Pick("#119DA4", "#2EC4C7"); }
    QColor Segment() const { return Pick("#6B7CAC", "#E8D6CB"); }
    QColor Delimiter() const { return Pick("#D7DDF0", "#AEB1BA"); }
    QColor AnswerRight() const { return QColor(QStringLiteral("#4C8577")); }
    QColor AnswerWrong() const { return QColor(QStringLiteral("#9F4A54")); }

signals:
    void nightChanged();

private:
    explicit Theme(QObject* parent = nullptr) : QObject(parent) {}
    QColor Pick(const char* day, const char* night) const { return QColor(QLatin1String(m_night ? night : day)); }

    bool m_night = false;
};
