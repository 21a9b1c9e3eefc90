/*
 * Declares a QML element that begins its work in componentComplete(), once the property values
 * written in QML, such as isDebugBuild, are in place. Bindings watch isServicesReady and read it
 * again whenever servicesReady is emitted.
 */
#pragma once

#include "platform/RemoteConfig.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Starts analytics collection and fetches the remote configuration ("game_voice"). One instance
// lives for the run; later copies remove themselves.
class AnalyticsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool isDebugBuild MEMBER isDebugBuild)
    Q_PROPERTY(bool isServicesReady READ IsServicesReady NOTIFY servicesReady)

public:
    explicit AnalyticsController(QObject* parent = nullptr);
    ~AnalyticsController() override;

    static AnalyticsController* instance;
    bool isDebugBuild = false;
    // A change here reaches bindings only when servicesReady is emitted as well, so set the flag
    // first and emit afterwards.
    bool isServicesReady = false;
    RemoteConfig* servicesApp = nullptr;

    void Setup();
    void classBegin() override {}
    void componentComplete() override { Setup(); }

    void FetchDataAsync();
    void FetchComplete(const RemoteConfig::FetchResult& fetch);
    bool IsServicesReady() const { return isServicesReady; }

    static void ResetForTests();

signals:
    void servicesReady();
    void fetchCompleted();

private:
    void OnDependencies(ServicesDependencyCheck::Status status);
};
