/*
 * Appends each event to a log file as a line of compact JSON, opening the file anew for every
 * event.
 */
#include "platform/Analytics.h"
#include "platform/AppPaths.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

AnalyticsLog::AnalyticsLog() : AnalyticsLog(AppPaths::DataFile(QStringLiteral("analytics.jsonl"))) {}

AnalyticsLog::AnalyticsLog(const QString& filePath) : path_(filePath) {}

void AnalyticsLog::LogEvent(const QString& name, const QVariantMap& params)
{
    if (!enabled_)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // The first event finds no earlier time and opens session 1. With the default of 1800 seconds,
    // a gap of 1800 stays in the session and 1801 starts the next.
    if (!lastEvent_.isValid() || lastEvent_.secsTo(now) > sessionTimeout_)
        ++session_;
    lastEvent_ = now;

    QJsonObject line;
    line.insert(QStringLiteral("time"), now.toString(Qt::ISODateWithMs));
    line.insert(QStringLiteral("session"), session_);
    line.insert(QStringLiteral("event"), name);
    line.insert(QStringLiteral("params"), QJsonObject::fromVariantMap(params));

    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning() << "analytics: cannot write" << path_;
        return;
    }
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}
