#pragma once
// Finds what does not mirror when a window is laid out right to left. Lays the window out twice with the
// same texts: in English, then in English with the right-to-left direction of Arabic (the Arabic choice
// pointed at the English tables), and compares the two item by item, each within its parent: an item at
// x with width w in a parent of width W must stand at W − x − w, the painted lines of a text must start
// on the reading side, and a symbol that points left or right must point the other way. Items that keep
// their direction on purpose are named with the reason; they still stand mirrored in their parent, while
// everything inside them keeps its place.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QQuickWindow;

struct MirrorCheckOptions {
    // objectName → why everything inside the item keeps its left-to-right place (a picture that shows a
    // direction, a camera preview, a 3D scene, "x / y / z" columns …), beyond the shared list in
    // MirrorCheck.cpp.
    QHash<QString, QString> keepsDirection;
    // objectNames of subtrees left out entirely (another test's part of the window). A popup or menu named
    // here is not opened.
    QSet<QString> skip;
    // Also opens each menu and popup in turn, as the layout check's state walks do (openEachPopup), and
    // compares each one open: popups stand in the window's overlay, outside the items that open them.
    bool openPopups = false;
};

struct MirrorFault {
    QString kind;   // "not mirrored", "line not on the reading side", "moved", "points the same way"
    QString text;   // the text or symbol concerned, when there is one
    QString where;  // the item's path of QML types and objectNames
    QString detail; // positions in both directions
};

// Lays the window out in English left to right, then right to left, and compares. `prepare` runs after
// each language is chosen (texts made in C++ at the time they change). The language chosen before is
// chosen again at the end.
QList<MirrorFault> findMirrorFaults(QQuickWindow *window, const MirrorCheckOptions &options = {},
                                    const std::function<void()> &prepare = {});

// Fails the running test with every fault found, naming the screen and the size. Returns whether the
// screen passed.
bool expectMirrorImage(QQuickWindow *window, const QString &screen, const MirrorCheckOptions &options = {},
                       const std::function<void()> &prepare = {});
