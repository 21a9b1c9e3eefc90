import QtQuick
import ui

// A built-in picture in the day or night look: `name` "dot" shows "Images/d_dot" by day and
// "Images/n_dot" at night. A picture that is the same in both looks sets `imageName` itself.
// It is decoded only while it is on screen (the hub keeps all its panels, most of them hidden).
Image {
    property string name
    property string imageName: name ? Theme.prefix + name : ""
    source: imageName && visible ? Theme.imageUrl(imageName, fillMode) : ""
    sourceSize.width: Math.ceil(width * Theme.pictureScale)
    sourceSize.height: Math.ceil(height * Theme.pictureScale)
}
