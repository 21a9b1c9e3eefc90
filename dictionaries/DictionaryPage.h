#pragma once

#include "PopupController.h"
#include "Records.h"
#include "ScreenController.h"

#include <QPointer>
#include <vector>

class DictionariesListController;
class EditDictionaryController;
class WordProgressController;
Q_MOC_INCLUDE("UserDictionaries.h")
Q_MOC_INCLUDE("Composer.h")

// The confirmation popup before a dictionary is deleted (and the leave-without-save popup of the
// create and edit pages): fades in when shown, out before it is hidden.
class PopupDictionaryDeleteController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PopupController::PopupController;
protected:
    bool ComesToFront() const override { return true; }
};

class PopupLeaveDictionaryController : public PopupDictionaryDeleteController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PopupDictionaryDeleteController::PopupDictionaryDeleteController;
};

// The page of one learner dictionary: its name, its words with their bars, the repeat and learn
// starts through the heart gate, the edit page and the delete. Each showing builds a working copy
// (`newWordList`, `newDictionary`) that the edit page, the word search and the rows change.
class DictionaryController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* advertisingController MEMBER advertisingController NOTIFY scenesChanged)
    // The ad offer (StudyAdOffer); when unset, the overlay's `adWatchOfferController`.
    Q_PROPERTY(QObject* adWatchOfferController MEMBER adWatchOfferController NOTIFY scenesChanged)
    Q_PROPERTY(DictionariesListController* dictionariesListController MEMBER dictionariesListController NOTIFY scenesChanged)
    Q_PROPERTY(int dictionaryId MEMBER dictionaryId NOTIFY scenesChanged)
    Q_PROPERTY(EditDictionaryController* editDictionaryPage MEMBER editDictionaryPage NOTIFY scenesChanged)
    Q_PROPERTY(PopupDictionaryDeleteController* deleteDictionaryPopup READ DeletePopup WRITE SetDeletePopup NOTIFY scenesChanged)
    Q_PROPERTY(QObject* profileHeaderController MEMBER profileHeaderController NOTIFY scenesChanged)
    // The lesson countdown backdrop a study start brings to the front.
    Q_PROPERTY(ScreenController* fakeLessonCountdownScene MEMBER fakeLessonCountdownScene NOTIFY scenesChanged)
    Q_PROPERTY(QString dictionaryTitle READ DictionaryTitle NOTIFY wordsChanged)
    Q_PROPERTY(int totalWords READ TotalWords NOTIFY wordsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY wordsChanged)
    Q_PROPERTY(bool repeatBtn READ RepeatEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool studyBtn READ StudyEnabled NOTIFY buttonsChanged)

public:
    explicit DictionaryController(QObject* parent = nullptr);

    QObject* advertisingController = nullptr;
    QObject* adWatchOfferController = nullptr;
    DictionariesListController* dictionariesListController = nullptr;
    int dictionaryId = 0;
    EditDictionaryController* editDictionaryPage = nullptr;
    QObject* profileHeaderController = nullptr;
    ScreenController* fakeLessonCountdownScene = nullptr;
    // The working copy.
    std::vector<LessonWord> newWordList;
    Dictionary newDictionary;

    void OnShow() override;
    void SetNewWordList();
    void DrawDictionaryHeader();
    Q_INVOKABLE void DrawDictionaryWords();
    Q_INVOKABLE void DrawDictionary();
    Q_INVOKABLE void SwitchDesign();
    bool DictionaryHasOldWords() const;
    bool DictionaryHasNewWords() const;
    Q_INVOKABLE void StartRepeatDictionary();
    Q_INVOKABLE void StartLearnDictionary();
    void ContinueWithAd();
    void ContinueWithAdNewWords();
    void ContinueWithStudy();
    void ContinueWithStudyNewWords();
    Q_INVOKABLE void EditDictionary();
    Q_INVOKABLE void DeleteDictionaryAskQuestion();
    Q_INVOKABLE void DeleteDictionary();
    Q_INVOKABLE void ClosePopup(PopupController* popup);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void ShowPage() { Show(); }
    Q_INVOKABLE void ClosePage() { Hide(); }

    // An edit save stored `newDictionary` as the learner's record: until the next working copy,
    // a rename at the start of a further save reaches the stored record at once.
    void MarkWorkingCopyStored() { m_workingCopyStored = true; }
    bool IsWorkingCopyStored() const { return m_workingCopyStored; }

    PopupDictionaryDeleteController* DeletePopup() const { return m_deletePopup; }
    void SetDeletePopup(PopupDictionaryDeleteController* popup);
    QString DictionaryTitle() const { return newDictionary.name; }
    int TotalWords() const { return static_cast<int>(newWordList.size()); }
    QVariantList Rows() const;
    const QList<QPointer<WordProgressController>>& RowList() const { return m_rows; }
    bool RepeatEnabled() const { return m_repeat; }
    bool StudyEnabled() const { return m_study; }

signals:
    void scenesChanged();
    void wordsChanged();
    void buttonsChanged();

private:
    void StartStudy(bool newWords);
    void ContinueStudy(bool newWords);
    void OfferAd(bool newWords);
    void DeleteAfterFade();

    QPointer<PopupDictionaryDeleteController> m_deletePopup;
    QMetaObject::Connection m_popupConnection;
    bool m_deletePending = false;
    bool m_workingCopyStored = false;
    bool m_repeat = false;
    bool m_study = false;
    QList<QPointer<WordProgressController>> m_rows;
};
