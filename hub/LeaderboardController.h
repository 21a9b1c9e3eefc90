#pragma once

#include "Leaderboard.h"
#include "NoticeController.h"
#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

// One row of the leaderboard, made for one entry of the reply. The name is the learner's own
// text and is shown as plain text.
class LeaderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows are made by the list")
    Q_PROPERTY(int leaderId READ LeaderId CONSTANT)
    Q_PROPERTY(QString rank READ Rank CONSTANT)
    Q_PROPERTY(QString leaderName READ LeaderName CONSTANT)
    Q_PROPERTY(QString streakTxt READ StreakTxt CONSTANT)
    Q_PROPERTY(QString crownsTxt READ CrownsTxt CONSTANT)
    Q_PROPERTY(QString xpTxt READ XpTxt CONSTANT)

public:
    LeaderController(const Leader& leader, QObject* parent);

    const Leader& leader() const { return m_leader; }
    int LeaderId() const { return m_leader.id; }
    QString Rank() const { return m_row.rank; }
    QString LeaderName() const { return m_row.name; }
    QString StreakTxt() const { return m_row.streak; }
    QString CrownsTxt() const { return m_row.crowns; }
    QString XpTxt() const { return m_row.xp; }

private:
    Leader m_leader;
    LeaderRow m_row;
};

// The leaderboard's list: each showing starts from no rows and one download of the learning
// language's ranking; a failed download shows the offline notice, whose tap tries again.
class LeaderListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(QVariantList leaderList READ LeaderList NOTIFY leaderListChanged)
    Q_PROPERTY(bool isDownloading READ IsDownloading NOTIFY isDownloadingChanged)

public:
    explicit LeaderListController(QObject* parent = nullptr);

    QPointer<OfflineNoticeController> offlineNotice;
    // The last parsed reply.
    Leaderboard leaderboard;

    void OnShow() override;
    Q_INVOKABLE void DownloadLeaderList();
    void ShowOfflineNotice();

    QVariantList LeaderList() const { return Ui::Objects(m_rows); }
    const QList<QPointer<LeaderController>>& Rows() const { return m_rows; }
    bool IsDownloading() const { return m_downloading; }
    // Downloads started so far (each showing and each retry starts one).
    int Downloads() const { return m_downloads; }

signals:
    void leaderListChanged();
    void isDownloadingChanged();
    // A download ended: with a reply read, or failed.
    void downloadEnded(bool ok);

private:
    void ClearRows();
    void SetDownloading(bool downloading);
    QCoro::Task<> DownloadLeaderListIE();

    QList<QPointer<LeaderController>> m_rows;
    bool m_downloading = false;
    int m_downloads = 0;
    TaskScope m_tasks;
};

// The leaderboard panel, reached from the home menu: its look, its list (shown with the panel,
// hidden with it) and its tab bar to home, exercises, dictionaries, progress and shop.
class LeaderboardController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LeaderListController* leaderList MEMBER leaderList)
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene)
    Q_PROPERTY(ScreenController* settingsScene MEMBER settingsScene)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene)

public:
    explicit LeaderboardController(QObject* parent = nullptr);

    QPointer<LeaderListController> leaderList;
    QPointer<ScreenController> homeScene, exercisesScene, dictionariesScene, progressScene, settingsScene, shopScene;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void OpenHome();
    Q_INVOKABLE void OpenExercises();
    Q_INVOKABLE void OpenDictionaries();
    Q_INVOKABLE void OpenProgress();
    Q_INVOKABLE void OpenShop();

signals:
    // Asks the QML to scroll the list to the top.
    void scrollToTop();
};
