#pragma once

#include "ScreenController.h"

// The placement test's result: the stored level and the three ways on (TestResultScreen.qml:
// `fullLevelTxt`, `levelTxt`, `thankTxt`, `startStudyBtn`, `showAnswersBtn`, `repeatTestTxt`).
class TestResultController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullLevelTxt READ FullLevelText NOTIFY textsChanged)
    Q_PROPERTY(QString levelTxt READ LevelText NOTIFY textsChanged)

public:
    using ScreenController::ScreenController;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    // Localization keys of a level's name in the sentence and as the title ("" for others).
    static QString GetFullLevel(const QString& level);
    static QString GetLevel(const QString& level);
    QString FullLevelText() const { return m_full; }
    QString LevelText() const { return m_level; }

signals:
    void textsChanged();

private:
    QString m_full, m_level;
};
