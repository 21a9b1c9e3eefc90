/*
 * Hands each line to the sink if one is set, otherwise keeps the latest 2000 in memory.
 */
#include "Breadcrumbs.h"

namespace {
constexpr int kKeptLines = 2000;

struct State {
    std::function<void(const QString&)> sink;
    QStringList lines;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

void Breadcrumbs::Log(const QString& line)
{
    State& s = state();
    if (s.sink) {
        s.sink(line);
        return;
    }
    s.lines.append(line);
    // One line is added per call, so dropping the oldest one is enough to hold the limit.
    if (s.lines.size() > kKeptLines)
        s.lines.removeFirst();
}

// Lines kept earlier are not replayed to the new sink; they remain in Lines().
void Breadcrumbs::SetSink(std::function<void(const QString&)> sink) { state().sink = std::move(sink); }

QStringList Breadcrumbs::Lines() { return state().lines; }

void Breadcrumbs::ResetForTests()
{
    state().sink = nullptr;
    state().lines.clear();
}
