import QtQuick
import QtQuick.Shapes

// The concave piece beside a top corner of the floating panel that joins it to the screen's top edge:
// the wedge between the corner (r, 0) and the circle of radius r around (0, r). Mirror it for the right.
Shape {
    id: root

    property color fillColor: "black"
    readonly property real r: Math.min(width, height)

    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeWidth: -1
        fillColor: root.fillColor
        startX: 0
        startY: 0
        PathLine { x: root.r; y: 0 }
        PathLine { x: root.r; y: root.r }
        PathArc {
            x: 0
            y: 0
            radiusX: root.r
            radiusY: root.r
            direction: PathArc.Counterclockwise
        }
    }
}
