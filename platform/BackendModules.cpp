/*
 * Loads the audio and network modules on demand and keeps one back-end pointer for each in a
 * process-wide State. Audio() and Network() go through Take, which maps the library, calls its
 * entry function and remembers success or failure. PreloadInBackground does only the mapping on a
 * worker thread, so the entry functions still run on the thread that calls Take. The State mutex
 * keeps the two paths apart, and UseLinked bypasses loading altogether.
 */
#include "platform/BackendModules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QThread>

#include <memory>
#include <mutex>

namespace {

struct Module {
    Module(const char* name, const char* entry, const char* service, const char* without)
        : name(name), entry(entry), service(service), without(without)
    {
    }
    const char* name;    // the library's base name
    const char* entry;   // its extern "C" function that returns the back end
    const char* service; // for the log line
    const char* without; // what the app does without it
    std::unique_ptr<QLibrary> library;
    void* backend = nullptr;
    // Stops later calls from loading again and from repeating the warning.
    bool failed = false;
};

struct State {
    // Guards the libraries: QLibrary::load is not safe from two threads at once.
    std::mutex mutex;
    Module audio{"wordsaudio", "WordsAudioBackend", "audio", "sounds are off"};
    Module network{"wordsnet", "WordsNetworkBackend", "network", "the app stays offline"};
    bool linked = false;
    QString folder;
    QThread* preload = nullptr;
};

State& S()
{
    static State state;
    return state;
}

QString LibraryPath(const char* name)
{
#ifdef Q_OS_ANDROID
    return QString::fromLatin1(name) + QStringLiteral(WORDS_MODULE_SUFFIX);
#else
    // QLibrary adds the platform's prefix and suffix to the bare name, as in libwordsaudio.so on
    // Linux.
    return QDir(BackendModules::Folder()).filePath(QString::fromLatin1(name));
#endif
}

// Maps the module's library once; the caller holds the mutex.
bool Map(Module& module)
{
    if (!module.library) {
        module.library = std::make_unique<QLibrary>(LibraryPath(module.name));
        // Coroutine frames and objects of a module may outlive any handle to it.
        module.library->setLoadHints(QLibrary::PreventUnloadHint);
        // A failed load keeps its QLibrary, so Take can still read errorString() from it.
        module.library->load();
    }
    return module.library->isLoaded();
}

// Holds the mutex through loading and the entry call. A first use therefore waits while a preload
// is mapping, and an entry function must not call Audio() or Network() itself, since std::mutex is
// not recursive.
template <typename Backend>
Backend* Take(Module& module)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.linked || module.backend || module.failed)
        return static_cast<Backend*>(module.backend);
    using Entry = Backend* (*)();
    Entry entry = Map(module) ? reinterpret_cast<Entry>(module.library->resolve(module.entry)) : nullptr;
    module.backend = entry ? entry() : nullptr;
    if (!module.backend) {
        module.failed = true;
        qWarning().noquote() << QStringLiteral("%1: the %2 module is missing or broken (%3) - %4")
                                    .arg(QLatin1String(module.service), QLatin1String(module.name),
                                         module.library->errorString(), QLatin1String(module.without));
    }
    return static_cast<Backend*>(module.backend);
}

} // namespace

namespace BackendModules {

AudioBackend* Audio() { return Take<AudioBackend>(S().audio); }
NetworkBackend* Network() { return Take<NetworkBackend>(S().network); }

void PreloadInBackground(std::function<void()> ready)
{
    State& s = S();
    auto* app = QCoreApplication::instance();
    // The finished thread object stays in preload, so a later call also returns here and its ready
    // is not called.
    if (s.preload || !app)
        return;
    s.preload = QThread::create([] {
        State& s = S();
        std::lock_guard lock(s.mutex);
        if (s.linked)
            return;
        Map(s.audio);
        Map(s.network);
    });
    s.preload->setObjectName(QStringLiteral("module preload"));
    // Queued to the interface thread; dropped when the event loop has ended.
    QObject::connect(s.preload, &QThread::finished, app, [ready = std::move(ready)] {
        if (ready)
            ready();
    });
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &WaitForPreload);
    s.preload->start(QThread::LowPriority);
}

void WaitForPreload()
{
    if (QThread* thread = S().preload)
        thread->wait();
}

void UseLinked(AudioBackend* audio, NetworkBackend* network)
{
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.linked = true;
    s.audio.backend = audio;
    s.network.backend = network;
}

QString Folder()
{
    const QString folder = S().folder;
    if (!folder.isEmpty())
        return folder;
    // For a program in /opt/app/bin this gives /opt/app/lib/wordsapp.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/wordsapp"));
}

// Map builds each path once, so a new folder affects only modules with no QLibrary yet.
void SetFolder(const QString& folder) { S().folder = folder; }

void ResetForTests()
{
    // Must come before the lock: the worker needs the mutex to finish, so waiting while holding it
    // would deadlock.
    WaitForPreload();
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (Module* module : {&s.audio, &s.network}) {
        module->library.reset();
        module->backend = nullptr;
        module->failed = false;
    }
    s.linked = false;
    delete s.preload;
    s.preload = nullptr;
}

} // namespace BackendModules
