#pragma once

// Wires the desktop platform services into the core at start-up: the preference store,
// the data folder of the media cache, the built-in resources, the word server address and
// the breadcrumb sink. Lives until the process ends.
namespace AppServices {
// Creates the desktop services once, then wires them.
void Start();
// Points the core at the services made by Start() again (after a reset of the core's state).
void Wire();
}
