#include "GraphicsWarmup.h"
#include "AfterFirstFrame.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <memory>
#include <utility>

#if QT_CONFIG(xcb) && defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define WARMUP_GLX 1
#include <dlfcn.h>
// Last: Xlib's macros must not meet the Qt headers.
#include <GL/glx.h>
#endif

namespace {

// The variables this process sets for its own graphics driver, dropped again once the window
// is drawn: the programs it starts (a browser for a link) do not inherit them.
QList<const char*>& SetVariables()
{
    static QList<const char*> names;
    return names;
}

void SetUnlessSet(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    SetVariables().append(name);
}

#ifdef WARMUP_GLX
// The GLX entry points, from the dispatch library Qt's GLX integration uses too.
struct Glx {
    decltype(&glXQueryExtensionsString) queryExtensionsString;
    decltype(&glXChooseFBConfig) chooseFBConfig;
    decltype(&glXCreateNewContext) createNewContext;
    decltype(&glXCreatePbuffer) createPbuffer;
    decltype(&glXMakeContextCurrent) makeContextCurrent;
    decltype(&glXDestroyPbuffer) destroyPbuffer;
    decltype(&glXDestroyContext) destroyContext;
    decltype(&XFree) free;

    bool Resolve()
    {
        // Kept open: the vendor library hooks the closing of the display into it.
        void* library = dlopen("libGLX.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        auto resolve = [library](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
            return entry != nullptr;
        };
        return resolve(queryExtensionsString, "glXQueryExtensionsString")
            && resolve(chooseFBConfig, "glXChooseFBConfig") && resolve(createNewContext, "glXCreateNewContext")
            && resolve(createPbuffer, "glXCreatePbuffer") && resolve(makeContextCurrent, "glXMakeContextCurrent")
            && resolve(destroyPbuffer, "glXDestroyPbuffer") && resolve(destroyContext, "glXDestroyContext")
            && (free = reinterpret_cast<decltype(free)>(dlsym(RTLD_DEFAULT, "XFree"))) != nullptr;
    }
};

// Loads the vendor library and its driver for the display, then makes a throw-away context
// current once: the driver's one-time set-up of its first context is done here too.
void WarmUp(Display* display)
{
    Glx glx {};
    if (!glx.Resolve())
        return;
    const int screen = DefaultScreen(display);
    glx.queryExtensionsString(display, screen);
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    GLXFBConfig* configs = glx.chooseFBConfig(display, screen, attributes, &count);
    if (!configs)
        return;
    if (count > 0) {
        const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
        const GLXPbuffer surface = glx.createPbuffer(display, configs[0], size);
        const GLXContext context = glx.createNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
        if (surface && context && glx.makeContextCurrent(display, surface, surface, context))
            glx.makeContextCurrent(display, None, None, nullptr);
        if (context)
            glx.destroyContext(display, context);
        if (surface)
            glx.destroyPbuffer(display, surface);
    }
    glx.free(configs);
}
#endif

} // namespace

GraphicsWarmup::GraphicsWarmup(QQmlEngine& engine)
{
#ifdef WARMUP_GLX
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    // Qt's GLX integration would make a context of its own on the GUI thread, before the first
    // scene, only to learn whether the driver may draw on another thread. The scene graph draws
    // on the GUI thread instead, which also brings the first frame sooner (no render thread to
    // start and hand the scene to); either may still be chosen from outside.
    SetUnlessSet("QSG_RENDER_LOOP", "basic");
    if (qgetenv("QSG_RENDER_LOOP") == "basic")
        SetUnlessSet("QT_OPENGL_NO_SANITY_CHECK", "1");
    // The driver's libraries load under the dynamic loader's lock, which would hold up the GUI
    // thread's own plugins meanwhile: Qt's GLX integration and the plugins of the QML modules
    // the root window imports are loaded first.
    (void)QOpenGLContext::supportsThreadedOpenGL();
    QQmlComponent imports(&engine);
    imports.setData("import QtQuick\nimport QtQuick.Window\nQtObject {}", QUrl());
    // Qt opens its display with XInitThreads in force, and the driver serialises its own
    // set-up of a display: the window's GLX calls on the GUI thread wait for this one.
    m_worker = std::thread(WarmUp, display);
#else
    Q_UNUSED(engine);
#endif
}

GraphicsWarmup::~GraphicsWarmup()
{
    if (m_worker.joinable())
        m_worker.join();
}

void GraphicsWarmup::PlaceShaderCache()
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("MESA_GLSL_CACHE_DIR"))
        return;
    // Mesa adds its own "mesa_shader_cache" folder but creates only that one.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        SetUnlessSet("MESA_SHADER_CACHE_DIR", QFile::encodeName(folder));
#endif
}

void GraphicsWarmup::RestoreEnvironmentAfterFirstFrame(QQuickWindow* window)
{
    if (SetVariables().isEmpty())
        return;
    AfterFirstFrame(window, qApp, [] {
        for (const char* name : std::exchange(SetVariables(), {}))
            qunsetenv(name);
    });
}
