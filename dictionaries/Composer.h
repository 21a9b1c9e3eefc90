#pragma once

#include "DictionaryDownload.h"
#include "Records.h"

#include <QPointer>
#include <vector>

class AddWordPageController;
class DictionariesListController;
class DictionaryController;
class PopupController;
class PopupLeaveDictionaryController;
class WordRowController;
Q_MOC_INCLUDE("UserDictionaries.h")
Q_MOC_INCLUDE("DictionaryPage.h")

// What the create and edit pages share: the name field, the rows of the working list with their
// count, the word search, the leave-without-save popup, and a save that runs the media walk.
class DictionaryComposerPage : public DictionarySavingPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a composer page is the create or the edit page")
    Q_PROPERTY(DictionariesListController* dictionariesListController MEMBER dictionariesListController NOTIFY scenesChanged)
    Q_PROPERTY(AddWordPageController* addWordPage MEMBER addWordPage NOTIFY scenesChanged)
    Q_PROPERTY(PopupLeaveDictionaryController* popupLeaveWithoutSave READ LeavePopup WRITE SetLeavePopup NOTIFY scenesChanged)
    // The name field's text; the field writes it back as the learner types.
    Q_PROPERTY(QString dictionaryInputField READ DictionaryInputField WRITE SetDictionaryInputField NOTIFY dictionaryInputFieldChanged)
    Q_PROPERTY(int totalWords READ TotalWords NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    explicit DictionaryComposerPage(QObject* parent = nullptr);

    DictionariesListController* dictionariesListController = nullptr;
    AddWordPageController* addWordPage = nullptr;

    // The working list this page draws.
    virtual std::vector<LessonWord>* WorkingWords() = 0;

    Q_INVOKABLE void DrawDictionaryWords();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void ShowAddNewWordsPage();
    Q_INVOKABLE void ShowPopupLeaveWithoutSave();
    Q_INVOKABLE void ClosePopup(PopupController* popup);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void SaveDictionary();
    Q_INVOKABLE void ShowPage() { Show(); }
    Q_INVOKABLE void ClosePage() { Hide(); }

    PopupLeaveDictionaryController* LeavePopup() const;
    void SetLeavePopup(PopupLeaveDictionaryController* popup);
    QString DictionaryInputField() const { return m_inputField; }
    void SetDictionaryInputField(const QString& text);
    int TotalWords() const { return m_total; }
    QVariantList Rows() const;
    const QList<QPointer<WordRowController>>& RowList() const { return m_rows; }

signals:
    void scenesChanged();
    void dictionaryInputFieldChanged();
    void rowsChanged();

protected:
    virtual QString CalledBy() const = 0;
    virtual WordRowController* MakeRow(const LessonWord& word) = 0;
    // Leaving through the popup's back button, after its fade.
    virtual void OnLeaveWithoutSave() {}
    // The start of a save, before the walk.
    virtual void OnSaveStart() {}
    std::vector<int> SourceIds() const override;
    void CloseStep() override { ClosePage(); }

private:
    enum class AfterFade { Nothing, Close, ShowLoading };
    void LeavePopupHidden();

    QPointer<PopupLeaveDictionaryController> m_leavePopup;
    QMetaObject::Connection m_popupConnection;
    AfterFade m_afterFade = AfterFade::Nothing;
    QString m_inputField;
    int m_total = 0;
    QList<QPointer<WordRowController>> m_rows;
};

// The page that makes a new learner dictionary.
class CreateDictionaryController : public DictionaryComposerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    using DictionaryComposerPage::DictionaryComposerPage;

    Dictionary newDictionary;
    // The picked words, in the order they were picked.
    std::vector<LessonWord> newWordList;

    void OnShow() override;
    std::vector<LessonWord>* WorkingWords() override { return &newWordList; }

protected:
    QString CalledBy() const override { return QStringLiteral("createDictionaryController"); }
    WordRowController* MakeRow(const LessonWord& word) override;
    void OnRunStart() override { newDictionary.wordIds.clear(); }
    void AcceptWord(const VocabularyWord& word) override;
    void FinishSteps() override;
};

// The page that renames a learner dictionary and changes its words: it edits the dictionary
// page's working copy and stores it when a save completes.
class EditDictionaryController : public DictionaryComposerPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dictionaryId MEMBER dictionaryId NOTIFY scenesChanged)
    Q_PROPERTY(DictionaryController* dictionaryController MEMBER dictionaryController NOTIFY scenesChanged)
public:
    using DictionaryComposerPage::DictionaryComposerPage;

    DictionaryController* dictionaryController = nullptr;
    int dictionaryId = 0;

    void OnShow() override;
    void DrawEditDictionaryPageHeader();
    std::vector<LessonWord>* WorkingWords() override;

protected:
    QString CalledBy() const override { return QStringLiteral("dictionaryController"); }
    WordRowController* MakeRow(const LessonWord& word) override;
    void OnLeaveWithoutSave() override;
    void OnSaveStart() override;
    void FinishSteps() override;
};

// The word search of the composer: finds words of the vocabulary by part of the word or of its
// translation and picks them into the working list of the page that opened it.
class AddWordPageController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CreateDictionaryController* createDictionaryController MEMBER createDictionaryController NOTIFY scenesChanged)
    Q_PROPERTY(DictionaryController* dictionaryController MEMBER dictionaryController NOTIFY scenesChanged)
    Q_PROPERTY(EditDictionaryController* editDictionaryController MEMBER editDictionaryController NOTIFY scenesChanged)
    Q_PROPERTY(QString calledBy MEMBER calledBy NOTIFY scenesChanged)
    // The search field's text; every change searches (or clears the results when empty).
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    using ScreenController::ScreenController;

    CreateDictionaryController* createDictionaryController = nullptr;
    DictionaryController* dictionaryController = nullptr;
    EditDictionaryController* editDictionaryController = nullptr;
    QString calledBy;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void SearchWords();
    bool IsAlreadySelected(const LessonWord& lessonWord) const;
    void AddNewWord(const LessonWord& lessonWord);
    void RemoveWord(const LessonWord& lessonWord);
    Q_INVOKABLE void ShowPage() { Show(); }
    Q_INVOKABLE void ClosePage() { Hide(); }

    QString SearchText() const { return m_searchText; }
    void SetSearchText(const QString& text);
    QVariantList Rows() const;
    const QList<QPointer<WordRowController>>& RowList() const { return m_rows; }

signals:
    void scenesChanged();
    void searchTextChanged();
    void rowsChanged();

private:
    // The working list named by `calledBy`, or none.
    std::vector<LessonWord>* WorkingList() const;
    void ClearRows();

    QString m_searchText;
    QList<QPointer<WordRowController>> m_rows;
};
