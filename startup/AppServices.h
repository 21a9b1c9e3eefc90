#pragma once

// Wires the desktop platform services into the core at start-up: the preference store,
// the data folder of the media cache, the built-in resources, the word server address and
// the breadcrumb sink. Lives until the process ends.
namespace AppServices {
void Start();
}
