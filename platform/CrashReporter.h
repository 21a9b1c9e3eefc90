#pragma once
#include <QString>

// Crash breadcrumbs: each line appended with a time stamp to <data>/breadcrumbs.log, so the file
// shows how far a run got when it died.
class CrashReporter {
public:
    CrashReporter();
    explicit CrashReporter(const QString& filePath);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    void AddBreadcrumb(const QString& line);
    // When on, an uncaught exception is logged as a fatal line before the process ends.
    void SetReportUncaughtExceptionsAsFatal(bool fatal);
    bool ReportsUncaughtExceptionsAsFatal() const { return fatal_; }
    // Becomes the core's breadcrumb sink (Breadcrumbs::SetSink) until destroyed.
    void InstallAsBreadcrumbSink();

    QString FilePath() const { return path_; }

private:
    QString path_;
    bool fatal_ = false;
    bool sinkInstalled_ = false;
};
