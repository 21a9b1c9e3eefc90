#pragma once

#include <thread>

class QQmlEngine;

// Loads the OpenGL driver on a worker thread while the first scene is built, when the scene
// graph is going to draw with OpenGL on X11. The driver's libraries (Mesa's software rasteriser
// brings LLVM with it) take longer to load and relocate than the splash takes to prepare; the
// window's own OpenGL set-up then finds the driver ready, or waits inside the driver for the
// load still running. Constructed before the root window is loaded; joins the worker on
// destruction.
class GraphicsWarmup {
public:
    explicit GraphicsWarmup(QQmlEngine& engine);
    ~GraphicsWarmup();
    GraphicsWarmup(const GraphicsWarmup&) = delete;
    GraphicsWarmup& operator=(const GraphicsWarmup&) = delete;

    bool Started() const { return m_worker.joinable(); }

    // Mesa keeps the shaders it compiled in the app's own cache folder (created here), unless
    // its cache folder is set from outside. Before QGuiApplication, with the app's names set.
    static void PlaceShaderCache();
    // Drops the variables set above once the window has drawn its first frame.
    static void RestoreEnvironmentAfterFirstFrame(class QQuickWindow* window);

private:
    std::thread m_worker;
};
