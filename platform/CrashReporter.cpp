/*
 * Appends time-stamped lines to a log file, fed by direct calls, by the Breadcrumbs sink and by a
 * process-wide terminate handler. The handler finds its reporter through g_fatalReporter, so one
 * reporter at a time records uncaught exceptions. The destructor withdraws the hooks that still
 * point at the object.
 */
#include "platform/CrashReporter.h"
#include "platform/AppPaths.h"

#include "model/Breadcrumbs.h"

#include <QDateTime>
#include <QFile>

#include <cstdlib>
#include <exception>

namespace {
CrashReporter* g_fatalReporter = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void ReportTerminate()
{
    if (g_fatalReporter) {
        // Stays "unknown" when the exception does not derive from std::exception, or when
        // terminate was called with none active.
        QString what = QStringLiteral("unknown");
        if (auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                what = QString::fromLocal8Bit(e.what());
            } catch (...) {
            }
        }
        g_fatalReporter->AddBreadcrumb(QStringLiteral("fatal: uncaught exception: ") + what);
    }
    if (g_previousTerminate)
        g_previousTerminate();
    // Reached without a previous handler or if that one returns; a terminate handler must not
    // return.
    std::abort();
}
} // namespace

CrashReporter::CrashReporter() : CrashReporter(AppPaths::DataFile(QStringLiteral("breadcrumbs.log"))) {}

CrashReporter::CrashReporter(const QString& filePath) : path_(filePath) {}

CrashReporter::~CrashReporter()
{
    if (sinkInstalled_)
        Breadcrumbs::SetSink({});
    if (g_fatalReporter == this)
        SetReportUncaughtExceptionsAsFatal(false);
}

void CrashReporter::AddBreadcrumb(const QString& line)
{
    // The file is opened, flushed and closed for each line, so earlier lines are not left in a
    // buffer when the process dies. If it cannot be opened, the line is dropped.
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString text = line;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    file.write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text + QLatin1Char('\n'))
                   .toUtf8());
    file.flush();
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal)
{
    fatal_ = fatal;
    if (fatal && g_fatalReporter != this) {
        g_fatalReporter = this;
        std::terminate_handler previous = std::set_terminate(ReportTerminate);
        // When a second reporter takes over, ReportTerminate is already installed; saving it as
        // the previous handler would make it call itself.
        if (previous != ReportTerminate)
            g_previousTerminate = previous;
    } else if (!fatal && g_fatalReporter == this) {
        g_fatalReporter = nullptr;
        std::set_terminate(g_previousTerminate);
        g_previousTerminate = nullptr;
    }
}

void CrashReporter::InstallAsBreadcrumbSink()
{
    Breadcrumbs::SetSink([this](const QString& line) { AddBreadcrumb(line); });
    sinkInstalled_ = true;
}
