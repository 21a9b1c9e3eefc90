#pragma once

// Resets every static of the core library (profile, store, clock, random source,
// scheduler, study job, vocabulary, catalogue, breadcrumbs, media root, resource root).
class CoreState {
public:
    static void ResetForTests();
};
