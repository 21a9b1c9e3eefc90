#pragma once

#include "ScreenController.h"

#include <QPointer>

class DictionaryController;
Q_MOC_INCLUDE("DictionaryPage.h")

// One tile of the learner's dictionaries: its number, its name and its mastered / total count.
class ThumbDicController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tile list")
    Q_PROPERTY(QString dictionaryName MEMBER dictionaryName CONSTANT)
    Q_PROPERTY(QString dictionaryIdText MEMBER dictionaryIdText CONSTANT)
    Q_PROPERTY(int dictionaryId MEMBER dictionaryId CONSTANT)
    // The mastered count, then "/", the total and the word ending.
    Q_PROPERTY(int mastered READ Mastered CONSTANT)
    Q_PROPERTY(QString dictionaryWordTotal READ DictionaryWordTotal CONSTANT)

public:
    using QObject::QObject;

    QString dictionaryName;
    int dictionaryId = 0;
    DictionaryController* dictionaryPage = nullptr;
    QString dictionaryIdText;
    // The word ids of the learner's record as they were when the tile was drawn.
    std::vector<int> wordIds;

    Q_INVOKABLE void OpenDictionary();
    void DrawDictionaryThumb();
    int GetMasteredWordsAmount() const;
    static QString GetEnding(int amount);
    int Mastered() const { return m_mastered; }
    // "/<total> <ending>", after the mastered number (shown in bold by the tile).
    QString DictionaryWordTotal() const { return m_rest; }

private:
    int m_mastered = 0;
    QString m_rest;
};

// The learner's dictionary tiles inside the exercises panel, rebuilt from the profile each time
// the panel is shown and whenever a dictionary page asks.
class DictionariesListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DictionaryController* dictionaryPage MEMBER dictionaryPage NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* createDictionary MEMBER createDictionary NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* fakeLessonCountdownScene MEMBER fakeLessonCountdownScene NOTIFY scenesChanged)
    // The panel that holds the tiles: every showing of it rebuilds them.
    Q_PROPERTY(ScreenController* exercisesScene READ ExercisesScene WRITE SetExercisesScene NOTIFY scenesChanged)
    Q_PROPERTY(bool noDictionariesMsg READ NoDictionariesMsg NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList tiles READ Tiles NOTIFY tilesChanged)

public:
    using QObject::QObject;

    DictionaryController* dictionaryPage = nullptr;
    ScreenController* createDictionary = nullptr;
    ScreenController* fakeLessonCountdownScene = nullptr;

    Q_INVOKABLE void DrawDictionariesThumbs();
    Q_INVOKABLE void CreateNewDictionary();

    ScreenController* ExercisesScene() const { return m_exercisesScene; }
    void SetExercisesScene(ScreenController* scene);
    bool NoDictionariesMsg() const { return m_noDictionaries; }
    QVariantList Tiles() const { return Ui::Objects(m_tiles); }
    const QList<QPointer<ThumbDicController>>& TileList() const { return m_tiles; }

signals:
    void scenesChanged();
    void tilesChanged();

private:
    QPointer<ScreenController> m_exercisesScene;
    QMetaObject::Connection m_shownConnection;
    bool m_noDictionaries = true;
    QList<QPointer<ThumbDicController>> m_tiles;
};
