// The hub panels' QML in a test window: a small document of the modules hub, startup and ui in
// the shared scene canvas.
#pragma once

#include "../startup/SceneCanvas.h"

class HubCanvas : public SceneCanvas {
public:
    using SceneCanvas::SceneCanvas;

    // The items of `body` (types of the modules hub, startup and ui) in the canvas.
    QQuickItem* Make(const QString& body)
    {
        return Load(QStringLiteral("import QtQuick\nimport ui\nimport startup\nimport hub\nItem { width: 1080; height: 1920\n%1\n}")
                        .arg(body)
                        .toUtf8(),
                    QUrl(QStringLiteral("qrc:/hub-tests/canvas.qml")));
    }
};
