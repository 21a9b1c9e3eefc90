// Helper of the preference-store test: writes a growing counter and a matching checked text to the
// store in a loop, printing each value once its write returned, until it is killed.
#include "platform/IniPreferenceStore.h"

#include <QCoreApplication>
#include <cstdio>

QString Payload(int n)
{
    // Long enough that a torn write would be likely to show.
    return QStringLiteral("v%1:").arg(n) + QString(20000, QChar(u'a' + n % 26)) + QStringLiteral(":%1").arg(n);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    IniPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    int n = store.GetInt(QStringLiteral("counter"), 0);
    for (;;) {
        ++n;
        store.SetString(QStringLiteral("payload"), Payload(n));
        store.SetInt(QStringLiteral("counter"), n);
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
