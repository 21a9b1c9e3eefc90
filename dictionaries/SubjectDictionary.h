#pragma once

#include "DictionaryDownload.h"
#include "Records.h"

#include <QPointer>

struct AppDictionary;
class SubjectDictionariesListController;
class WordProgressController;
Q_MOC_INCLUDE("CategoryList.h")

// The page of one built-in dictionary: its title and category, its words with the learner's bars,
// and the download control that copies it into the learner's own dictionaries (done mark once a
// copy exists).
class SubjectDictionaryController : public DictionarySavingPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dictionaryTitle READ DictionaryTitle NOTIFY headerChanged)
    Q_PROPERTY(QString dictionarySubjectTitle READ DictionarySubjectTitle NOTIFY headerChanged)
    // The download control shows while the built-in dictionary has no copy; else the done mark.
    Q_PROPERTY(bool copied READ Copied NOTIFY headerChanged)
    Q_PROPERTY(int totalWords READ TotalWords NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(SubjectDictionariesListController* subjectDictionariesListController MEMBER subjectDictionariesListController NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene NOTIFY scenesChanged)

public:
    using DictionarySavingPage::DictionarySavingPage;

    // The catalogue's own record; set by the category list row.
    AppDictionary* appDictionary = nullptr;
    Dictionary newDictionary;
    SubjectDictionariesListController* subjectDictionariesListController = nullptr;
    ScreenController* dictionariesScene = nullptr;
    ScreenController* exercisesScene = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void DrawDictionary();
    void DrawDictionaryHeader();
    void DrawDictionaryWords();
    void DrawCloudIcon();
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void DownloadDictionary();
    void ShowNewDictionaryLocation();

    QString DictionaryTitle() const { return m_title; }
    QString DictionarySubjectTitle() const { return m_subjectTitle; }
    bool Copied() const { return m_copied; }
    int TotalWords() const { return m_total; }
    QVariantList Rows() const;
    const QList<QPointer<WordProgressController>>& RowList() const { return m_rows; }

signals:
    void headerChanged();
    void rowsChanged();
    void scenesChanged();
    // Both scroll views of the exercises panel go to their bottom (the copy's tile comes last).
    void showNewDictionary();

protected:
    std::vector<int> SourceIds() const override;
    void OnRunStart() override { newDictionary.wordIds.clear(); }
    void AcceptWord(const VocabularyWord& word) override;
    void FinishSteps() override;
    void CloseStep() override { ShowNewDictionaryLocation(); }

private:
    QString m_title, m_subjectTitle;
    bool m_copied = false;
    int m_total = 0;
    QList<QPointer<WordProgressController>> m_rows;
};
