#pragma once

#include <QDateTime>
#include <QString>

// One tick of the exercise list's countdown to the next day.
struct CountdownTick {
    QString time;                // the all-done message's "time": hours and minutes left, "HH:mm"
    bool stop = false;           // the repeating check ends here
    bool startDailyLoad = false; // hide the exercises panel and run the daily load, now
};

// The countdown the exercise list runs once a second while every exercise of the day is done.
// The Qt layer keeps one timer per list and restarts it on every drawing that finds all done;
// this decides each tick. The daily load starts once per day boundary, however many ticks or
// restarts see it passed.
class DayCountdown {
public:
    // A drawing found every exercise done: the countdown runs (again).
    void Restart() { running_ = true; }
    // panelActive: the watched exercises panel is shown. A hidden panel stops the countdown.
    CountdownTick Tick(const QDateTime& now, bool panelActive);
    bool running() const { return running_; }

private:
    bool running_ = false;
    QDateTime loadStartedFor_; // the boundary a daily load was started for
};
