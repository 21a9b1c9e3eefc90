#pragma once

#include "ProgressController.h"
#include "ScreenController.h"

#include <QList>
#include <QPointer>

// The chart of the progress-test history: the best score per day of the last seven days or per
// month of the last twelve months, on a scale of 0 to 5.
class TestChartController : public BarChartController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the history screen")

public:
    using BarChartController::BarChartController;

protected:
    void Draw(bool monthly) override;
};

// The history screen of the progress test (TestHistoryPanel.qml): the current score with its
// award, the awards to earn, the chart and the start button. It opens over the progress panel
// and over the test when the learner leaves it.
class PremiumTestHistoryController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString points READ Points NOTIFY drawn)
    Q_PROPERTY(int award READ Award NOTIFY drawn) // the big award shown, 1 to 5; 0 none yet
    Q_PROPERTY(TestChartController* chart READ Chart CONSTANT)

public:
    explicit PremiumTestHistoryController(QObject* parent = nullptr);

    void OnShow() override;
    Q_INVOKABLE void ShowTrophy();
    // The close button.
    Q_INVOKABLE void Close();

    QString Points() const { return m_points; }
    int Award() const { return m_award; }
    TestChartController* Chart() const { return m_chart; }

signals:
    void drawn();
    void scrollToTop();

private:
    TestChartController* m_chart;
    QString m_points;
    int m_award = 0;
};
