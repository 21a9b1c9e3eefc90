// GoogleTest main with a Qt application object; headless unless the caller chose a platform.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
#ifdef WORDS_TEST_NO_SOUND_SERVER
    // No sound server: the audio output must stay silent without failing.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    qputenv("PULSE_RUNTIME_PATH", "/nonexistent");
#endif
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("words-platform-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
