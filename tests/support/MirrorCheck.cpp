#include "MirrorCheck.h"

#include "LayoutCheck.h"
#include "QmlTestHarness.h"
#include "ResourcesOverride.h"
#include "localization/LocalizationManager.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Items that keep their direction in every screen, by objectName, with the reason.
const QHash<QString, QString> &sharedKeepsDirection()
{
    static const QHash<QString, QString> names = {
        // The camera picture is shown as the camera (or a mirror) sees it; what is drawn over it follows
        // the picture, not the reading direction.
        {QStringLiteral("cameraPreviewOutput"), QStringLiteral("a camera picture (CameraPreviewView)")},
        {QStringLiteral("cameraPreview"), QStringLiteral("a game's camera picture in its rounded clip")},
    };
    return names;
}

// "Within a pixel or two": rounding of fractional layouts on either side.
constexpr qreal kTolerance = 2.0;

// The resources with the Arabic tables replaced by the English ones: choosing Arabic then shows English
// texts laid out right to left. Everything else is the real resources, linked.
class EnglishRightToLeft
{
public:
    EnglishRightToLeft()
    {
        const QDir real(ResourceLocator::resourcesDirectory());
        const QDir here(m_folder.path());
        for (const QString &name : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (name != QLatin1String("translations"))
                QFile::link(real.absoluteFilePath(name), here.filePath(name));
        }
        here.mkdir(QStringLiteral("translations"));
        const QDir tables(real.absoluteFilePath(QStringLiteral("translations")));
        const QString arabic = AppLanguage(AppLanguage::arabic).resourceFolderName();
        for (const QString &name : tables.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString linked = name == arabic ? QStringLiteral("Base") : name;
            QFile::link(tables.absoluteFilePath(linked), here.filePath(QStringLiteral("translations/") + name));
        }
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

const EnglishRightToLeft &englishRightToLeft()
{
    static const EnglishRightToLeft resources;
    return resources;
}

// One item as laid out in one direction, in its parent's coordinates.
struct Placed {
    QString key;       // path with sibling indices, for items made again between the two layouts
    QString parentKey;
    QString where;
    qreal start = 0;   // left edge in the parent
    qreal length = 0;  // width
    qreal space = 0;   // the parent's width
    bool flipped = false;
    bool keeps = false;       // inside an item that keeps its direction
    bool keepsInside = false; // named so itself: its lines keep their places too
    QString text;
    QList<std::pair<qreal, qreal>> lines; // each painted line's left edge and width in the item
    qreal lineSpace = 0;                  // the item's width
    QString symbol;
};

struct Snapshot {
    QHash<const QQuickItem *, Placed> byItem;
    QHash<QString, const QQuickItem *> byKey;
    QList<const QQuickItem *> order;
};

QString keyPart(const QQuickItem *item, int index)
{
    return QString::fromLatin1(item->metaObject()->className()) + u'#' + item->objectName() + u'[' + QString::number(index) + u']';
}

// Painted lines of a plain text, in the item's coordinates. The text places its block of lines within the
// width its paddings leave by its alignment (boundingRect() leaves the paddings out), the lines within
// the block as its layout aligned them.
QList<std::pair<qreal, qreal>> paintedLines(QQuickText *text)
{
    QQuickTextPrivate *d = QQuickTextPrivate::get(text);
    if (d->richText || text->truncated())
        return {};
    const QRectF block = d->layedOutTextRect;
    const qreal room = text->width() - text->leftPadding() - text->rightPadding() - block.width();
    qreal blockLeft = text->leftPadding();
    switch (text->effectiveHAlign()) {
    case QQuickText::AlignRight: blockLeft += room; break;
    case QQuickText::AlignHCenter: blockLeft += room / 2; break;
    default: break;
    }
    const QTextLayout &layout = d->layout;
    QList<std::pair<qreal, qreal>> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QRectF line = layout.lineAt(i).naturalTextRect();
        if (line.width() > 0)
            lines.append({blockLeft + line.left() - block.left(), line.width()});
    }
    return lines;
}

bool showsNothing(const QQuickItem *item)
{
    return item->width() <= 0 && item->childItems().isEmpty();
}

class Taker
{
public:
    Taker(QQuickWindow *window, const MirrorCheckOptions &options) : m_window(window), m_options(options) {}

    Snapshot run()
    {
        walk(m_window->contentItem(), QString(), false);
        return m_snapshot;
    }
    // The open popups alone: the screen under them was taken as shown.
    Snapshot runOverlay()
    {
        m_overlayOnly = true;
        return run();
    }

private:
    bool keepsDirection(const QQuickItem *item) const
    {
        const QString name = item->objectName();
        return !name.isEmpty() && (sharedKeepsDirection().contains(name) || m_options.keepsDirection.contains(name));
    }

    void walk(QQuickItem *parent, const QString &parentKey, bool keeps)
    {
        QHash<QString, int> seen;
        for (QQuickItem *item : parent->childItems()) {
            if (!item->isVisible() || item->opacity() <= 0 || m_options.skip.contains(item->objectName()))
                continue;
            if (m_overlayOnly && parent == m_window->contentItem() && !item->inherits("QQuickOverlay"))
                continue;
            // A scroll indicator (a menu's) draws nothing while its view is at rest.
            if (item->inherits("QQuickScrollIndicator") && !item->property("active").toBool())
                continue;
            const QString plain = keyPart(item, 0);
            const QString key = parentKey + u'/' + keyPart(item, seen[plain]++);
            const bool named = keepsDirection(item);
            // A view's content moves as it scrolls (from the right, right to left): what it holds is
            // placed in the view.
            auto *view = qobject_cast<QQuickFlickable *>(parent->parentItem());
            const bool content = view && view->contentItem() == parent;
            auto *scroller = qobject_cast<QQuickFlickable *>(parent);
            const bool scrolled = scroller && scroller->contentItem() == item;
            if (!showsNothing(item) && !scrolled)
                record(item, content ? view : parent, key, parentKey, keeps, named);
            walk(item, key, keeps || named);
        }
    }

    void record(QQuickItem *item, QQuickItem *parent, const QString &key, const QString &parentKey, bool keeps,
                bool keepsInside)
    {
        Placed placed;
        placed.key = key;
        placed.parentKey = parentKey;
        placed.where = itemPath(item);
        const QPointF left = item->mapToItem(parent, QPointF(0, 0));
        const QPointF right = item->mapToItem(parent, QPointF(item->width(), 0));
        placed.start = std::min(left.x(), right.x());
        placed.length = std::abs(right.x() - left.x());
        placed.flipped = right.x() < left.x();
        placed.space = parent->width();
        placed.keeps = keeps;
        placed.keepsInside = keeps || keepsInside;
        placed.text = item->property("text").toString();
        // Centred lines read from either side.
        if (auto *text = qobject_cast<QQuickText *>(item);
            text && !placed.text.trimmed().isEmpty() && text->effectiveHAlign() != QQuickText::AlignHCenter) {
            placed.lines = paintedLines(text);
            placed.lineSpace = text->width();
        }
        if (item->inherits("SymbolIcon"))
            placed.symbol = item->property("name").toString();
        m_snapshot.byItem.insert(item, placed);
        m_snapshot.byKey.insert(key, item);
        m_snapshot.order.append(item);
    }

    QQuickWindow *m_window;
    const MirrorCheckOptions &m_options;
    Snapshot m_snapshot;
    bool m_overlayOnly = false;
};

// Whether a span of `length` at `start` in `space` (right to left) mirrors, or keeps, the span laid out
// left to right. Where the lengths differ (digits and dates written the Arabic way) its start, end or
// middle may hold, within half the difference. `shift` is what siblings whose lengths differ may have
// moved it by (a row or grid places each after the others).
bool spanHolds(qreal ltrStart, qreal ltrLength, qreal ltrSpace, qreal rtlStart, qreal rtlLength, qreal rtlSpace,
               bool mirror, qreal shift = 0)
{
    const qreal a = ltrStart, b = ltrSpace - ltrStart - ltrLength;
    qreal a2 = rtlStart, b2 = rtlSpace - rtlStart - rtlLength;
    if (mirror)
        std::swap(a2, b2); // compare the right to left gaps read from the other side
    const auto near = [](qreal x, qreal y) { return std::abs(x - y) <= kTolerance; };
    const bool same = near(ltrLength, rtlLength) && near(ltrSpace, rtlSpace);
    if (same)
        return std::abs(a - a2) <= kTolerance + shift;
    const qreal slack = kTolerance + shift + std::abs(ltrLength - rtlLength) / 2;
    const auto close = [&](qreal x, qreal y) { return std::abs(x - y) <= slack; };
    return close(a, a2) || close(b, b2) || close((a - b) / 2, (a2 - b2) / 2);
}

QString span(qreal start, qreal length, qreal space)
{
    return QStringLiteral("%1+%2 of %3").arg(qRound(start)).arg(qRound(length)).arg(qRound(space));
}

// The name of the symbol that points the other way; empty for one that points neither way.
QString otherWay(const QString &symbol)
{
    // A symbol that points to both sides at once ("arrow.left.and.right") is its own mirror image.
    if (symbol.contains(QLatin1String("left.and.right")) || symbol.contains(QLatin1String("right.and.left")))
        return {};
    QStringList parts = symbol.split(u'.');
    bool sided = false;
    for (QString &part : parts) {
        if (part == QLatin1String("left") || part == QLatin1String("right")) {
            part = part == QLatin1String("left") ? QStringLiteral("right") : QStringLiteral("left");
            sided = true;
        } else if (part == QLatin1String("forward") || part == QLatin1String("backward")) {
            part = part == QLatin1String("forward") ? QStringLiteral("backward") : QStringLiteral("forward");
            sided = true;
        }
    }
    return sided ? parts.join(u'.') : QString();
}

QList<MirrorFault> compare(const Snapshot &ltr, const Snapshot &rtl)
{
    QList<MirrorFault> faults;
    const auto counterpart = [&](const QQuickItem *item, const Placed &r) -> const QQuickItem * {
        const QQuickItem *same = ltr.byItem.contains(item) ? item : ltr.byKey.value(r.key);
        return same && ltr.byItem.contains(same) ? same : nullptr;
    };
    // How much the lengths of each parent's children differ between the two directions, all together.
    QHash<QString, qreal> changedLengths;
    for (const QQuickItem *item : rtl.order) {
        const Placed &r = rtl.byItem[item];
        if (const QQuickItem *same = counterpart(item, r))
            changedLengths[r.parentKey] += std::abs(ltr.byItem[same].length - r.length);
    }
    for (const QQuickItem *item : rtl.order) {
        const Placed &r = rtl.byItem[item];
        const QQuickItem *same = counterpart(item, r);
        if (!same)
            continue; // shown in one direction only
        const Placed &l = ltr.byItem[same];
        const bool mirror = !r.keeps;
        const qreal shift = changedLengths.value(r.parentKey) - std::abs(l.length - r.length);
        if (!spanHolds(l.start, l.length, l.space, r.start, r.length, r.space, mirror, shift)) {
            faults.append({mirror ? QStringLiteral("not mirrored") : QStringLiteral("moved"), r.text, r.where,
                           QStringLiteral("left to right %1, right to left %2")
                               .arg(span(l.start, l.length, l.space), span(r.start, r.length, r.space))});
            continue;
        }
        if (l.lines.size() == r.lines.size() && l.text == r.text) {
            for (int i = 0; i < l.lines.size(); ++i) {
                const auto [ls, lw] = l.lines[i];
                const auto [rs, rw] = r.lines[i];
                if (!spanHolds(ls, lw, l.lineSpace, rs, rw, r.lineSpace, !r.keepsInside)) {
                    faults.append({QStringLiteral("line not on the reading side"), r.text, r.where,
                                   QStringLiteral("line %1: left to right %2, right to left %3")
                                       .arg(i + 1)
                                       .arg(span(ls, lw, l.lineSpace), span(rs, rw, r.lineSpace))});
                    break;
                }
            }
        }
        const QString other = otherWay(l.symbol);
        if (!r.keepsInside && !other.isEmpty() && r.symbol != other && r.flipped == l.flipped)
            faults.append({QStringLiteral("points the same way"), r.symbol, r.where,
                           QStringLiteral("shows \"%1\" right to left, not \"%2\"").arg(r.symbol, other)});
    }
    return faults;
}

// The window as shown and, when asked, with each popup open, by state.
using States = QList<std::pair<QString, Snapshot>>;

States laidOut(QQuickWindow *window, AppLanguage language, const MirrorCheckOptions &options,
               const std::function<void()> &prepare, QList<MirrorFault> &faults)
{
    chooseLanguage(language);
    if (prepare)
        prepare();
    if (!QmlTestHarness::waitForRendered(window))
        faults.append({QStringLiteral("did not come to rest"), {}, {}, language.id()});
    States states{{QString(), Taker(window, options).run()}};
    if (!options.openPopups)
        return states;
    openEachPopup(window, options.skip,
                  {.whileOpen =
                       [&](const QString &state) {
                           if (!QmlTestHarness::waitForRendered(window))
                               faults.append({QStringLiteral("did not come to rest"), {}, state, language.id()});
                           states.append({state, Taker(window, options).runOverlay()});
                       },
                   .failed = [&](const QString &state,
                                 const QString &what) { faults.append({what.trimmed(), {}, state, language.id()}); },
                   .closed = [&] { QmlTestHarness::waitForRendered(window); }});
    return states;
}

} // namespace

QList<MirrorFault> findMirrorFaults(QQuickWindow *window, const MirrorCheckOptions &options,
                                    const std::function<void()> &prepare)
{
    if (!window || !window->contentItem())
        return {};
    const AppLanguage before = LocalizationManager::shared().language();
    QList<MirrorFault> faults;
    const States ltr = laidOut(window, AppLanguage::english, options, prepare, faults);
    States rtl;
    {
        const ResourcesOverride chosen(englishRightToLeft().path());
        rtl = laidOut(window, AppLanguage::arabic, options, prepare, faults);
    }
    chooseLanguage(before);
    if (prepare)
        prepare();
    QmlTestHarness::waitForRendered(window);
    // States of one name (two popups of one objectName) pair up in the order they were opened.
    QHash<QString, int> seen;
    for (const auto &[state, shown] : std::as_const(rtl)) {
        int skip = seen[state]++;
        const auto same = std::find_if(ltr.begin(), ltr.end(),
                                       [&](const auto &other) { return other.first == state && skip-- == 0; });
        if (same == ltr.end()) {
            faults.append({QStringLiteral("opened one way only"), {}, state, {}});
            continue;
        }
        for (MirrorFault fault : compare(same->second, shown)) {
            if (!state.isEmpty())
                fault.where = state + QStringLiteral(": ") + fault.where;
            faults.append(fault);
        }
    }
    return faults;
}

bool expectMirrorImage(QQuickWindow *window, const QString &screen, const MirrorCheckOptions &options,
                       const std::function<void()> &prepare)
{
    const QList<MirrorFault> faults = findMirrorFaults(window, options, prepare);
    if (faults.isEmpty())
        return true;
    QStringList lines;
    for (const MirrorFault &fault : faults) {
        lines << QStringLiteral("  %1: \"%2\" at %3 — %4")
                     .arg(fault.kind, QString(fault.text).replace(u'\n', u' '), fault.where, fault.detail);
    }
    ADD_FAILURE() << "Right to left, " << screen.toStdString() << " at " << window->width() << "×"
                  << window->height() << " is not the mirror image of left to right:\n"
                  << lines.join(u'\n').toStdString();
    return false;
}
