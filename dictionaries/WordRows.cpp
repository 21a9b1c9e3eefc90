/*
 * Backs the word rows of the dictionary pages and the composer: loads thumbnails, works out
 * mastery bars and applies the add/remove toggle. Drawing a composer row fills its texts, takes a
 * built-in picture or asks the shared loader for one, and sets the toggle from its page's working
 * list. A picture that arrives later reaches the painting item through the row's signal. A tap
 * flips the toggle and leaves the list change to the row's kind.
 */
#include "WordRows.h"

#include "Composer.h"
#include "DictionaryCounts.h"
#include "DictionaryPage.h"
#include "ScreenController.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/Media.h"
#include "platform/ResourceImages.h"

#include <QPainter>
#include <algorithm>

// ---- thumbnails ----

WordThumbnails& WordThumbnails::instance()
{
    static WordThumbnails* thumbnails = new WordThumbnails; // lives to the end of the program
    return *thumbnails;
}

void WordThumbnails::Request(int wordId, QObject* owner, std::function<void(const QImage&)> done)
{
    if (const auto cached = m_cache.constFind(wordId); cached != m_cache.constEnd()) {
        // Runs inside this call, so the caller must be ready for its callback before Request
        // returns.
        done(*cached);
        return;
    }
    m_waiting.push_back({wordId, owner, std::move(done)});
    Pump();
}

// Starts waiting requests in the order they came until the slots are full: of 10 uncached requests
// made together, 4 run and 6 wait, and each fetch that ends lets the next one in. Entries settled
// without a download take no slot.
void WordThumbnails::Pump()
{
    while (m_inFlight < kMaxInFlight && !m_waiting.empty()) {
        Pending next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!next.owner)
            continue; // its row has gone
        // Several rows can wait for the same word, so the cache is checked again: an earlier fetch
        // may have brought the picture in the meantime.
        if (const auto cached = m_cache.constFind(next.wordId); cached != m_cache.constEnd()) {
            next.done(*cached);
            continue;
        }
        // Counted before the start, so that a fetch that ends at once has a slot to give back.
        ++m_inFlight;
        m_tasks->Start([this, next = std::move(next)]() mutable { return Fetch(std::move(next)); });
    }
}

// Takes the entry by value, which keeps the id, the owner pointer and the callback alive in the
// coroutine across the co_await.
QCoro::Task<> WordThumbnails::Fetch(Pending pending)
{
    const QUrl url(Words::domain + QStringLiteral("/thumbs/") + QString::number(pending.wordId) + QStringLiteral(".jpg"));
    const HttpResult result = co_await m_tasks->Get(url);
    // The slot is given back on success, failure and stop alike. A stopped fetch skips Pump below,
    // so stopping does not start the next request.
    --m_inFlight;
    if (!result.stopped && result.ok) {
        const QImage picture = DecodeJpeg(result.body);
        if (!picture.isNull()) {
            // Kept even when the row has gone, so the next row for this word needs no download.
            m_cache.insert(pending.wordId, picture);
            if (pending.owner)
                pending.done(picture);
        }
    }
    if (!result.stopped)
        Pump();
}

void WordThumbnails::ResetForTests()
{
    // The queue is emptied before the tasks stop and the counter is zeroed after it, since a
    // stopped fetch that resumes still lowers the counter.
    m_waiting.clear();
    m_tasks->StopAll();
    m_inFlight = 0;
    m_cache.clear();
    m_tasks = std::make_unique<TaskScope>();
}

WordRowController* ThumbnailItem::Row() const { return m_row; }

void ThumbnailItem::SetRow(WordRowController* row)
{
    if (m_row == row)
        return;
    // Without this the item would go on repainting for a row it no longer shows.
    disconnect(m_connection);
    m_row = row;
    if (row)
        m_connection = connect(row, &WordRowController::thumbChanged, this, [this] { update(); });
    emit rowChanged();
    // Repaints for a null row as well, which clears the former picture.
    update();
}

void ThumbnailItem::paint(QPainter* painter)
{
    if (!m_row || !m_row->HasThumb())
        return;
    const QImage image = m_row->Thumb();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Fits the picture without distortion and centres it: 200 x 100 in a 100 x 100 item becomes
    // 100 x 50, placed 25 from the top.
    const QSizeF scaled = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    painter->drawImage(target, image);
}

// ---- rows with a mastery bar ----

WordProgressController::WordProgressController(const LessonWord& word, QObject* parent)
    : QObject(parent), lessonWord(word)
{
    if (const VocabularyWord* entry = Vocabulary::SearchWordById(word.i)) {
        wordAlien = entry->alien;
        wordNative = entry->native;
    }
    DrawWordProgress();
}

void WordProgressController::DrawWordProgress()
{
    const LessonWord* learner = DictionaryCounts::LearnerWord(lessonWord.i);
    // A word without a learner record gets the fill for an r of 0.
    sliderTongue = DictionaryCounts::MasteryFill(learner ? learner->r : 0);
}

// ---- composer rows ----

namespace ComposerList {
bool Contains(const std::vector<LessonWord>& list, int i)
{
    return std::any_of(list.begin(), list.end(), [i](const LessonWord& w) { return w.i == i; });
}

bool Append(std::vector<LessonWord>& list, const LessonWord& word)
{
    // The entry already in the list stays as it is, and the new one is dropped.
    if (Contains(list, word.i))
        return false;
    list.push_back(word);
    return true;
}

bool RemoveFirst(std::vector<LessonWord>& list, int i)
{
    const auto found = std::find_if(list.begin(), list.end(), [i](const LessonWord& w) { return w.i == i; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}
} // namespace ComposerList

WordRowController::WordRowController(const LessonWord& word, QObject* parent) : QObject(parent), lessonWord(word) {}

void WordRowController::Draw()
{
    const VocabularyWord* entry = Vocabulary::SearchWordById(lessonWord.i);
    if (entry) {
        m_alien = entry->alien;
        m_native = entry->native;
        // Only words without built-in media go to the loader; a word missing from the vocabulary
        // gets neither texts nor picture.
        if (entry->localFile == 1)
            m_builtIn = ResourceImages::Url(QStringLiteral("Textures/") + QString::number(lessonWord.i));
        else
            DownloadImagesIE(QString::number(lessonWord.i));
    }
    // Read from the working list, so a newly made row for a word picked earlier starts with the
    // remove image.
    SetRemoveState(IsInList());
}

void WordRowController::DownloadImagesIE(const QString& imageFileName)
{
    QPointer<WordRowController> self(this);
    // The row is passed as owner as well, so a request still waiting when the row goes is never
    // sent.
    WordThumbnails::instance().Request(imageFileName.toInt(), this, [self](const QImage& picture) {
        if (!self)
            return;
        self->m_thumb = picture;
        emit self->thumbChanged();
    });
}

void WordRowController::ToggleWord()
{
    Ui::Tap();
    if (m_remove) {
        // The state changes before the kind acts, because RemoveWord can make the page redraw its
        // rows. Nothing of this row is used after that call.
        SetRemoveState(false);
        RemoveWord();
    } else {
        SetRemoveState(true);
        AddWord();
    }
}

void WordRowController::SetRemoveState(bool remove)
{
    if (m_remove == remove)
        return;
    m_remove = remove;
    emit removeStateChanged();
}

WordAddController::WordAddController(const LessonWord& word, AddWordPageController* page, QObject* parent)
    : WordRowController(word, parent), addWordPageController(page)
{
}

// This kind asks its page for the selection and for each change, whereas the two kinds below edit
// a newWordList directly. Without a page the word counts as not selected.
bool WordAddController::IsInList() const { return addWordPageController && addWordPageController->IsAlreadySelected(lessonWord); }
void WordAddController::AddWord()
{
    if (addWordPageController)
        addWordPageController->AddNewWord(lessonWord);
}
void WordAddController::RemoveWord()
{
    if (addWordPageController)
        addWordPageController->RemoveWord(lessonWord);
}

WordInCreateDicController::WordInCreateDicController(const LessonWord& word, CreateDictionaryController* page,
                                                     QObject* parent)
    : WordRowController(word, parent), createDictionaryController(page)
{
}

bool WordInCreateDicController::IsInList() const
{
    return createDictionaryController && ComposerList::Contains(createDictionaryController->newWordList, lessonWord.i);
}
void WordInCreateDicController::AddWord()
{
    if (createDictionaryController)
        ComposerList::Append(createDictionaryController->newWordList, lessonWord);
}
void WordInCreateDicController::RemoveWord()
{
    if (!createDictionaryController)
        return;
    ComposerList::RemoveFirst(createDictionaryController->newWordList, lessonWord.i);
    // The redraw follows the removal, so the page draws from the shortened list. AddWord needs
    // none, as the row is already on screen.
    createDictionaryController->DrawDictionaryWords();
}

// Works with two pages: the dictionary page owns the working list and the edit page draws it.
WordInEditDicController::WordInEditDicController(const LessonWord& word, DictionaryController* dictionary,
                                                 EditDictionaryController* page, QObject* parent)
    : WordRowController(word, parent), dictionaryController(dictionary), editDictionaryController(page)
{
}

bool WordInEditDicController::IsInList() const
{
    return dictionaryController && ComposerList::Contains(dictionaryController->newWordList, lessonWord.i);
}
void WordInEditDicController::AddWord()
{
    if (dictionaryController)
        ComposerList::Append(dictionaryController->newWordList, lessonWord);
}
void WordInEditDicController::RemoveWord()
{
    if (dictionaryController)
        ComposerList::RemoveFirst(dictionaryController->newWordList, lessonWord.i);
    // Checked apart from the list's owner, so the edit page is redrawn even when no dictionary
    // page is set.
    if (editDictionaryController)
        editDictionaryController->DrawDictionaryWords();
}
