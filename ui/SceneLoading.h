#pragma once

#include <QString>

// Scene loading by name ("Intro", "Game", "Lesson"). The app installs its loader at start-up;
// screens load scenes through Ui::LoadScene, so no subsystem needs the app's own code. Tests
// install a recorder.
class SceneLoading {
public:
    virtual ~SceneLoading() = default;
    // Replaces the shown scene by the named one once the current event is handled.
    virtual void LoadScene(const QString& name) = 0;

    // The installed loader (borrowed; nullptr uninstalls).
    static void Install(SceneLoading* loader);
    static SceneLoading* Installed();
};
