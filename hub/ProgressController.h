#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>

// One bar of a bar chart (the progress screen's repeats chart and the progress-test history):
// its value text, the translation key of its day or month, and how full it is (0.03 to 1).
// `labelY` is the value text's height above the chart's base, in the chart's units.
class ChartUnitController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("bars are made by their chart")
    Q_PROPERTY(QString repeatsTxt MEMBER repeatsTxt CONSTANT)
    Q_PROPERTY(QString unitName MEMBER unitName CONSTANT)
    Q_PROPERTY(qreal fill MEMBER fill CONSTANT)
    Q_PROPERTY(qreal labelY MEMBER labelY CONSTANT)

public:
    using QObject::QObject;
    QString repeatsTxt;
    QString unitName; // "MISC_DAY_MON" .. or "MISC_MONTH_JAN" ..
    qreal fill = 0.03;
    qreal labelY = 0;
};

// A bar chart by day ("daily", the last seven days) or by month ("monthly", the last twelve
// months): its bars, rebuilt by each drawing.
class BarChartController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the charts")
    Q_PROPERTY(QString type READ Type NOTIFY drawn)
    Q_PROPERTY(QVariantList bars READ Bars NOTIFY drawn)

public:
    using QObject::QObject;

    // The chart buttons: tap sound, then the chart of that type.
    Q_INVOKABLE void SwitchChart(const QString& type);
    // "monthly" draws the twelve-month chart; any other value the seven-day chart.
    Q_INVOKABLE void DrawChartBy(const QString& type);

    QString Type() const { return m_type; }
    QVariantList Bars() const { return Ui::Objects(m_bars); }
    const QList<QPointer<ChartUnitController>>& BarList() const { return m_bars; }

signals:
    void drawn();

protected:
    // The bars of the chart of that type (the old ones are gone).
    virtual void Draw(bool monthly) = 0;
    ChartUnitController* AddBar();

private:
    QString m_type = QStringLiteral("daily");
    QList<QPointer<ChartUnitController>> m_bars;
};

// The repeats chart of the progress screen: answered questions by day or month, with its four
// axis labels.
class ChartController : public BarChartController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the progress screen")
    Q_PROPERTY(QVariantList levels READ Levels NOTIFY drawn) // chartLevel1 .. chartLevel4

public:
    using BarChartController::BarChartController;
    QVariantList Levels() const { return m_levels; }

protected:
    void Draw(bool monthly) override;

private:
    QVariantList m_levels;
};

// One day of the goal row: whether that day's goal was met and its weekday key.
class DailyGoalController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the goal row")
    Q_PROPERTY(bool isGoalDone MEMBER isGoalDone CONSTANT)
    Q_PROPERTY(QString dayName MEMBER dayName CONSTANT)

public:
    using QObject::QObject;
    bool isGoalDone = false;
    QString dayName; // "MISC_DAY_MON" ..
};

// The seven-day goal row and its streak line.
class DailyGoalListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the progress screen")
    Q_PROPERTY(QVariantList dailyGoalList READ Goals NOTIFY drawn)
    // The streak line once shown stays shown; `streakAmount` is its "amount".
    Q_PROPERTY(bool streakShown READ StreakShown NOTIFY drawn)
    Q_PROPERTY(int streakAmount READ StreakAmount NOTIFY drawn)

public:
    using QObject::QObject;

    Q_INVOKABLE void DrawDailyGoalList();

    QVariantList Goals() const { return Ui::Objects(m_goals); }
    const QList<QPointer<DailyGoalController>>& GoalList() const { return m_goals; }
    bool StreakShown() const { return m_streakShown; }
    int StreakAmount() const { return m_streakAmount; }

signals:
    void drawn();

private:
    QList<QPointer<DailyGoalController>> m_goals;
    bool m_streakShown = false;
    int m_streakAmount = 0;
};

// The learning-speed meter with the points, owned and mastered words. Each drawing asks the
// needle to turn to +140 degrees at once, then to `needleAngle` (needleTurn).
class MeterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the progress screen")
    Q_PROPERTY(int studySpeed READ StudySpeed NOTIFY drawn) // the "words" of the speed text
    Q_PROPERTY(qreal needleAngle READ NeedleAngle NOTIFY drawn)
    Q_PROPERTY(int xpAmount READ XpAmount NOTIFY drawn)
    Q_PROPERTY(int totalWordsAmount READ TotalWordsAmount NOTIFY drawn)
    Q_PROPERTY(int masteredWordsAmount READ MasteredWordsAmount NOTIFY drawn)

public:
    using QObject::QObject;

    Q_INVOKABLE void Draw();

    int StudySpeed() const { return m_speed; }
    qreal NeedleAngle() const { return m_needle; }
    int XpAmount() const { return m_xp; }
    int TotalWordsAmount() const { return m_total; }
    int MasteredWordsAmount() const { return m_mastered; }

signals:
    void drawn();
    void needleTurn(qreal angle);

private:
    int m_speed = 0;
    qreal m_needle = 140;
    int m_xp = 0, m_total = 0, m_mastered = 0;
};

// The progress panel of the "Game" scene (ProgressPanel.qml): the meter, the repeats chart and the
// goal row, redrawn each time it is shown; its tab bar leads to the other panels, and its
// progress-test button opens the test's history over it.
class ProgressController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* premiumTestHistory MEMBER premiumTestHistory NOTIFY scenesChanged)
    Q_PROPERTY(ChartController* chart READ Chart CONSTANT)
    Q_PROPERTY(MeterController* meter READ Meter CONSTANT)
    Q_PROPERTY(DailyGoalListController* dailyGoal READ DailyGoal CONSTANT)

public:
    explicit ProgressController(QObject* parent = nullptr);

    QPointer<ScreenController> homeScene, exercisesScene, dictionariesScene, shopScene, premiumTestHistory;

    // The tab buttons: "Home", "Exercises", "Dictionaries", "Progress" (this panel, redrawn) or
    // "Shop": tap sound, this panel hidden, the target brought to the front and shown.
    Q_INVOKABLE void OpenTab(const QString& tabName);
    // The progress-test button: the history shows over this panel.
    Q_INVOKABLE void ShowTestHistory();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

    void OnShow() override;

    ChartController* Chart() const { return m_chart; }
    MeterController* Meter() const { return m_meter; }
    DailyGoalListController* DailyGoal() const { return m_goals; }

signals:
    void scenesChanged();
    // The scroll view goes to the top.
    void scrollToTop();

private:
    ChartController* m_chart;
    MeterController* m_meter;
    DailyGoalListController* m_goals;
};
