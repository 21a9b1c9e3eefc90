#pragma once

#include "ScreenController.h"

#include <QPointer>

class SubjectDictionariesListController;
Q_MOC_INCLUDE("CategoryList.h")

// One category tile of the Dictionaries tab: the category's icon, its name in capitals and how
// many built-in dictionaries it holds; a tap opens the category's list.
class SubjectThumbController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the category list")
    Q_PROPERTY(QString subjectName MEMBER subjectName CONSTANT)
    Q_PROPERTY(int dictionariesAmount MEMBER dictionariesAmount CONSTANT)
    Q_PROPERTY(int categoryId MEMBER categoryId CONSTANT)
    Q_PROPERTY(QString subjectTitle MEMBER subjectTitle CONSTANT)
    Q_PROPERTY(QString dictionariesAmountTitle MEMBER dictionariesAmountTitle CONSTANT)
    // "icon_dic_<categoryId>", shown in the day or night look.
    Q_PROPERTY(QString icon READ Icon CONSTANT)

public:
    using QObject::QObject;

    QString subjectName;
    int dictionariesAmount = 0;
    int categoryId = 0;
    QString subjectTitle;
    QString dictionariesAmountTitle;
    SubjectDictionariesListController* subjectDictionariesSubPage = nullptr;

    Q_INVOKABLE void ShowDictionaries();
    static QString GetEnding(int dictionariesAmount);
    void Draw();
    QString Icon() const { return QStringLiteral("icon_dic_") + QString::number(categoryId); }
};

// The category tiles inside the tab's scroll view, one per category in catalogue order.
class SubjectList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SubjectDictionariesListController* subjectDictionariesSubPage MEMBER subjectDictionariesSubPage NOTIFY subjectDictionariesSubPageChanged)
    Q_PROPERTY(QVariantList tiles READ Tiles NOTIFY tilesChanged)

public:
    using QObject::QObject;

    SubjectDictionariesListController* subjectDictionariesSubPage = nullptr;

    Q_INVOKABLE void DrawSubDicCategoryList();
    QVariantList Tiles() const { return Ui::Objects(m_tiles); }
    const QList<QPointer<SubjectThumbController>>& TileList() const { return m_tiles; }

signals:
    void subjectDictionariesSubPageChanged();
    void tilesChanged();

private:
    QList<QPointer<SubjectThumbController>> m_tiles;
};

// The Dictionaries tab of the hub: the section header above the category tiles, and its own
// copy of the tab bar. Each showing applies the look, puts the scroll view at its top, runs the
// screen fade and rebuilds the tiles.
class DictionariesController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* dictionariesScene READ DictionariesScene CONSTANT)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* settingsScene MEMBER settingsScene NOTIFY scenesChanged)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene NOTIFY scenesChanged)
    Q_PROPERTY(SubjectList* subjectList MEMBER subjectList NOTIFY scenesChanged)

public:
    using ScreenController::ScreenController;

    ScreenController* homeScene = nullptr;
    ScreenController* exercisesScene = nullptr;
    ScreenController* progressScene = nullptr;
    ScreenController* settingsScene = nullptr;
    ScreenController* shopScene = nullptr;
    SubjectList* subjectList = nullptr;

    ScreenController* DictionariesScene() { return this; }
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    // A tab button: hides this panel, then brings `target` to the front and shows it (this panel
    // itself is hidden and shown again, so its showing steps run again).
    Q_INVOKABLE void Navigate(ScreenController* target);
    void OnShow() override;

signals:
    void scenesChanged();
    // The scroll view goes to its top.
    void scrollToTop();
};
