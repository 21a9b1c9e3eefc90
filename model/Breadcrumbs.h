#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Crash-report breadcrumb lines. The crash reporter of the platform layer sets
// the sink; until then lines are kept in memory (the most recent ones).
class Breadcrumbs {
public:
    static void Log(const QString& line);
    static void SetSink(std::function<void(const QString&)> sink);
    static QStringList Lines();
    static void ResetForTests();
};
