// The shared fixture of the start-up controller tests: the platform's test doubles for HTTP,
// audio and notifications, the memory preference store, a fixed clock, a generated vocabulary,
// a temporary media cache, a recording scene loader and the one sound player.
#pragma once

#include "SceneLoading.h"
#include "PreferenceStore.h"
#include "platform/FakeAudioOutput.h"
#include "platform/FakeHttpClient.h"
#include "platform/FakeNotificationService.h"

#include <QDateTime>
#include <QObject>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class Localization;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
#include <memory>

class RecordingScenes : public SceneLoading {
public:
    QStringList loaded;
    void LoadScene(const QString& name) override { loaded << name; }
};

// The arguments of a slowNavigation signal are those of the screen fade (1, 0.3, 0.75, 0.01).
bool IsScreenFade(const QList<QVariant>& args);

class StartupFixture : public QObject {
    Q_OBJECT
    friend class SceneCanvas;

protected:
    QDateTime now;
    MemoryPreferenceStore store;
    std::unique_ptr<QTemporaryDir> resources, media;
    FakeHttpClient http;
    FakeAudioOutput audio;
    FakeNotificationService notifications;
    RecordingScenes scenes;
    // The build's interface texts, once UseInterfaceTexts ran.
    Localization* texts = nullptr;

    // Call from the test's init() and cleanup().
    void InitFixture();
    void CleanupFixture();

    void SetNow(const QDateTime& t);
    // Installs the build's interface texts in the given language (made once per test program).
    void UseInterfaceTexts(const QString& language);
    // A vocabulary of n words: word k has level level(k), native "tr<k>", exp1 "The word<k> is here, word<k>!".
    void UseVocabulary(int n, std::function<QString(int)> level,
                       std::function<int(int)> localFile = [](int) { return 0; });
    // Every picture and sound of words 0..n-1 answers with valid bytes.
    void ServeMedia(int n);
    QStringList RequestPaths() const;

    // Makes the QML document `qml` (a 1080 x 1920 item) in the window, drawn at half size; none
    // (with the errors shown) when it does not compile.
    static QQuickItem* MakeCanvas(QQmlEngine& engine, QQuickWindow& window, const QByteArray& qml, const QUrl& url);

    // The first item named `name` under `root` (itself included), depth first; none when absent.
    static QQuickItem* FindItem(QQuickItem* root, const QString& name);
    // The item and all its parents are visible and not transparent.
    static bool IsOnScreen(const QQuickItem* item);
    // The shown texts under `root` that are cut off, wider than their own box, or drawn past the
    // left or right edge of `bounds` (root when none), each as "objectName: text".
    static QStringList TextsThatDoNotFit(QQuickItem* root, const QQuickItem* bounds = nullptr);
    // Pairs of shown texts under `root` whose drawn lines overlap, each as "text / text".
    static QStringList OverlappingTexts(QQuickItem* root);
    // Every interface language: "en" and the native languages' codes.
    static QStringList InterfaceLanguages();
    // Saves the window as <folder>/<name>-day.png or -night.png.
    static bool SaveShot(QQuickWindow& window, const QString& folder, const QString& name, bool night);

    static QDateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0);
    // Local time is that of `zone` (an IANA name) until the returned guard goes.
    [[nodiscard]] static QScopeGuard<std::function<void()>> InTimeZone(const QByteArray& zone);
    static QByteArray Jpeg();
    static QByteArray Ogg();
    // An Ogg Vorbis sine tone `seconds` long (sox writes it); empty when sox fails.
    static QByteArray Tone(double seconds);
    static void Spin(int ms = 30);
};
