#include "LayoutCheck.h"

#include "localization/LocalizationManager.h"

#include <QCoreApplication>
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

class Walker
{
public:
    Walker(QQuickWindow *window, const LayoutCheckOptions &options) : m_window(window), m_options(options) {}

    QList<LayoutFault> run()
    {
        // Only clipping items bound what shows; the window's edge is checked apart.
        const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
        walk(m_window->contentItem(), everywhere, {everywhere, nullptr});
        return m_faults;
    }

private:
    QRectF windowRect() const { return QRectF(0, 0, m_window->width(), m_window->height()); }

    bool shown(const QQuickItem *item) const
    {
        return item->isVisible() && item->opacity() > 0 && !m_options.skip.contains(item->objectName());
    }

    // The part of the scene that the clipping ancestors which do not scroll leave visible, and the
    // innermost of them: what they cut off is lost, while a scrolling view only hides it for a while.
    struct Clip {
        QRectF rect;
        const QQuickItem *by;
    };

    // `visible`: the part of the scene that the clipping ancestors leave visible.
    void walk(QQuickItem *item, QRectF visible, Clip fixed)
    {
        if (!shown(item))
            return;
        if (clips(item) && item != m_window->contentItem()) {
            visible = visible.intersected(sceneRect(item));
            // A scroll view's own clip is its view's: what it cuts, scrolling shows.
            if (!qobject_cast<QQuickFlickable *>(item) && !item->inherits("QQuickScrollView"))
                fixed = {fixed.rect.intersected(sceneRect(item)), item};
        }
        if (isTextItem(item))
            checkText(static_cast<QQuickText *>(item), visible, fixed);
        else if (isControl(item))
            checkControl(item, visible);
        checkSiblings(item, visible);
        for (QQuickItem *child : item->childItems())
            walk(child, visible, fixed);
    }

    // A control (a button, a menu) must lie wholly inside the window, text or not.
    void checkControl(QQuickItem *control, const QRectF &visible)
    {
        const QRectF rect = sceneRect(control).intersected(visible);
        if (rect.isEmpty() || contains(windowRect(), rect))
            return;
        QString label = itemText(control);
        if (label.isEmpty())
            label = itemPath(control);
        add(QStringLiteral("leaves the window"), label, itemPath(control),
            rectText(rect) + QStringLiteral(" in ") + rectText(windowRect()));
    }

    // --- the text's own rules ---

    static QRectF paintedRect(QQuickText *text)
    {
        return text->mapRectToScene(text->boundingRect());
    }

    // The nearest ancestor that bounds what the text may paint, and how to name it.
    std::pair<QRectF, QString> container(QQuickText *text) const
    {
        for (QQuickItem *at = text->parentItem(); at && at != m_window->contentItem(); at = at->parentItem()) {
            if (auto *flickable = qobject_cast<QQuickFlickable *>(at)) {
                // Scrolled content may lie outside the viewport; it must stay inside what scrolls.
                QRectF bounds = sceneRect(flickable);
                if (QQuickItem *content = flickable->contentItem()) {
                    const QRectF contentRect = content->mapRectToScene(
                        QRectF(0, 0, std::max(flickable->contentWidth(), content->width()),
                               std::max(flickable->contentHeight(), content->height())));
                    bounds = bounds.united(contentRect);
                }
                return {bounds, QStringLiteral("scrolling ") + itemPath(at)};
            }
            if (clips(at))
                return {sceneRect(at), QStringLiteral("clipping ") + itemPath(at)};
            // A control bounds its text only where its background shows (a link-style button draws none).
            if (QQuickItem *background = controlBackground(at); background && drawsBackground(background))
                return {sceneRect(background), QStringLiteral("control ") + itemPath(at)};
            if (drawsBackground(at))
                return {sceneRect(at), QStringLiteral("background of ") + itemPath(at)};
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
        const QString where = itemPath(text);

        if (!contains(windowRect(), visible.intersected(painted))) {
            add(QStringLiteral("leaves the window"), content, where,
                rectText(painted) + QStringLiteral(" in ") + rectText(windowRect()));
        } else {
            const auto [bounds, name] = container(text);
            if (!contains(bounds, painted))
                add(QStringLiteral("leaves its container"), content, where,
                    rectText(painted) + QStringLiteral(" outside ") + rectText(bounds) + u' ' + name);
            else if (fixed.by && !contains(fixed.rect, painted))
                // Inside its card, but the card is cut by a clipping item further out.
                add(QStringLiteral("leaves its container"), content, where,
                    rectText(painted) + QStringLiteral(" cut by ") + rectText(fixed.rect) + QStringLiteral(" clipping ")
                        + itemPath(fixed.by));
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

    // --- siblings laid over each other ---

    struct Piece {
        QQuickItem *item;
        QRectF rect;
        QString label;
    };

    // The outermost texts and controls below `item` (itself included), each with the part of it that
    // shows; `overlay` is set when one of them lies in a layer laid over the others on purpose.
    void collectPieces(QQuickItem *item, QRectF visible, const QRectF &siblingsArea, QList<Piece> &pieces,
                       bool &overlay) const
    {
        if (!shown(item))
            return;
        // A cover counts where it covers all the siblings, not only its own parent deeper down (a picture
        // card's dark background does not make its column a layer).
        if (m_options.overlays.contains(item->objectName())
            || (isCover(item) && contains(sceneRect(item), siblingsArea)))
            overlay = true;
        if (clips(item))
            visible = visible.intersected(sceneRect(item));
        if (isScrollDecoration(item))
            return;
        QRectF rect;
        QString label;
        if (isTextItem(item)) {
            const QString content = itemText(item);
            if (!content.trimmed().isEmpty())
                rect = paintedRect(static_cast<QQuickText *>(item));
            label = content;
        } else if (isControl(item) || isEditableText(item) || qobject_cast<QQuickFlickable *>(item)
                   || item->inherits("QQuickVideoOutput")) {
            if (auto *flickable = qobject_cast<QQuickFlickable *>(item))
                rect = scrollingReach(flickable);
            else
                rect = sceneRect(item);
            label = itemText(item);
            if (label.isEmpty())
                label = itemPath(item);
        } else {
            for (QQuickItem *child : item->childItems())
                collectPieces(child, visible, siblingsArea, pieces, overlay);
            return;
        }
        rect = rect.intersected(visible);
        if (rect.width() > kTolerance && rect.height() > kTolerance)
            pieces.append({item, rect, label});
    }

    // Where the texts and controls of a scrolling view's content are ever shown: the columns they take,
    // along the whole view in the direction it scrolls. Empty when its content holds none.
    QRectF scrollingReach(QQuickFlickable *flickable) const
    {
        QRectF content;
        const std::function<void(QQuickItem *)> unite = [&](QQuickItem *at) {
            if (!shown(at) || isScrollDecoration(at))
                return;
            if (isTextItem(at)) {
                if (!itemText(at).trimmed().isEmpty())
                    content = content.united(paintedRect(static_cast<QQuickText *>(at)));
                return;
            }
            if (isControl(at) || isEditableText(at)) {
                content = content.united(sceneRect(at));
                return;
            }
            for (QQuickItem *child : at->childItems())
                unite(child);
        };
        if (flickable->contentItem())
            unite(flickable->contentItem());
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

    void checkSiblings(QQuickItem *parent, const QRectF &visible)
    {
        const QList<QQuickItem *> children = parent->childItems();
        if (children.size() < 2)
            return;
        struct Group {
            QList<Piece> pieces;
            bool overlay = false;
        };
        QList<Group> groups;
        const QRectF siblingsArea = sceneRect(parent);
        for (QQuickItem *child : children) {
            Group group;
            collectPieces(child, visible, siblingsArea, group.pieces, group.overlay);
            if (!group.pieces.isEmpty())
                groups.append(group);
        }
        for (int i = 0; i < groups.size(); ++i) {
            for (int j = i + 1; j < groups.size(); ++j) {
                if (groups[i].overlay || groups[j].overlay)
                    continue;
                for (const Piece &a : groups[i].pieces) {
                    for (const Piece &b : groups[j].pieces) {
                        if (!overlapsNoticeably(a.rect, b.rect))
                            continue;
                        add(QStringLiteral("overlaps"), a.label, itemPath(a.item),
                            QStringLiteral("%1 with \"%2\" %3 at %4")
                                .arg(rectText(a.rect), b.label, rectText(b.rect), itemPath(b.item)));
                    }
                }
            }
        }
    }

    void add(const QString &kind, const QString &text, const QString &where, const QString &detail)
    {
        m_faults.append({kind, text, where, detail});
    }

    QQuickWindow *m_window;
    const LayoutCheckOptions &m_options;
    QList<LayoutFault> m_faults;
};

} // namespace

static QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const char *marker : {"_QMLTYPE_", "_QML_"}) {
        const int at = name.indexOf(QLatin1String(marker));
        if (at > 0)
            name.truncate(at);
    }
    return name;
}

QString itemPath(const QQuickItem *item)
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

QList<LayoutFault> findLayoutFaults(QQuickWindow *window, const LayoutCheckOptions &options)
{
    if (!window || !window->contentItem())
        return {};
    return Walker(window, options).run();
}

bool expectLayoutFits(QQuickWindow *window, const QString &screen, const LayoutCheckOptions &options)
{
    const QList<LayoutFault> faults = findLayoutFaults(window, options);
    if (faults.isEmpty())
        return true;
    QStringList lines;
    for (const LayoutFault &fault : faults) {
        lines << QStringLiteral("  %1: \"%2\" at %3 — %4")
                     .arg(fault.kind, QString(fault.text).replace(u'\n', u' '), fault.where, fault.detail);
    }
    ADD_FAILURE() << "Layout of " << screen.toStdString() << " in "
                  << LocalizationManager::shared().language().id().toStdString() << " at " << window->width()
                  << "×" << window->height() << ":\n"
                  << lines.join(u'\n').toStdString();
    return false;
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
