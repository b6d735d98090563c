#pragma once
// Figures that change while the user watches them (counters, metrics, sizes) keep their width only in a
// face whose digits are all of one width. Walks the visible texts below the given items, takes those
// whose text holds a digit, and fails the running test for each one not drawn in
// AppFonts.tabularDigitsFamily, or, for the texts named as monospaced by design, not in a fixed-pitch
// face. Every figure must also have digits of one width in the face it resolves to.
#include <QList>
#include <QSet>
#include <QString>

class QQuickItem;

// Returns the objectNames (or text, for unnamed ones) of the figures checked, in walk order.
QStringList expectTabularFigures(const QList<QQuickItem *> &below, const QSet<QString> &monospacedByDesign = {});
