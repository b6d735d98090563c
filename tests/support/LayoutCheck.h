#pragma once
// Finds texts that do not fit where a screen lays them out, in whatever language is chosen: a text whose
// drawn extent leaves the window or the nearest ancestor that clips or draws its own background (a card,
// a pill, a button), a text elided where nobody asked for elision, a word broken inside itself by
// wrapping, and two sibling texts or controls laid over each other. Walks the visible items of a window
// at rest (call QmlTestHarness::waitForRendered first); web pages are not items and are not walked.
#include "localization/AppLanguage.h"

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

class QQuickItem;
class QQuickWindow;

struct LayoutCheckOptions {
    // objectNames of layers laid over other content on purpose (a HUD over a game page, a badge on a
    // picture): overlaps with anything inside them are not faults. Full-window covers that draw their
    // own background (dim layers, end screens, permission overlays) count without being named.
    QSet<QString> overlays;
    // objectNames of texts (or of an ancestor) whose elision this screen's design asks for, beyond the
    // shared list in LayoutCheck.cpp.
    QSet<QString> mayElide;
    // objectNames of subtrees left out entirely.
    QSet<QString> skip;
};

struct LayoutFault {
    QString kind;   // "leaves the window", "leaves its container", "elided", "word broken", "overlaps"
    QString text;   // the text concerned (the first of an overlapping pair)
    QString where;  // the item's path of QML types and objectNames
    QString detail; // rectangles, the other item of a pair …
};

QList<LayoutFault> findLayoutFaults(QQuickWindow *window, const LayoutCheckOptions &options = {});

// Fails the running test with every fault found, naming the screen, the chosen language and the size.
// Returns whether the screen passed.
bool expectLayoutFits(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options = {});

// An item's place in its window as the faults name it: the last QML types and objectNames of its path.
QString itemPath(const QQuickItem *item);

// The twelve languages the picker offers (every choice but "follow the system"), in its order.
QList<AppLanguage> pickerLanguages();
// Chooses the language in this process as the settings picker does; bindings that read L10n.refresh
// update at once.
void chooseLanguage(AppLanguage language);
