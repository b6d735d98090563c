/*
 * Works out one multiplier per layout and delivers it to the items inside. A change of mode,
 * followed layout, size or stored choice leads to update(), which signals only when the number
 * differs; a following layout copies the number of the one it follows. The attached object climbs
 * the parent chain to the nearest layout, passes on that layout's changes and climbs again when
 * the chain is altered.
 */
#include "shell/AppDisplayLayout.h"

#include "shell/ShellSettings.h"

#include <QDebug>
#include <QTimer>

AppDisplayLayout::AppDisplayLayout(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&ShellSettings::shared(), &ShellSettings::displayModeChanged, this, &AppDisplayLayout::update);
    update();
}

void AppDisplayLayout::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    // An unknown name only causes a warning. It is still stored and returned by mode(), while
    // effectiveMode() falls back to the stored choice.
    if (!mode.isEmpty() && !AppDisplayMode::fromRawValue(mode))
        qWarning().noquote() << "AppDisplayLayout: no display mode named" << mode << "- the stored choice applies";
    m_mode = mode;
    emit modeChanged();
    update();
}

void AppDisplayLayout::setFollows(AppDisplayLayout *layout)
{
    if (layout == m_follows)
        return;
    if (layout == this) {
        qWarning() << "AppDisplayLayout: a layout cannot follow itself";
        return;
    }
    // Cuts the link to the layout followed before, whose changes would otherwise go on triggering
    // update() here. Passing null ends following, and the update() below then measures this
    // layout's own size.
    disconnect(m_followed);
    m_follows = layout;
    if (layout)
        m_followed = connect(layout, &AppDisplayLayout::pointMultiplierChanged, this, &AppDisplayLayout::update);
    emit followsChanged();
    update();
}

// Asks along the chain of followed layouts until one follows nothing; that one's mode, or else the
// stored choice, is the answer. This layout's own mode is ignored while it follows.
QString AppDisplayLayout::effectiveMode() const
{
    if (m_follows)
        return m_follows->effectiveMode();
    return AppDisplayMode::fromRawValue(m_mode).value_or(ShellSettings::shared().displayMode()).rawValue();
}

void AppDisplayLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A following layout's size says nothing of its multiplier: it changes with the followed one's alone.
    if (!m_follows && newGeometry.size() != oldGeometry.size())
        update();
}

// Hides QQuickItem::update(): it recomputes the multiplier and requests no repaint.
void AppDisplayLayout::update()
{
    // The dereference relies on effectiveMode() returning the rawValue() of an existing mode,
    // which fromRawValue() finds again.
    const AppDisplayMode mode = *AppDisplayMode::fromRawValue(effectiveMode());
    const qreal multiplier = m_follows ? m_follows->pointMultiplier() : mode.pointMultiplier(size());
    // A relative comparison suits these values, which are at least 1.5 and so never near zero.
    if (qFuzzyCompare(multiplier, m_pointMultiplier))
        return;
    m_pointMultiplier = multiplier;
    emit pointMultiplierChanged();
}

AppDisplayLayoutAttached *AppDisplayLayout::qmlAttachedProperties(QObject *object)
{
    return new AppDisplayLayoutAttached(object);
}

// For an attachee that is not a QQuickItem the cast gives null, the climb in resolve() ends at
// once and the multiplier stays 1.0.
AppDisplayLayoutAttached::AppDisplayLayoutAttached(QObject *attachee)
    : QObject(attachee), m_item(qobject_cast<QQuickItem *>(attachee))
{
    resolve();
}

qreal AppDisplayLayoutAttached::displayPointMultiplier() const
{
    return m_layout ? m_layout->pointMultiplier() : 1.0;
}

void AppDisplayLayoutAttached::scheduleResolve()
{
    // A layout being destroyed is still half in the tree; look again once it is gone.
    if (m_resolveScheduled)
        return;
    // The flag folds repeated requests into one pass, and having this object as the timer's
    // context cancels the call if it is destroyed first.
    m_resolveScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_resolveScheduled = false;
        resolve();
    });
}

void AppDisplayLayoutAttached::resolve()
{
    // Drops the links to the old chain before building the new one; otherwise former ancestors
    // would still trigger this method and unchanged ones would be connected twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_layout = nullptr;

    // Watch every ancestor up to the nearest layout: moving any of them can change which layout applies.
    // A layout's own multiplier is not its own environment: the search starts at the parent.
    QQuickItem *item = m_item;
    while (item) {
        m_connections << connect(item, &QQuickItem::parentChanged, this, &AppDisplayLayoutAttached::resolve);
        QQuickItem *parent = item->parentItem();
        if (auto *layout = qobject_cast<AppDisplayLayout *>(parent)) {
            m_layout = layout;
            m_connections << connect(layout, &AppDisplayLayout::pointMultiplierChanged, this, [this] {
                if (displayPointMultiplier() != m_lastValue) {
                    m_lastValue = displayPointMultiplier();
                    emit displayPointMultiplierChanged();
                }
            });
            m_connections << connect(layout, &QObject::destroyed, this, &AppDisplayLayoutAttached::scheduleResolve);
            break;
        }
        item = parent;
    }
    // Compares with the value last announced, so moving from one layout at 1.5 to another at 1.5
    // emits nothing.
    if (displayPointMultiplier() != m_lastValue) {
        m_lastValue = displayPointMultiplier();
        emit displayPointMultiplierChanged();
    }
}
