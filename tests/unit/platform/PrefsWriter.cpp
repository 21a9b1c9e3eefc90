// Helper of the preference-store test: writes bursts of a growing counter with a matching checked
// text and last good profile copy, flushes after each burst and prints the counter once the flush
// returned, until it is killed.
#include "PrefsPayload.h"
#include "platform/IniPreferenceStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    IniPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    int n = store.GetInt(QStringLiteral("counter"), 0);
    for (int burst = 0;; ++burst) {
        for (int step = 0; step < 1 + burst % kMaxBurst; ++step) {
            ++n;
            store.SetString(QStringLiteral("payload"), Payload(n));
            store.SetString(QStringLiteral("profile_last_good"), Payload(n));
            store.SetInt(QStringLiteral("counter"), n);
        }
        store.Flush();
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
