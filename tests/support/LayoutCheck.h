#pragma once
// Finds texts that do not fit where a screen lays them out, in whatever language is chosen: a text whose
// drawn extent leaves the window or the nearest ancestor that clips or draws its own background (a card,
// a pill, a button), a text elided where nobody asked for elision, a word broken inside itself by
// wrapping, two sibling texts or controls laid over each other, a control or anything clickable (an item
// with a MouseArea or TapHandler that takes clicks) leaving the window or its card, a text running partly
// across a drawn item (bar, picture, shape, symbol) that is not a backdrop, and a text or control spilling
// over a skipped subtree. Walks the visible items of a window at rest (call QmlTestHarness::waitForRendered
// first) once, from the leaves up; web pages are not items and are not walked.
//
// A screen has more states than the one it opens in: expectEveryStateFits also pages each scrolling view
// through to its end and opens each menu and popup in turn, checking at each, without re-creating the screen.
// A screen that never comes to rest (an animation still runs a second after a walk starts: a game in
// play) is checked at the next rendered frame after each change instead.
#include "localization/AppLanguage.h"

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;

struct LayoutCheckOptions {
    // objectNames of layers laid over other content on purpose (a HUD over a game page, a badge on a
    // picture): what lies inside such a layer may lie over what lies beside it; only the layer is exempt,
    // not its siblings, and its own content is still checked against itself. Covers that span their
    // parent and draw their own background (dim layers, end screens, permission overlays) count without
    // being named.
    QSet<QString> overlays;
    // objectNames of texts (or of an ancestor) whose elision this screen's design asks for, beyond the
    // shared list in LayoutCheck.cpp.
    QSet<QString> mayElide;
    // objectNames of subtrees left out (checked elsewhere): not walked, but nothing else may spill over
    // them. A popup or menu named here is not opened by the state walks below.
    QSet<QString> skip;
    // objectNames of drawn items (or of an ancestor) that texts may lie across on purpose: a chart's
    // grid under its labels, a picture under a caption that starts off it. A drawn item a text lies
    // wholly on (its card) and an ancestor's background need no name.
    QSet<QString> backdrops;
};

struct LayoutFault {
    // "leaves the window", "leaves its container", "elided", "word broken", "overlaps", "over a drawn item",
    // "over a skipped item"
    QString kind;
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
// Called at each state the walks below lay out, after checking it, while it shows (for a screenshot),
// with the state's name: "as shown", "<view> scrolled to 540", "<view> scrolled sideways to 300",
// "<popup> open".
using LayoutStateVisit = std::function<void(const QString &state)>;

// Pages each scrolling view (Flickable, ScrollView, ListView; not inside a skipped subtree, with more
// content than room) from its start to its end, 90 % of a view at a time, the views around it scrolled
// to show it, and checks the window at each page (the page it starts on too, unless the view was there
// already); then puts every view back. Fails the running test once per fault, naming the first state
// that shows it. Returns whether every page passed.
bool expectScrolledPagesFit(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options = {},
                            const LayoutStateVisit &visit = {});
// Opens each menu of a menu bar as its title is clicked, then each other Menu, ComboBox popup, Dialog and
// Popup of the shown items (and of the window) that is closed, one at a time, checks the window with it
// open (its items against it and the window), pages through its own scrolling views as above and closes
// it again. Tool tips are not opened. Fails the
// running test as above; returns whether every popup passed.
bool expectPopupsFit(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options = {},
                     const LayoutStateVisit &visit = {});
// What a walk through a window's popups does at each: `whileOpen` with the popup open (its state named as
// above), `failed` where one does not open or close, `closed` once it has closed again.
struct PopupWalk {
    std::function<void(const QString &state)> whileOpen;
    std::function<void(const QString &state, const QString &what)> failed;
    std::function<void()> closed;
};
// Opens the popups expectPopupsFit opens (those not inside a subtree named in `skip`, nor named there
// themselves), in the same order, one at a time.
void openEachPopup(QQuickWindow *window, const QSet<QString> &skip, const PopupWalk &walk);
// The screen as shown, every page of its scrolling views and every popup: the three above in one.
bool expectEveryStateFits(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options = {},
                          const LayoutStateVisit &visit = {});

// The twelve languages the picker offers (every choice but "follow the system"), in its order.
QList<AppLanguage> pickerLanguages();
// Chooses the language in this process as the settings picker does; bindings that read L10n.refresh
// update at once.
void chooseLanguage(AppLanguage language);
