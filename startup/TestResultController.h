#pragma once

#include "ScreenController.h"

// The placement test's result: the stored level and the three ways on.
class TestResultController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* fullLevelTxt MEMBER fullLevelTxt)
    Q_PROPERTY(QQuickItem* levelTxt MEMBER levelTxt)
    Q_PROPERTY(QQuickItem* thankTxt MEMBER thankTxt)
    Q_PROPERTY(QQuickItem* startStudyBtn MEMBER startStudyBtn)
    Q_PROPERTY(QQuickItem* showAnswersBtn MEMBER showAnswersBtn)
    Q_PROPERTY(QQuickItem* repeatTestTxt MEMBER repeatTestTxt)

public:
    using ScreenController::ScreenController;

    QQuickItem *fullLevelTxt = nullptr, *levelTxt = nullptr, *thankTxt = nullptr;
    QQuickItem *startStudyBtn = nullptr, *showAnswersBtn = nullptr, *repeatTestTxt = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    // Localization keys of a level's name in the sentence and as the title ("" for others).
    static QString GetFullLevel(const QString& level);
    static QString GetLevel(const QString& level);
    QString FullLevelText() const { return m_full; }
    QString LevelText() const { return m_level; }

private:
    QString m_full, m_level;
};
