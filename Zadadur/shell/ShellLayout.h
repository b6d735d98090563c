#pragma once
// The layout rules of the training section for QML: the grid's columns and card width and the card's
// side-by-side test. Pure functions of their arguments, so bindings that pass the width and the
// multiplier re-evaluate when those change. Any engine; stateless.
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ShellLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {columns (shown), cellWidth (of a column), spacing, minimum, cardWidth, cardStyle ("prominent" or "standard"), fixed}.
    Q_INVOKABLE QVariantMap gridLayout(const QString &sectionId, qreal width, qreal multiplier) const;
    Q_INVOKABLE bool cardIsSideBySide(const QString &style, qreal availableWidth, qreal multiplier) const;
    // {padding, minimumHeight, cornerRadius, mainSpacing, textSpacing, iconSize, iconPadding,
    //  iconCornerRadius, chipHorizontalPadding, chipVerticalPadding} at multiplier 1.
    Q_INVOKABLE QVariantMap cardMetrics(const QString &style) const;
};
