#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Spins the event loop until `done` holds or `ms` passed; returns whether it held.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void SpinFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The messages of one type logged while it lives (one at a time).
class CapturedLog {
public:
    explicit CapturedLog(QtMsgType type) : type_(type)
    {
        current = this;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == current->type_)
                current->lines << text;
        });
    }
    ~CapturedLog()
    {
        qInstallMessageHandler(previous_);
        current = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QStringList lines;

private:
    static inline CapturedLog* current = nullptr;
    QtMsgType type_;
    QtMessageHandler previous_ = nullptr;
};
