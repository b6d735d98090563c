#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include "localization/LocalizationManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Texts whose elision the design asks for, by objectName (of the text or an ancestor), with the reason.
const QSet<QString> &sharedElisionAsked()
{
    static const QSet<QString> names = {
        // Camera names come from the device and can be any length; every camera menu and caption shows
        // them on one line, elided in the middle or at the end.
        QStringLiteral("cameraName"),
    };
    return names;
}

// Half a pixel of antialiasing on either side is not a fault.
constexpr qreal kTolerance = 1.0;

QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const char *marker : {"_QMLTYPE_", "_QML_"}) {
        const int at = name.indexOf(QLatin1String(marker));
        if (at > 0)
            name.truncate(at);
    }
    return name;
}

QString pathOf(const QQuickItem *item)
{
    QStringList parts;
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->parentItem())
            break; // the window's content item
        const QString name = at->objectName();
        parts.prepend(name.isEmpty() ? typeName(at) : typeName(at) + u'#' + name);
    }
    // The path's tail says most; keep it readable.
    while (parts.size() > 8)
        parts.removeFirst();
    return parts.join(u'/');
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3×%4)")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

bool contains(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance
           && inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

bool overlapsNoticeably(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.width() > kTolerance && both.height() > kTolerance;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// An item that clips what it shows: by `clip`, or by being drawn as a layer, which holds only the
// item's own rectangle.
bool clips(const QQuickItem *item)
{
    if (item->clip())
        return true;
    const QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    return d->extra.isAllocated() && d->extra->layer && d->extra->layer->enabled();
}

bool drawsColour(const QColor &colour)
{
    return colour.isValid() && colour.alpha() > 0;
}

// A rectangle that paints something: a fill or a border.
bool isDrawnRectangle(const QQuickItem *item)
{
    const auto *rectangle = qobject_cast<const QQuickRectangle *>(item);
    if (!rectangle || !item->isVisible() || item->opacity() == 0 || item->width() <= 0 || item->height() <= 0)
        return false;
    const QJSValue gradient = rectangle->gradient();
    if (drawsColour(rectangle->color()) || !(gradient.isUndefined() || gradient.isNull()))
        return true;
    QQuickPen *border = const_cast<QQuickRectangle *>(rectangle)->border();
    return border && border->width() > 0 && drawsColour(border->color());
}

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickControl");
}

QQuickItem *controlBackground(const QQuickItem *item)
{
    if (!isControl(item))
        return nullptr;
    auto *background = item->property("background").value<QQuickItem *>();
    if (!background || !background->isVisible() || background->opacity() == 0 || background->width() <= 0
        || background->height() <= 0)
        return nullptr;
    return background;
}

// An item that paints its own area: a filled or bordered rectangle, a control whose background paints, or
// a drawn child (rectangle or shape) that covers the item whole.
bool drawsBackground(const QQuickItem *item)
{
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    if (isDrawnRectangle(item))
        return true;
    if (QQuickItem *background = controlBackground(item))
        return drawsBackground(background);
    const QRectF own(0, 0, item->width(), item->height());
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || child->opacity() == 0)
            continue;
        const bool paints = isDrawnRectangle(child) || (child->inherits("QQuickShape") && child->width() > 0);
        if (!paints)
            continue;
        const QRectF childRect = child->mapRectToItem(item, QRectF(0, 0, child->width(), child->height()));
        if (contains(childRect, own))
            return true;
    }
    return false;
}

// A layer laid over its siblings on purpose: it covers its parent whole and paints a background of its
// own (a dim layer, an end screen), or it is a popup's.
bool isCover(const QQuickItem *item)
{
    if (item->inherits("QQuickOverlay") || item->inherits("QQuickPopupItem"))
        return true;
    const QQuickItem *parent = item->parentItem();
    if (!parent)
        return false;
    // A control that shows nothing of its own laid over its siblings is where they are clicked (a row
    // that opens as a whole), not something drawn over them.
    const bool clickLayer = item->inherits("QQuickControl") && item->property("text").toString().isEmpty()
                            && item->childItems().size() <= 1;
    if (!clickLayer && !drawsBackground(item))
        return false;
    const QRectF inParent = item->mapRectToItem(parent, QRectF(0, 0, item->width(), item->height()));
    return contains(inParent, QRectF(0, 0, parent->width(), parent->height()));
}

QString itemText(const QQuickItem *item)
{
    return item->property("text").toString();
}

bool isTextItem(const QQuickItem *item)
{
    return qobject_cast<const QQuickText *>(item) != nullptr;
}

bool isEditableText(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Scroll bars and indicators lie over what they scroll by design.
bool isScrollDecoration(const QQuickItem *item)
{
    return item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator");
}

// Whether a handler for one of these signals is connected (a QML handler counts). QObject keeps the
// question to itself and its subclasses; a member pointer taken through a subclass asks it from outside.
bool handlesAny(const QObject *object, std::initializer_list<const char *> signalNames)
{
    struct Peek : QObject {
        static bool connected(const QObject *object, const QMetaMethod &signal)
        {
            return (object->*(&Peek::isSignalConnected))(signal);
        }
    };
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        for (const char *name : signalNames) {
            if (method.name() == name && Peek::connected(object, method))
                return true;
        }
    }
    return false;
}

// A MouseArea that takes clicks: one that only watches the pointer (hover) or swallows clicks (under a
// dim layer) has no handler for them.
bool isClickArea(const QQuickItem *item)
{
    if (!item->inherits("QQuickMouseArea") || !item->isEnabled() || item->property("acceptedButtons").toInt() == 0)
        return false;
    return handlesAny(item, {"clicked", "pressed", "doubleClicked", "pressAndHold", "released"});
}

// An item made clickable by a TapHandler of its own.
bool hasTapHandler(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()
            && handlesAny(child, {"tapped", "singleTapped", "doubleTapped", "longPressed"}))
            return true;
    }
    return false;
}

bool hasShownChildren(const QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) {
        return child->isVisible() && child->opacity() > 0;
    });
}

// Where an image, a shape or a painted item draws. An image fitted into its box draws only part of it.
QRectF drawnRect(const QQuickItem *item)
{
    QRectF own(0, 0, item->width(), item->height());
    if (item->inherits("QQuickImageBase")) {
        const QVariant paintedWidth = item->property("paintedWidth");
        const QVariant paintedHeight = item->property("paintedHeight");
        if (paintedWidth.isValid() && paintedHeight.isValid()) {
            const qreal w = std::min(own.width(), paintedWidth.toReal());
            const qreal h = std::min(own.height(), paintedHeight.toReal());
            const int horizontal = item->property("horizontalAlignment").toInt();
            const int vertical = item->property("verticalAlignment").toInt();
            const qreal x = horizontal & Qt::AlignLeft ? 0 : horizontal & Qt::AlignRight ? own.width() - w : (own.width() - w) / 2;
            const qreal y = vertical & Qt::AlignTop ? 0 : vertical & Qt::AlignBottom ? own.height() - h : (own.height() - h) / 2;
            own = QRectF(x, y, w, h);
        }
    }
    return item->mapRectToScene(own);
}

// An item that draws something a text may not run across: a bar, a picture, a shape, a symbol.
bool drawsSomething(const QQuickItem *item)
{
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    if (isDrawnRectangle(item))
        return true;
    if (item->inherits("QQuickImageBase"))
        return item->property("status").toInt() == 1; // Image.Ready
    return item->inherits("QQuickShape") || item->inherits("QQuickCanvasItem") || item->inherits("QQuickPaintedItem");
}

// What a subtree shows to the items beside it, gathered once from the leaves up.
struct Piece {
    enum Kind : quint8 {
        Solid,     // a text, a control, something clickable, a scrolling view's reach, a video: nothing may lie over it
        InnerText, // a text inside a control: only kept off drawn items
        Drawn,     // a bar, a picture, a shape: no text may run across it unless declared a backdrop
        Skipped,   // a subtree left out: nothing may spill over it
    };
    Kind kind = Solid;
    bool text = false;
    bool overlay = false;  // inside a layer named as laid over what lies under it
    bool backdrop = false; // a drawn item named as a backdrop
    QQuickItem *item = nullptr;
    const QQuickItem *clickAreaOf = nullptr; // the item this bare MouseArea makes clickable
    QRectF rect;  // the part that shows
    QRectF full;  // the whole, clipped or not
    QRectF cover; // the outermost cover it lies in, if any
};

class Walker
{
public:
    Walker(QQuickWindow *window, const LayoutCheckOptions &options) : m_window(window), m_options(options) {}

    QList<LayoutFault> run()
    {
        // Only clipping items bound what shows; the window's edge is checked apart.
        const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
        visit(m_window->contentItem(), everywhere, {everywhere, nullptr});
        return m_faults;
    }

private:
    QRectF windowRect() const { return QRectF(0, 0, m_window->width(), m_window->height()); }

    // The part of the scene that the clipping ancestors which do not scroll leave visible, and the
    // innermost of them: what they cut off is lost, while a scrolling view only hides it for a while.
    struct Clip {
        QRectF rect;
        const QQuickItem *by;
    };

    static bool showsNoticeably(const QRectF &rect) { return rect.width() > kTolerance && rect.height() > kTolerance; }

    // Checks the item and its subtree (`visible`: the part of the scene that the clipping ancestors leave
    // visible) and returns what the subtree shows to the items beside it.
    QList<Piece> visit(QQuickItem *item, QRectF visible, Clip fixed)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return {};
        const QString name = item->objectName();
        if (!name.isEmpty() && m_options.skip.contains(name))
            return skippedArea(item, visible);
        if (clips(item) && item != m_window->contentItem()) {
            visible = visible.intersected(sceneRect(item));
            // A scroll view's own clip is its view's: what it cuts, scrolling shows.
            if (!qobject_cast<QQuickFlickable *>(item) && !item->inherits("QQuickScrollView"))
                fixed = {fixed.rect.intersected(sceneRect(item)), item};
        }

        const bool text = isTextItem(item);
        const bool control = isControl(item);
        const bool decoration = isScrollDecoration(item);
        const bool clickArea = !control && isClickArea(item);
        const bool tapped = !control && hasTapHandler(item);
        if (text)
            checkText(static_cast<QQuickText *>(item), visible, fixed);
        else if (control)
            checkClickable(item, visible, fixed, !decoration);
        else if (clickArea)
            checkClickable(clickTarget(item), visible, fixed, true);
        else if (tapped)
            checkClickable(item, visible, fixed, true);

        const QList<QQuickItem *> children = item->childItems();
        QList<QList<Piece>> groups;
        groups.reserve(children.size());
        for (QQuickItem *child : children)
            groups.append(visit(child, visible, fixed));
        checkSiblings(item, groups);
        if (decoration)
            return {}; // scroll bars lie over what they scroll by design

        QList<Piece> pieces;
        auto addPiece = [&](Piece::Kind kind, const QRectF &full, bool isText = false) {
            Piece piece;
            piece.kind = kind;
            piece.text = isText;
            piece.item = item;
            piece.full = full;
            piece.rect = full.intersected(visible);
            pieces.append(piece);
        };
        if (text) {
            if (!itemText(item).trimmed().isEmpty())
                addPiece(Piece::Solid, paintedRect(static_cast<QQuickText *>(item)), true);
        } else if (control || isEditableText(item) || item->inherits("QQuickVideoOutput")) {
            addPiece(Piece::Solid, sceneRect(item));
            // Its texts are still kept off drawn items beside it, and it off skipped ones.
            for (const QList<Piece> &group : std::as_const(groups)) {
                for (Piece piece : group) {
                    if (piece.kind == Piece::Skipped || piece.text) {
                        if (piece.text)
                            piece.kind = Piece::InnerText;
                        pieces.append(piece);
                    }
                }
            }
        } else if (auto *flickable = qobject_cast<QQuickFlickable *>(item)) {
            const QRectF reach = scrollingReach(flickable, groups);
            if (!reach.isEmpty())
                addPiece(Piece::Solid, reach);
        } else {
            for (const QList<Piece> &group : std::as_const(groups))
                pieces.append(group);
            if (clickArea) {
                addPiece(Piece::Solid, sceneRect(item));
                // A MouseArea with nothing of its own is where its parent is clicked, not laid over it.
                if (!hasShownChildren(item))
                    pieces.last().clickAreaOf = item->parentItem();
            }
            if (tapped)
                addPiece(Piece::Solid, sceneRect(item));
            if (drawsSomething(item))
                addPiece(Piece::Drawn, drawnRect(item));
        }
        if (pieces.isEmpty())
            return pieces;
        if (!name.isEmpty() && m_options.backdrops.contains(name)) {
            for (Piece &piece : pieces)
                piece.backdrop = piece.backdrop || piece.kind == Piece::Drawn;
        }
        markLayer(item, pieces);
        return pieces;
    }

    QList<Piece> skippedArea(QQuickItem *item, const QRectF &visible) const
    {
        Piece piece;
        piece.kind = Piece::Skipped;
        piece.item = item;
        piece.full = sceneRect(item);
        piece.rect = piece.full.intersected(visible);
        if (!showsNoticeably(piece.rect))
            return {};
        QList<Piece> pieces{piece};
        markLayer(item, pieces);
        return pieces;
    }

    // A named overlay or a cover exempts what lies in it (and only that) from lying over what is under it.
    void markLayer(const QQuickItem *item, QList<Piece> &pieces) const
    {
        const bool named = !item->objectName().isEmpty() && m_options.overlays.contains(item->objectName());
        const bool cover = isCover(item);
        if (!named && !cover)
            return;
        const QRectF rect = sceneRect(item);
        for (Piece &piece : pieces) {
            piece.overlay = piece.overlay || named;
            if (cover)
                piece.cover = rect; // the outermost cover wins: it is met last
        }
    }

    // The item a click area stands for: a MouseArea that covers its parent makes the parent the button.
    static QQuickItem *clickTarget(QQuickItem *area)
    {
        QQuickItem *parent = area->parentItem();
        if (!parent)
            return area;
        const QRectF inParent = area->mapRectToItem(parent, QRectF(0, 0, area->width(), area->height()));
        return contains(inParent, QRectF(0, 0, parent->width(), parent->height())) ? parent : area;
    }

    // A control, or anything clicked, lies wholly inside the window and inside its card.
    void checkClickable(QQuickItem *target, const QRectF &visible, const Clip &fixed, bool inCard)
    {
        const QRectF rect = sceneRect(target);
        const QRectF shows = rect.intersected(visible);
        if (!showsNoticeably(shows))
            return;
        QString label = itemText(target);
        if (label.isEmpty())
            label = pathOf(target);
        if (!contains(windowRect(), shows)) {
            add(QStringLiteral("leaves the window"), label, pathOf(target),
                rectText(shows) + QStringLiteral(" in ") + rectText(windowRect()));
            return;
        }
        if (!inCard)
            return;
        const auto [bounds, name] = container(target->parentItem());
        if (!contains(bounds, rect))
            add(QStringLiteral("leaves its container"), label, pathOf(target),
                rectText(rect) + QStringLiteral(" outside ") + rectText(bounds) + u' ' + name);
        else if (fixed.by && fixed.by != target && !contains(fixed.rect, rect))
            add(QStringLiteral("leaves its container"), label, pathOf(target),
                rectText(rect) + QStringLiteral(" cut by ") + rectText(fixed.rect) + QStringLiteral(" clipping ")
                    + pathOf(fixed.by));
    }

    // --- the text's own rules ---

    // Where the text's glyphs lie. Qt's bounding rectangle aligns the laid out text in the whole item and
    // leaves out the padding, which the text is drawn inside (a check box's label is padded past its box).
    static QRectF paintedRect(QQuickText *text)
    {
        QRectF rect = text->boundingRect();
        const qreal left = text->leftPadding(), right = text->rightPadding();
        const qreal top = text->topPadding(), bottom = text->bottomPadding();
        if (left != 0 || right != 0) {
            const qreal room = text->width() - left - right - rect.width();
            const QQuickText::HAlignment align = text->effectiveHAlign();
            rect.moveLeft(left + (align == QQuickText::AlignRight ? room : align == QQuickText::AlignHCenter ? room / 2 : 0));
        }
        if (top != 0 || bottom != 0) {
            const qreal room = text->height() - top - bottom - rect.height();
            const QQuickText::VAlignment align = text->vAlign();
            rect.moveTop(top + (align == QQuickText::AlignBottom ? room : align == QQuickText::AlignVCenter ? room / 2 : 0));
        }
        return text->mapRectToScene(rect);
    }

    // The nearest item from `at` outwards that bounds what an item inside it may show, and how to name it.
    std::pair<QRectF, QString> container(QQuickItem *at) const
    {
        for (; at && at != m_window->contentItem(); at = at->parentItem()) {
            if (auto *flickable = qobject_cast<QQuickFlickable *>(at)) {
                // Scrolled content may lie outside the viewport; it must stay inside what scrolls.
                QRectF bounds = sceneRect(flickable);
                if (QQuickItem *content = flickable->contentItem()) {
                    const QRectF contentRect = content->mapRectToScene(
                        QRectF(0, 0, std::max(flickable->contentWidth(), content->width()),
                               std::max(flickable->contentHeight(), content->height())));
                    bounds = bounds.united(contentRect);
                }
                return {bounds, QStringLiteral("scrolling ") + pathOf(at)};
            }
            if (clips(at))
                return {sceneRect(at), QStringLiteral("clipping ") + pathOf(at)};
            // A control bounds what it holds only where its background shows (a link-style button draws none).
            if (QQuickItem *background = controlBackground(at); background && drawsBackground(background))
                return {sceneRect(background), QStringLiteral("control ") + pathOf(at)};
            if (drawsBackground(at))
                return {sceneRect(at), QStringLiteral("background of ") + pathOf(at)};
        }
        return {windowRect(), QStringLiteral("window")};
    }

    bool elisionAsked(const QQuickItem *text) const
    {
        for (const QQuickItem *at = text; at; at = at->parentItem()) {
            const QString name = at->objectName();
            if (!name.isEmpty() && (sharedElisionAsked().contains(name) || m_options.mayElide.contains(name)))
                return true;
        }
        return false;
    }

    void checkText(QQuickText *text, const QRectF &visible, const Clip &fixed)
    {
        const QString content = itemText(text);
        if (content.trimmed().isEmpty() || text->width() < 0)
            return;
        const QRectF painted = paintedRect(text);
        if (painted.isEmpty() || !visible.intersects(painted))
            return; // scrolled or clipped out of sight entirely
        const QString where = pathOf(text);

        if (!contains(windowRect(), visible.intersected(painted))) {
            add(QStringLiteral("leaves the window"), content, where,
                rectText(painted) + QStringLiteral(" in ") + rectText(windowRect()));
        } else {
            const auto [bounds, name] = container(text->parentItem());
            if (!contains(bounds, painted))
                add(QStringLiteral("leaves its container"), content, where,
                    rectText(painted) + QStringLiteral(" outside ") + rectText(bounds) + u' ' + name);
            else if (fixed.by && !contains(fixed.rect, painted))
                // Inside its card, but the card is cut by a clipping item further out.
                add(QStringLiteral("leaves its container"), content, where,
                    rectText(painted) + QStringLiteral(" cut by ") + rectText(fixed.rect) + QStringLiteral(" clipping ")
                        + pathOf(fixed.by));
        }

        if (text->truncated()) {
            if (!elisionAsked(text))
                add(QStringLiteral("elided"), content, where, QStringLiteral("width %1").arg(text->width()));
            return;
        }
        checkWordBreaks(text, content, where);
    }

    void checkWordBreaks(QQuickText *text, const QString &content, const QString &where)
    {
        if (text->wrapMode() == QQuickText::NoWrap || text->lineCount() < 2)
            return;
        QQuickTextPrivate *d = QQuickTextPrivate::get(text);
        if (d->richText)
            return;
        const QTextLayout &layout = d->layout;
        const QString laidOut = layout.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, laidOut);
        for (int i = 1; i < layout.lineCount(); ++i) {
            const int start = layout.lineAt(i).textStart();
            if (start <= 0 || start >= laidOut.size())
                continue;
            breaks.setPosition(start);
            if (!breaks.isAtBoundary()) {
                add(QStringLiteral("word broken"), content, where,
                    QStringLiteral("line %1 starts with \"%2\"").arg(i + 1).arg(laidOut.mid(start, 12)));
                return;
            }
        }
    }

    // --- what lies beside each other ---

    // Where the texts and controls of a scrolling view's content are ever shown: the columns they take,
    // along the whole view in the direction it scrolls. Empty when its content holds none.
    static QRectF scrollingReach(QQuickFlickable *flickable, const QList<QList<Piece>> &groups)
    {
        QRectF content;
        for (const QList<Piece> &group : groups) {
            for (const Piece &piece : group) {
                if (piece.kind == Piece::Solid)
                    content = content.united(piece.full);
            }
        }
        if (content.isEmpty())
            return {};
        const QRectF view = sceneRect(flickable);
        if (flickable->contentHeight() > flickable->height()) {
            content.setTop(view.top());
            content.setBottom(view.bottom());
        }
        if (flickable->contentWidth() > flickable->width()) {
            content.setLeft(view.left());
            content.setRight(view.right());
        }
        return view.intersected(content);
    }

    static QString label(const Piece &piece)
    {
        QString text = itemText(piece.item);
        return text.isEmpty() ? pathOf(piece.item) : text;
    }

    void checkSiblings(const QQuickItem *parent, const QList<QList<Piece>> &groups)
    {
        if (groups.size() < 2)
            return;
        const QRectF area = sceneRect(parent);
        // Exempt here: in a named overlay, or in a cover that covers all the siblings (a picture card's
        // dark background does not make its column a layer), or the parent's own click area.
        const auto exempt = [&](const Piece &piece) {
            return piece.overlay || piece.clickAreaOf == parent || !showsNoticeably(piece.rect)
                   || (!piece.cover.isNull() && contains(piece.cover, area));
        };
        QList<QRectF> bounds;
        bounds.reserve(groups.size());
        for (const QList<Piece> &group : groups) {
            QRectF united;
            for (const Piece &piece : group) {
                if (!exempt(piece))
                    united = united.united(piece.rect);
            }
            bounds.append(united);
        }
        for (int i = 0; i < groups.size(); ++i) {
            if (bounds[i].isEmpty())
                continue;
            for (int j = i + 1; j < groups.size(); ++j) {
                if (!overlapsNoticeably(bounds[i], bounds[j]))
                    continue;
                for (const Piece &a : groups[i]) {
                    if (exempt(a))
                        continue;
                    for (const Piece &b : groups[j]) {
                        if (!exempt(b) && overlapsNoticeably(a.rect, b.rect))
                            checkPair(a, b);
                    }
                }
            }
        }
    }

    void checkPair(const Piece &a, const Piece &b)
    {
        if (a.kind == Piece::Solid && b.kind == Piece::Solid) {
            add(QStringLiteral("overlaps"), label(a), pathOf(a.item),
                QStringLiteral("%1 with \"%2\" %3 at %4").arg(rectText(a.rect), label(b), rectText(b.rect), pathOf(b.item)));
        } else if (a.text && b.kind == Piece::Drawn) {
            checkOverDrawn(a, b);
        } else if (b.text && a.kind == Piece::Drawn) {
            checkOverDrawn(b, a);
        } else if (a.kind == Piece::Solid && b.kind == Piece::Skipped) {
            checkOverSkipped(a, b);
        } else if (b.kind == Piece::Solid && a.kind == Piece::Skipped) {
            checkOverSkipped(b, a);
        }
    }

    // A text may lie on a drawn item wholly (a caption on a picture, a label on its card), not partly.
    void checkOverDrawn(const Piece &text, const Piece &drawn)
    {
        if (drawn.backdrop || contains(drawn.rect, text.rect) || m_overDrawn.contains(text.item))
            return;
        m_overDrawn.insert(text.item);
        add(QStringLiteral("over a drawn item"), itemText(text.item), pathOf(text.item),
            QStringLiteral("%1 across %2 %3").arg(rectText(text.rect), typeName(drawn.item), rectText(drawn.rect))
                + QStringLiteral(" at ") + pathOf(drawn.item));
    }

    void checkOverSkipped(const Piece &piece, const Piece &skipped)
    {
        add(QStringLiteral("over a skipped item"), label(piece), pathOf(piece.item),
            QStringLiteral("%1 over %2 %3").arg(rectText(piece.rect), skipped.item->objectName(), rectText(skipped.rect)));
    }

    void add(const QString &kind, const QString &text, const QString &where, const QString &detail)
    {
        m_faults.append({kind, text, where, detail});
    }

    QQuickWindow *m_window;
    const LayoutCheckOptions &m_options;
    QList<LayoutFault> m_faults;
    QSet<const QQuickItem *> m_overDrawn;
};

} // namespace

QList<LayoutFault> findLayoutFaults(QQuickWindow *window, const LayoutCheckOptions &options)
{
    if (!window || !window->contentItem())
        return {};
    return Walker(window, options).run();
}

namespace {

QString faultLine(const LayoutFault &fault)
{
    return QStringLiteral("  %1: \"%2\" at %3 — %4")
        .arg(fault.kind, QString(fault.text).replace(u'\n', u' '), fault.where, fault.detail);
}

QString heading(QQuickWindow *window, const QString &screen)
{
    return QStringLiteral("Layout of %1 in %2 at %3×%4")
        .arg(screen, LocalizationManager::shared().language().id())
        .arg(window->width())
        .arg(window->height());
}

// Checks the states a walk lays out and reports each fault once, under the first state that shows it:
// a text cut on every page of a long list is one fault.
class StateChecks
{
public:
    StateChecks(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options,
                const LayoutStateVisit &visit)
        : m_window(window), m_screen(screen), m_options(options), m_visit(visit)
    {
        // A game in play never comes to rest: its states are checked at the next frame instead.
        m_restless = !QmlTestHarness::waitFor([] { return !QmlTestHarness::animationsRunning(); }, 1000);
    }
    StateChecks(const StateChecks &) = delete;
    StateChecks &operator=(const StateChecks &) = delete;
    ~StateChecks()
    {
        if (!m_lines.isEmpty())
            ADD_FAILURE() << heading(m_window, m_screen).toStdString() << ":\n" << m_lines.join(u'\n').toStdString();
    }

    bool passed() const { return m_passed; }
    QQuickWindow *window() const { return m_window; }
    const LayoutCheckOptions &options() const { return m_options; }

    // Lets the window come to rest after a change (or, where it never rests, render it). A screen whose
    // animation starts only later is taken for restless from then on.
    bool settle()
    {
        if (!m_restless && QmlTestHarness::waitForRendered(m_window))
            return true;
        m_restless = true;
        return QmlTestHarness::waitForFrame(m_window);
    }

    void check(const QString &state)
    {
        if (!settle()) {
            fail(state, QStringLiteral("  did not come to rest"));
            return;
        }
        const QList<LayoutFault> faults = findLayoutFaults(m_window, m_options);
        QStringList fresh;
        for (const LayoutFault &fault : faults) {
            if (!m_seen.contains(fault.kind + u'\x1f' + fault.text + u'\x1f' + fault.where)) {
                m_seen.insert(fault.kind + u'\x1f' + fault.text + u'\x1f' + fault.where);
                fresh << faultLine(fault);
            }
        }
        if (!faults.isEmpty())
            m_passed = false;
        if (!fresh.isEmpty())
            m_lines << QStringLiteral(" %1:").arg(state) << fresh;
        if (m_visit)
            m_visit(state);
    }

    void fail(const QString &state, const QString &what)
    {
        m_passed = false;
        m_lines << QStringLiteral(" %1:").arg(state) << what;
    }

private:
    QQuickWindow *m_window;
    QString m_screen;
    const LayoutCheckOptions &m_options;
    const LayoutStateVisit &m_visit;
    QSet<QString> m_seen;
    QStringList m_lines;
    bool m_passed = true;
    bool m_restless = false;
};

bool shownHere(const QQuickItem *item, const LayoutCheckOptions &options)
{
    return item->isVisible() && item->opacity() > 0 && !options.skip.contains(item->objectName())
           // Open popups are part of the state as shown, not of the screen's own.
           && !item->inherits("QQuickOverlay");
}

// --- scrolling ---

qreal firstY(const QQuickFlickable *view) { return view->originY() - view->topMargin(); }
qreal lastY(const QQuickFlickable *view)
{
    return std::max(firstY(view), view->originY() + view->contentHeight() + view->bottomMargin() - view->height());
}
qreal firstX(const QQuickFlickable *view) { return view->originX() - view->leftMargin(); }
qreal lastX(const QQuickFlickable *view)
{
    return std::max(firstX(view), view->originX() + view->contentWidth() + view->rightMargin() - view->width());
}

void collectScrollingViews(QQuickItem *item, const LayoutCheckOptions &options,
                           QList<QPointer<QQuickFlickable>> &views)
{
    if (!shownHere(item, options))
        return;
    if (auto *view = qobject_cast<QQuickFlickable *>(item)) {
        if (view->width() > 0 && view->height() > 0
            && (lastY(view) - firstY(view) > kTolerance || lastX(view) - firstX(view) > kTolerance))
            views.append(view);
    }
    for (QQuickItem *child : item->childItems())
        collectScrollingViews(child, options, views);
}

QString viewName(const QQuickFlickable *view)
{
    QString name = view->objectName();
    for (const QQuickItem *at = view->parentItem(); name.isEmpty() && at; at = at->parentItem()) {
        if (at->inherits("QQuickScrollView"))
            name = at->objectName();
        else
            break;
    }
    return name.isEmpty() ? pathOf(view) : name;
}

class Scroller
{
public:
    // `within` names the open popup the views lie in, for the states' names.
    explicit Scroller(StateChecks &checks, QString within = {}) : m_checks(checks), m_within(std::move(within)) {}
    ~Scroller()
    {
        // Back where every view was.
        for (const auto &[view, start] : std::as_const(m_start)) {
            if (view) {
                view->setContentX(start.x());
                view->setContentY(start.y());
            }
        }
        m_checks.settle();
    }

    void pageThrough(QQuickFlickable *view)
    {
        remember(view);
        const bool ancestorsMoved = bringIntoView(view);
        const QString name = m_within.isEmpty() ? viewName(view) : m_within + QStringLiteral(", ") + viewName(view);
        const QPointF start = startOf(view);
        if (lastY(view) - firstY(view) > kTolerance)
            walk(view, false, [&](qreal y) {
                if (!ancestorsMoved && qAbs(y - start.y()) < 0.5 && qAbs(view->contentX() - start.x()) < 0.5)
                    return QString(); // the state as shown
                return QStringLiteral("%1 scrolled to %2").arg(name).arg(qRound(y));
            });
        view->setContentY(start.y());
        if (lastX(view) - firstX(view) > kTolerance)
            walk(view, true, [&](qreal x) {
                if (!ancestorsMoved && qAbs(x - start.x()) < 0.5)
                    return QString();
                return QStringLiteral("%1 scrolled sideways to %2").arg(name).arg(qRound(x));
            });
        view->setContentX(start.x());
    }

private:
    QPointF startOf(const QQuickFlickable *view) const
    {
        for (const auto &[known, start] : m_start) {
            if (known == view)
                return start;
        }
        return {};
    }

    void remember(QQuickFlickable *view)
    {
        const bool known = std::any_of(m_start.begin(), m_start.end(), [&](const auto &entry) { return entry.first == view; });
        if (!known)
            m_start.append({view, QPointF(view->contentX(), view->contentY())});
    }

    // Scrolls the views around this one, outermost first, so that its top left corner shows.
    bool bringIntoView(QQuickFlickable *view)
    {
        QList<QQuickFlickable *> outer;
        for (QQuickItem *at = view->parentItem(); at; at = at->parentItem()) {
            if (auto *flickable = qobject_cast<QQuickFlickable *>(at))
                outer.prepend(flickable);
        }
        bool moved = false;
        for (QQuickFlickable *around : outer) {
            remember(around);
            const QPointF corner = view->mapToItem(around->contentItem(), QPointF(0, 0));
            const qreal y = std::clamp(corner.y(), firstY(around), lastY(around));
            const qreal x = std::clamp(corner.x(), firstX(around), lastX(around));
            moved = moved || qAbs(around->contentY() - y) >= 0.5 || qAbs(around->contentX() - x) >= 0.5;
            around->setContentY(y);
            around->setContentX(x);
        }
        return moved;
    }

    // From the first page to the last, the last recomputed at each page: a list view learns its length
    // as it makes its rows.
    void walk(QQuickFlickable *view, bool sideways, const std::function<QString(qreal)> &stateAt)
    {
        const qreal step = std::max<qreal>(1, (sideways ? view->width() : view->height()) * 0.9);
        qreal at = sideways ? firstX(view) : firstY(view);
        for (int page = 0; page < 1000; ++page) {
            sideways ? view->setContentX(at) : view->setContentY(at);
            const QString state = stateAt(at);
            if (!state.isEmpty())
                m_checks.check(state);
            else if (!m_checks.settle())
                m_checks.fail(viewName(view), QStringLiteral("  did not come to rest"));
            const qreal end = sideways ? lastX(view) : lastY(view);
            if (at >= end - 0.5)
                return;
            at = std::min(end, at + step);
        }
    }

    StateChecks &m_checks;
    const QString m_within;
    // Views scrolled so far and where each was; a view may go with the row that held it.
    QList<std::pair<QPointer<QQuickFlickable>, QPointF>> m_start;
};

void pageEveryView(StateChecks &checks)
{
    QList<QPointer<QQuickFlickable>> views;
    collectScrollingViews(checks.window()->contentItem(), checks.options(), views);
    Scroller scroller(checks);
    for (const QPointer<QQuickFlickable> &view : std::as_const(views)) {
        if (view && view->isVisible())
            scroller.pageThrough(view);
    }
}

// --- popups ---

bool closedPopup(const QObject *object, const LayoutCheckOptions &options)
{
    return object && object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")
           && !object->property("visible").toBool() && !options.skip.contains(object->objectName());
}

void collectMenuBarItems(QQuickItem *item, const LayoutCheckOptions &options, QList<QQuickItem *> &titles)
{
    if (!shownHere(item, options))
        return;
    if (item->inherits("QQuickMenuBarItem") && closedPopup(item->property("menu").value<QObject *>(), options))
        titles.append(item);
    for (QQuickItem *child : item->childItems())
        collectMenuBarItems(child, options, titles);
}

QString popupName(const QObject *popup)
{
    const QString name = popup->objectName();
    return name.isEmpty() ? typeName(popup) : name;
}

// Popups with the names their states go by: a combo box's by the box's.
using NamedPopups = QList<std::pair<QObject *, QString>>;

void addPopup(QObject *popup, const QString &name, const LayoutCheckOptions &options, QSet<QObject *> &seen,
              NamedPopups &popups)
{
    if (closedPopup(popup, options) && !seen.contains(popup)) {
        seen.insert(popup);
        popups.append({popup, name});
    }
}

void collectPopups(QQuickItem *item, const LayoutCheckOptions &options, QSet<QObject *> &seen, NamedPopups &popups)
{
    if (!shownHere(item, options))
        return;
    if (item->inherits("QQuickComboBox")) {
        const QString box = item->objectName().isEmpty() ? pathOf(item) : item->objectName();
        addPopup(item->property("popup").value<QObject *>(), box + QStringLiteral(" popup"), options, seen, popups);
    }
    for (QObject *child : item->children())
        addPopup(child, child->objectName().isEmpty() ? typeName(child) + QStringLiteral(" of ") + pathOf(item) : popupName(child),
                 options, seen, popups);
    for (QQuickItem *child : item->childItems())
        collectPopups(child, options, seen, popups);
}

} // namespace

void openEachPopup(QQuickWindow *window, const QSet<QString> &skip, const PopupWalk &walk)
{
    LayoutCheckOptions options;
    options.skip = skip;
    const auto openAndClose = [&](QObject *popup, const QString &state, const std::function<void()> &open) {
        open();
        if (!QmlTestHarness::waitFor([&] { return popup->property("opened").toBool(); })) {
            walk.failed(state, QStringLiteral("  did not open"));
            return;
        }
        walk.whileOpen(state);
        QMetaObject::invokeMethod(popup, "close");
        if (!QmlTestHarness::waitFor([&] { return !popup->property("visible").toBool(); }))
            walk.failed(state, QStringLiteral("  did not close"));
        walk.closed();
    };
    QList<QQuickItem *> titles;
    collectMenuBarItems(window->contentItem(), options, titles);
    QSet<QObject *> seen;
    for (QQuickItem *title : std::as_const(titles)) {
        auto *menu = title->property("menu").value<QObject *>();
        seen.insert(menu);
        // As a click on its title opens it: the menu bar places it under the title.
        openAndClose(menu, QStringLiteral("menu \"%1\" (%2) open").arg(title->property("text").toString(), popupName(menu)),
                     [&] { QMetaObject::invokeMethod(title, "triggered"); });
    }
    NamedPopups popups;
    for (QObject *child : window->children())
        addPopup(child, popupName(child), options, seen, popups);
    collectPopups(window->contentItem(), options, seen, popups);
    for (const auto &[popup, name] : std::as_const(popups)) {
        QObject *const opened = popup;
        openAndClose(popup, name + QStringLiteral(" open"), [&] { QMetaObject::invokeMethod(opened, "open"); });
    }
}

namespace {

// An open popup's own scrolling views (a long list, a message that scrolls), paged as the screen's are.
void pageOpenPopupViews(StateChecks &checks, const QString &state)
{
    QList<QPointer<QQuickFlickable>> views;
    for (QQuickItem *overlay : checks.window()->contentItem()->childItems()) {
        if (!overlay->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *popupItem : overlay->childItems()) {
            if (popupItem->inherits("QQuickPopupItem"))
                collectScrollingViews(popupItem, checks.options(), views);
        }
    }
    Scroller scroller(checks, state);
    for (const QPointer<QQuickFlickable> &view : std::as_const(views)) {
        if (view && view->isVisible())
            scroller.pageThrough(view);
    }
}

void openEveryPopup(StateChecks &checks)
{
    openEachPopup(checks.window(), checks.options().skip,
                  {.whileOpen =
                       [&](const QString &state) {
                           checks.check(state);
                           pageOpenPopupViews(checks, state);
                       },
                   .failed = [&](const QString &state, const QString &what) { checks.fail(state, what); },
                   .closed = [&] { checks.settle(); }});
}

} // namespace

bool expectLayoutFits(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options)
{
    const QList<LayoutFault> faults = findLayoutFaults(window, options);
    if (faults.isEmpty())
        return true;
    QStringList lines;
    for (const LayoutFault &fault : faults)
        lines << faultLine(fault);
    ADD_FAILURE() << heading(window, screen).toStdString() << ":\n" << lines.join(u'\n').toStdString();
    return false;
}

bool expectScrolledPagesFit(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options,
                            const LayoutStateVisit &visit)
{
    StateChecks checks(window, screen, options, visit);
    pageEveryView(checks);
    return checks.passed();
}

bool expectPopupsFit(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options,
                     const LayoutStateVisit &visit)
{
    StateChecks checks(window, screen, options, visit);
    openEveryPopup(checks);
    return checks.passed();
}

bool expectEveryStateFits(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options,
                          const LayoutStateVisit &visit)
{
    StateChecks checks(window, screen, options, visit);
    checks.check(QStringLiteral("as shown"));
    pageEveryView(checks);
    openEveryPopup(checks);
    return checks.passed();
}

QList<AppLanguage> pickerLanguages()
{
    QList<AppLanguage> languages;
    for (const AppLanguage language : AppLanguage::allCases()) {
        if (language != AppLanguage::system)
            languages.append(language);
    }
    return languages;
}

void chooseLanguage(AppLanguage language)
{
    LocalizationManager::shared().setLanguage(language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString itemPath(const QQuickItem *item)
{
    return pathOf(item);
}
