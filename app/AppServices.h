#pragma once

class QQuickWindow;

// Wires the desktop platform services into the core at start-up: the preference store,
// the data folder of the media cache, the built-in resources, the word server address and
// the breadcrumb sink. Lives until the process ends.
namespace AppServices {
// Creates the desktop services once, then wires them.
void Start();
// Points the core at the services made by Start() again (after a reset of the core's state).
void Wire();
// Once the window has shown its first frame (the splash), maps the sound and network modules on a
// worker thread, then opens the audio output and the HTTP client. A first use before then opens
// its service at once.
void OpenBackendsAfterFirstFrame(QQuickWindow* window);
}
