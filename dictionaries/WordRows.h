#pragma once

#include "Records.h"
#include "platform/TaskScope.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>

class AddWordPageController;
class CreateDictionaryController;
class DictionaryController;
class EditDictionaryController;

// The word rows' thumbnails from the word server ("/thumbs/<id>.jpg"): at most kMaxInFlight
// requests at a time, the rest wait their turn; a thumbnail that came and decodes is kept in
// memory for the next drawing; one that does not decode is shown as no picture and not kept.
// A waiting or running request whose row has gone is dropped.
class WordThumbnails {
public:
    static constexpr int kMaxInFlight = 4;

    static WordThumbnails& instance();
    // Calls `done` with the picture, at once when it came earlier; never when `owner` goes first
    // or the request fails.
    void Request(int wordId, QObject* owner, std::function<void(const QImage&)> done);
    bool IsCached(int wordId) const { return m_cache.contains(wordId); }
    int InFlight() const { return m_inFlight; }
    int Waiting() const { return static_cast<int>(m_waiting.size()); }
    void ResetForTests();

private:
    struct Pending {
        int wordId = 0;
        QPointer<QObject> owner;
        std::function<void(const QImage&)> done;
    };
    void Pump();
    QCoro::Task<> Fetch(Pending pending);

    QHash<int, QImage> m_cache;
    std::deque<Pending> m_waiting;
    int m_inFlight = 0;
    std::unique_ptr<TaskScope> m_tasks = std::make_unique<TaskScope>();
};

class WordRowController;

// Paints the thumbnail of a word row that came from the server (held in memory).
class ThumbnailItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WordRowController* row READ Row WRITE SetRow NOTIFY rowChanged)
public:
    explicit ThumbnailItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}
    WordRowController* Row() const;
    void SetRow(WordRowController* row);
    void paint(QPainter* painter) override;
signals:
    void rowChanged();
private:
    QPointer<WordRowController> m_row;
    QMetaObject::Connection m_connection;
};

// A word of a dictionary page with the learner's mastery bar (the dictionary page and the
// built-in dictionary page).
class WordProgressController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dictionary pages")
    Q_PROPERTY(QString wordAlien MEMBER wordAlien CONSTANT)
    Q_PROPERTY(QString wordNative MEMBER wordNative CONSTANT)
    Q_PROPERTY(double sliderTongue MEMBER sliderTongue CONSTANT)

public:
    WordProgressController(const LessonWord& word, QObject* parent);

    LessonWord lessonWord;
    QString wordAlien;
    QString wordNative;
    double sliderTongue = 0; // the bar's fill, 0..1

    void DrawWordProgress();
};

// A word row of the dictionary composer: the word, its translation, its thumbnail and the
// add/remove toggle. The kinds differ in whose working list the toggle changes.
class WordRowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a word row is one of its kinds")
    Q_PROPERTY(QString wordAlien READ WordAlien CONSTANT)
    Q_PROPERTY(QString wordNative READ WordNative CONSTANT)
    Q_PROPERTY(int wordId READ WordId CONSTANT)
    // The built-in picture ("Textures/<id>") of a word with built-in media, else empty.
    Q_PROPERTY(QUrl builtInThumb READ BuiltInThumb CONSTANT)
    // A thumbnail came from the server (ThumbnailItem paints it).
    Q_PROPERTY(bool hasThumb READ HasThumb NOTIFY thumbChanged)
    // The toggle: true shows the remove image, false the add image.
    Q_PROPERTY(bool removeState READ RemoveState NOTIFY removeStateChanged)

public:
    explicit WordRowController(const LessonWord& word, QObject* parent = nullptr);

    LessonWord lessonWord;

    // The first drawing: texts, thumbnail and toggle state.
    void Draw();
    Q_INVOKABLE void SetAddWordBtn() { SetRemoveState(false); }
    Q_INVOKABLE void SetRemoveWordBtn() { SetRemoveState(true); }
    // A tap on the toggle: the tap sound, the other state, then the kind's add or remove.
    Q_INVOKABLE void ToggleWord();

    QString WordAlien() const { return m_alien; }
    QString WordNative() const { return m_native; }
    int WordId() const { return lessonWord.i; }
    QUrl BuiltInThumb() const { return m_builtIn; }
    QImage Thumb() const { return m_thumb; }
    bool HasThumb() const { return !m_thumb.isNull(); }
    bool RemoveState() const { return m_remove; }

signals:
    void thumbChanged();
    void removeStateChanged();

protected:
    virtual bool IsInList() const = 0;
    virtual void AddWord() = 0;
    virtual void RemoveWord() = 0;
    void DownloadImagesIE(const QString& imageFileName);

private:
    void SetRemoveState(bool remove);

    QString m_alien, m_native;
    QUrl m_builtIn;
    QImage m_thumb;
    bool m_remove = false;
};

class WordAddController : public WordRowController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the word search")
public:
    WordAddController(const LessonWord& word, AddWordPageController* page, QObject* parent);
    AddWordPageController* addWordPageController = nullptr;
protected:
    bool IsInList() const override;
    void AddWord() override;
    void RemoveWord() override;
};

class WordInCreateDicController : public WordRowController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the create page")
public:
    WordInCreateDicController(const LessonWord& word, CreateDictionaryController* page, QObject* parent);
    CreateDictionaryController* createDictionaryController = nullptr;
protected:
    bool IsInList() const override;
    void AddWord() override;
    void RemoveWord() override;
};

class WordInEditDicController : public WordRowController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the edit page")
public:
    WordInEditDicController(const LessonWord& word, DictionaryController* dictionary, EditDictionaryController* page,
                            QObject* parent);
    DictionaryController* dictionaryController = nullptr;
    EditDictionaryController* editDictionaryController = nullptr;
protected:
    bool IsInList() const override;
    void AddWord() override;
    void RemoveWord() override;
};

// Working-list helpers of the composer: two entries are the same word when their `i` match.
namespace ComposerList {
bool Contains(const std::vector<LessonWord>& list, int i);
// Appends when no entry has the same `i`; true when appended.
bool Append(std::vector<LessonWord>& list, const LessonWord& word);
// Removes the first entry with that `i`; true when one went.
bool RemoveFirst(std::vector<LessonWord>& list, int i);
} // namespace ComposerList
