#pragma once
#include <QString>

#include <functional>

class AudioBackend;
class NetworkBackend;

// The sound and network back ends live in modules of their own (wordsaudio, wordsnet), so that
// the program starts without mapping Qt Multimedia, Qt Network and the libraries below them.
// A module is loaded at its first use on the interface thread, or mapped ahead of it on a worker
// thread (PreloadInBackground). A module that cannot be loaded is logged once; its service then
// stays silent or offline.
//
// Desktop: <program folder>/../lib/wordsapp/libwordsaudio.so (the build tree has the same layout).
// Android: the libraries sit in the package's native library folder and load by name.
namespace BackendModules {

// Interface thread only. Null when the module is missing.
AudioBackend* Audio();
NetworkBackend* Network();

// Maps both modules on a worker thread, then calls `ready` on the interface thread (not when the
// event loop has stopped by then). A second call while one runs does nothing.
void PreloadInBackground(std::function<void()> ready = {});
// Waits for a running preload; done before the program exits.
void WaitForPreload();

// Builds that link the back ends in (the tests) hand them over; no module is loaded then.
void UseLinked(AudioBackend* audio, NetworkBackend* network);

// Where the modules are looked for (desktop); SetFolder replaces it, an empty folder restores it.
QString Folder();
void SetFolder(const QString& folder);
// Forgets loaded and linked back ends (the libraries stay mapped).
void ResetForTests();

} // namespace BackendModules
