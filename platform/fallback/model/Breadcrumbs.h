// Stand-in used only while the core library is not built yet; the core's own header wins when present.
#pragma once
#include <QString>
#include <functional>

class Breadcrumbs {
public:
    static void SetSink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }
    static void Write(const QString& line) { if (Sink()) Sink()(line); }
private:
    static std::function<void(const QString&)>& Sink() { static std::function<void(const QString&)> s; return s; }
};
