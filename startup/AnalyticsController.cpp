/*
 * Brings up the platform services at startup in a fixed chain: dependency check, analytics and
 * crash reporting, then the remote configuration fetch. Setup makes the object the single instance
 * and starts the chain. The later steps arrive through callbacks that are queued to the
 * application object's thread and hold a QPointer, so a step whose controller has been destroyed
 * is dropped. servicesReady goes out before the fetch starts, fetchCompleted once its outcome has
 * been handled.
 */
#include "AnalyticsController.h"

#include "platform/Analytics.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

AnalyticsController* AnalyticsController::instance = nullptr;

AnalyticsController::AnalyticsController(QObject* parent) : QObject(parent) {}

AnalyticsController::~AnalyticsController()
{
    // A surplus controller that Setup discards must not clear the pointer to the live one.
    if (instance == this)
        instance = nullptr;
}

void AnalyticsController::ResetForTests()
{
    delete instance;
    instance = nullptr;
}

// Calling it again on the same object does nothing, while a second object schedules its own
// deletion and leaves the first in place.
void AnalyticsController::Setup()
{
    if (instance) {
        if (instance != this)
            deleteLater();
        return;
    }
    instance = this;
    // Keeps the QML engine from garbage-collecting an object that the static pointer still refers
    // to.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Moves the object under the application so that it outlives its first parent. One without a
    // parent is left as it is.
    if (parent() && QCoreApplication::instance())
        setParent(QCoreApplication::instance());
    QPointer<AnalyticsController> self(this);
    // The check reports on a worker thread; the work continues on this object's thread.
    ServicesDependencyCheck::CheckAndFix([self](ServicesDependencyCheck::Status status) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, status] {
            if (self)
                self->OnDependencies(status);
        }, Qt::QueuedConnection);
    });
}

void AnalyticsController::OnDependencies(ServicesDependencyCheck::Status status)
{
    // The chain ends here on failure: isServicesReady is not set and neither signal is sent.
    if (status != ServicesDependencyCheck::Status::Available) {
        if (isDebugBuild)
            qWarning("Could not resolve all platform service dependencies: %s",
                     qPrintable(ServicesDependencyCheck::StatusName(status)));
        return;
    }
    servicesApp = Services::Remote();
    isServicesReady = true;
    if (Analytics* a = Services::AnalyticsLog()) {
        a->SetCollectionEnabled(true);
        a->SetSessionTimeout(30 * 60);
    }
    if (CrashReporter* c = Services::Crashes())
        c->SetReportUncaughtExceptionsAsFatal(true);
    // The flag is set before this, so slots already see it. Fetched values are not active yet at
    // this point.
    emit servicesReady();
    FetchDataAsync();
    if (isDebugBuild)
        qInfo("Analytics is ready");
}

void AnalyticsController::FetchDataAsync()
{
    RemoteConfig* remote = Services::Remote();
    if (!remote)
        return;
    if (isDebugBuild)
        qInfo("Fetching data...");
    const std::chrono::seconds expiry = isDebugBuild ? std::chrono::seconds(0) : std::chrono::seconds(3600);
    QPointer<AnalyticsController> self(this);
    remote->FetchAsync(expiry, [self](RemoteConfig::FetchResult fetch) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, fetch] {
            if (self)
                self->FetchComplete(fetch);
        }, Qt::QueuedConnection);
    });
}

void AnalyticsController::FetchComplete(const RemoteConfig::FetchResult& fetch)
{
    // The passed result serves only these debug messages; what happens next depends on
    // LastFetchInfo.
    if (isDebugBuild) {
        if (fetch.cancelled)
            qInfo("Fetch canceled.");
        else if (fetch.failed)
            qInfo("Fetch encountered an error.");
        else if (fetch.completed)
            qInfo("Fetch completed successfully!");
    }
    RemoteConfig* remote = Services::Remote();
    if (!remote)
        return;
    const RemoteConfig::FetchInfo info = remote->LastFetchInfo();
    switch (info.status) {
    case RemoteConfig::FetchStatus::Success:
        remote->Activate();
        break;
    case RemoteConfig::FetchStatus::Failure:
        if (isDebugBuild) {
            if (info.reason == RemoteConfig::FailureReason::Throttled)
                qInfo("Fetch throttled until %s", qPrintable(info.throttledEndTime.toString(Qt::ISODate)));
            else if (info.reason == RemoteConfig::FailureReason::Error)
                qInfo("Fetch failed for unknown reason");
        }
        break;
    case RemoteConfig::FetchStatus::Pending:
        if (isDebugBuild)
            qInfo("Latest Fetch call still pending.");
        break;
    default:
        break;
    }
    // Sent after success, failure and pending alike, so a listener must not take it as proof of
    // new values.
    emit fetchCompleted();
}
