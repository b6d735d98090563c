#pragma once
// The three colours of a drawn skeleton, as the diagnostics pages draw it: the midline and head in
// green, the body's left side in cyan, its right side in orange. The native legends and joint tables use
// them so they match the page. Main thread only (a QML singleton); the static functions are pure.
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class VisionSkeletonPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor midline READ midline CONSTANT)
    Q_PROPERTY(QColor left READ left CONSTANT)
    Q_PROPERTY(QColor right READ right CONSTANT)

public:
    using QObject::QObject;

    static QColor midline() { return QColor(0x34, 0xc7, 0x59); }
    static QColor left() { return QColor(0x00, 0xe5, 0xff); }
    static QColor right() { return QColor(0xff, 0x95, 0x00); }

    // By the joint's raw name: "left…" cyan, "right…" orange, any other (root, neck, nose …) green.
    Q_INVOKABLE static QColor jointColor(const QString &rawJointName);
};
