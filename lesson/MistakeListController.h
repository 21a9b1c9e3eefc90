#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>

class PopupFixMistakesLessonController;
Q_MOC_INCLUDE("MistakePopupControllers.h")

// One row of the mistakes overview: a kind of question and how many mistakes it holds.
class MistakeItemController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the mistakes overview")
    // Text key of the kind.
    Q_PROPERTY(QString mistakeType READ MistakeType CONSTANT)
    Q_PROPERTY(int mistakeAmout READ MistakeAmout NOTIFY amountChanged)

public:
    MistakeItemController(QString typeKey, QObject* parent) : ScreenController(parent), m_type(std::move(typeKey)) {}
    QString MistakeType() const { return m_type; }
    int MistakeAmout() const { return m_amount; }
    void SetAmount(int amount);

signals:
    void amountChanged();

private:
    QString m_type;
    int m_amount = 0;
};

// The mistakes overview of the "Game" scene (MistakeListPanel.qml): the stored mistakes counted
// by the question that produced them (translation, sound, picture), and the way to the
// fix-mistakes lesson.
class MistakeListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mistakeTranslation READ MistakeTranslation NOTIFY mistakesChanged)
    Q_PROPERTY(int mistakeAudio READ MistakeAudio NOTIFY mistakesChanged)
    Q_PROPERTY(int mistakePhoto READ MistakePhoto NOTIFY mistakesChanged)
    // The "amount" of the total text.
    Q_PROPERTY(int totalMistakes READ TotalMistakes NOTIFY mistakesChanged)
    // The rows: translation, audio, photo (MistakeItemController).
    Q_PROPERTY(QVariantList rows READ Rows CONSTANT)
    Q_PROPERTY(PopupFixMistakesLessonController* popupFixMistakesLessonController MEMBER
                   popupFixMistakesLessonController)

public:
    explicit MistakeListController(QObject* parent = nullptr);

    PopupFixMistakesLessonController* popupFixMistakesLessonController = nullptr;

    int MistakeTranslation() const { return m_rows[0]->MistakeAmout(); }
    int MistakeAudio() const { return m_rows[1]->MistakeAmout(); }
    int MistakePhoto() const { return m_rows[2]->MistakeAmout(); }
    int TotalMistakes() const { return m_total; }
    QVariantList Rows() const { return Ui::Objects(m_rows); }

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void DrawMistakeTypes();
    Q_INVOKABLE void ShowMistakeList();
    Q_INVOKABLE void CloseMistakeList();
    Q_INVOKABLE void FixMistakes();

signals:
    void mistakesChanged();
    // The list scrolls back to its top.
    void scrollToTop();

private:
    QList<QPointer<MistakeItemController>> m_rows;
    int m_total = 0;
};
