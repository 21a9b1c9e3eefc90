/*
 * Shows the ranking panel and fills its list from one download per showing. The panel drives the
 * list through Hide and Show; the list's OnShow clears the rows and starts a coroutine that
 * fetches, parses and builds one LeaderController per row. Hiding the panel hides the list, which
 * stops the download, so a run has to check for a stop after its wait before it touches shared
 * state.
 */
#include "LeaderboardController.h"

#include "Languages.h"
#include "FooterController.h"
#include "Words.h"

#include <QUrl>

// The row texts are built once and their properties are CONSTANT, so changed data needs new row
// objects.
LeaderController::LeaderController(const Leader& leader, QObject* parent)
    : QObject(parent), m_leader(leader), m_row(LeaderboardReply::Row(leader))
{
}

LeaderListController::LeaderListController(QObject* parent) : ScreenController(parent)
{
    // The download belongs to the list: hiding it ends the download.
    connect(this, &ScreenController::shownChanged, this, [this] {
        if (!IsShown()) {
            m_tasks.StopAll();
            // A stopped run returns before it resets the flag, so the flag is reset here.
            SetDownloading(false);
        }
    });
}

void LeaderListController::OnShow()
{
    ClearRows();
    DownloadLeaderList();
}

void LeaderListController::ClearRows()
{
    if (m_rows.isEmpty())
        return;
    // The list is emptied and announced before the old rows go to deletion, so QML lets go of them
    // while they still exist.
    const QList<QPointer<LeaderController>> old = std::exchange(m_rows, {});
    emit leaderListChanged();
    Ui::DeleteLater(old);
}

void LeaderListController::SetDownloading(bool downloading)
{
    if (downloading == m_downloading)
        return;
    m_downloading = downloading;
    emit isDownloadingChanged();
}

void LeaderListController::DownloadLeaderList()
{
    ++m_downloads;
    m_tasks.Start([this] { return DownloadLeaderListIE(); });
}

QCoro::Task<> LeaderListController::DownloadLeaderListIE()
{
    SetDownloading(true);
    // Strict parsing makes QUrl reject a malformed address rather than repair it, so the language
    // is encoded first.
    const QUrl url(Words::domain + QStringLiteral("/words.php?op=leaderlist&language=")
                       + UrlEncode(LanguageConfig::learningLanguage),
                   QUrl::StrictMode);
    const HttpResult result = co_await m_tasks.Get(url);
    // A stopped run may resume after the next run began: it ends without a trace.
    if (m_tasks.Stopped() || result.stopped)
        co_return;
    // This comes after the stop check: otherwise an old run could switch off the download mark of
    // the run that followed it.
    SetDownloading(false);
    if (!result.ok) {
        ShowOfflineNotice();
        emit downloadEnded(false);
        co_return;
    }
    // A direct call of DownloadLeaderList, as from a retry, does not pass through OnShow, so rows
    // may still be there.
    ClearRows();
    const std::optional<Leaderboard> parsed = LeaderboardReply::Parse(result.body);
    // An unreadable reply leaves the rows empty, keeps the last parsed leaderboard and shows no
    // offline notice.
    if (!parsed) {
        qWarning("leaderboard: the reply is not the expected JSON (%d bytes)", int(result.body.size()));
        emit downloadEnded(false);
        co_return;
    }
    leaderboard = *parsed;
    // Rows serves only for its count: of 250 entries, 100 get a row object while leaderboard keeps
    // all 250.
    const size_t shown = LeaderboardReply::Rows(leaderboard).size();
    for (size_t i = 0; i < shown; ++i)
        m_rows.append(new LeaderController(leaderboard.list[i], this));
    emit leaderListChanged();
    emit downloadEnded(true);
}

void LeaderListController::ShowOfflineNotice()
{
    if (!offlineNotice)
        return;
    offlineNotice->ShowWithRetry(this, &LeaderListController::DownloadLeaderList);
    offlineNotice->BringToFront();
}

LeaderboardController::LeaderboardController(QObject* parent) : ScreenController(parent)
{
    connect(this, &ScreenController::shownChanged, this, [this] {
        if (!IsShown() && leaderList)
            leaderList->Hide();
    });
}

void LeaderboardController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
    if (leaderList) {
        // Each showing starts a new list and a new download.
        leaderList->Hide();
        leaderList->Show();
    }
}

void LeaderboardController::OpenHome() { FooterController::SwitchPanel(this, homeScene); }
void LeaderboardController::OpenExercises() { FooterController::SwitchPanel(this, exercisesScene); }
void LeaderboardController::OpenDictionaries() { FooterController::SwitchPanel(this, dictionariesScene); }
void LeaderboardController::OpenProgress() { FooterController::SwitchPanel(this, progressScene); }
void LeaderboardController::OpenShop() { FooterController::SwitchPanel(this, shopScene); }
