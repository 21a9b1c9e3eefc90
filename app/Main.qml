import QtQuick
import QtQuick.Window
import app
import ui
import Words.Platform

// The one portrait window. Scenes are laid out on a 1080 x 1920 canvas that is scaled to fit.
Window {
    id: window
    width: 405
    height: 720
    visible: true
    title: "Words"
    color: Theme.background

    Item {
        id: canvas
        width: 1080
        height: 1920
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)
        clip: true
        onScaleChanged: Theme.pictureScale = scale
        Component.onCompleted: Theme.pictureScale = scale

        Loader {
            id: scene
            objectName: "sceneLoader"
            anchors.fill: parent
            source: SceneLoader.sceneUrl
            onStatusChanged: if (status === Loader.Error) console.warn("scene failed:", SceneLoader.sceneName)
        }
    }

    // The desktop stand-in of a rewarded video: a sponsor card over the whole window. Made after
    // the first frame: it stays hidden until an ad is shown.
    Loader {
        anchors.fill: parent
        z: 1000
        asynchronous: true
        source: "qrc:/platform/qml/SponsorCard.qml"
        onLoaded: {
            item.ads = SponsorAds
            item.sponsorText = Qt.binding(() => (Localization.language, Localization.text("ADS_SPONSOR_TITLE")))
        }
    }
}
