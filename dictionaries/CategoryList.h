#pragma once

#include "ScreenController.h"

#include <QPointer>

struct AppDictionary;
class SubjectDictionaryController;
Q_MOC_INCLUDE("SubjectDictionary.h")

// One row of a category's list: its number, the built-in dictionary's title, its word count and
// whether the learner has copied it (the done mark) or not (the download mark).
class SubjectDicThumbController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the category list")
    Q_PROPERTY(QString id READ Id CONSTANT)
    Q_PROPERTY(QString dictionaryTitle MEMBER dictionaryTitle CONSTANT)
    Q_PROPERTY(QString wordAmount MEMBER wordAmount CONSTANT)
    Q_PROPERTY(int dicCounter MEMBER dicCounter CONSTANT)
    Q_PROPERTY(bool copied MEMBER copied CONSTANT)

public:
    using QObject::QObject;

    SubjectDictionaryController* dictionaryAppPage = nullptr;
    // The catalogue's own record.
    AppDictionary* appDictionary = nullptr;
    QString wordAmount;
    QString dictionaryTitle;
    int dicCounter = 0;
    bool copied = false;

    Q_INVOKABLE void OpenDictionary();
    void DrawThumb();
    static QString GetEnding(int amount);
    QString Id() const { return m_id; }

private:
    QString m_id;
};

// The built-in dictionaries of one category, opened from its tile; shown over the tab.
class SubjectDictionariesListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int categoryId MEMBER categoryId NOTIFY headerChanged)
    Q_PROPERTY(QString subjectName MEMBER subjectName NOTIFY headerChanged)
    Q_PROPERTY(QString subjectTitle READ SubjectTitle NOTIFY headerChanged)
    Q_PROPERTY(SubjectDictionaryController* dictionaryAppPage MEMBER dictionaryAppPage NOTIFY dictionaryAppPageChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    using ScreenController::ScreenController;

    int categoryId = 0;
    QString subjectName;
    SubjectDictionaryController* dictionaryAppPage = nullptr;

    void OnShow() override;
    Q_INVOKABLE void DrawSubjectDictionaryList();
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    QString SubjectTitle() const { return m_subjectTitle; }
    QVariantList Rows() const { return Ui::Objects(m_rows); }
    const QList<QPointer<SubjectDicThumbController>>& RowList() const { return m_rows; }

signals:
    void headerChanged();
    void dictionaryAppPageChanged();
    void rowsChanged();

private:
    QString m_subjectTitle;
    QList<QPointer<SubjectDicThumbController>> m_rows;
};
