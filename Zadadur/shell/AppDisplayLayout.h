#pragma once
// The container that gives every view inside it the display point multiplier: it measures its own size
// and, with the stored display size (or a fixed mode), computes the multiplier. Views read it through
// the attached property `AppDisplayLayout.displayPointMultiplier`, which follows the nearest enclosing
// layout and is 1.0 outside any (as in windows other than the main one). Popups are not inside their
// opener's item tree: their delegates take the opener's value by id. A size of s points at multiplier 1
// is Math.round(s * AppDisplayLayout.displayPointMultiplier) in a view (the nearest whole point; sizes
// are positive, so halves go away from zero as displayScaled() does). Main thread only.
#include "shell/AppDisplayMode.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class AppDisplayLayout;

class AppDisplayLayoutAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal displayPointMultiplier READ displayPointMultiplier NOTIFY displayPointMultiplierChanged)
    // displayGrowth() of the multiplier: 1 outside any layout.
    Q_PROPERTY(qreal displayGrowth READ displayGrowth NOTIFY displayPointMultiplierChanged)

public:
    explicit AppDisplayLayoutAttached(QObject *attachee);

    qreal displayPointMultiplier() const;
    qreal displayGrowth() const { return ::displayGrowth(displayPointMultiplier()); }

signals:
    void displayPointMultiplierChanged();

private:
    void resolve();
    void scheduleResolve();

    QPointer<QQuickItem> m_item;
    QPointer<AppDisplayLayout> m_layout;
    QList<QMetaObject::Connection> m_connections;
    qreal m_lastValue = 1.0;
    bool m_resolveScheduled = false;
};

class AppDisplayLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(AppDisplayLayoutAttached)
    // A fixed mode's raw value overriding the stored choice; empty for none.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // Another layout whose multiplier this one takes instead of working out its own from its size: a bar
    // beside the window's content (the toolbar) grows with the content it belongs to.
    Q_PROPERTY(AppDisplayLayout *follows READ follows WRITE setFollows NOTIFY followsChanged)
    Q_PROPERTY(QString effectiveMode READ effectiveMode NOTIFY pointMultiplierChanged)
    Q_PROPERTY(qreal pointMultiplier READ pointMultiplier NOTIFY pointMultiplierChanged)
    Q_PROPERTY(qreal growth READ growth NOTIFY pointMultiplierChanged)

public:
    explicit AppDisplayLayout(QQuickItem *parent = nullptr);

    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    AppDisplayLayout *follows() const { return m_follows; }
    void setFollows(AppDisplayLayout *layout);
    QString effectiveMode() const;
    qreal pointMultiplier() const { return m_pointMultiplier; }
    qreal growth() const { return displayGrowth(m_pointMultiplier); }

    static AppDisplayLayoutAttached *qmlAttachedProperties(QObject *object);

signals:
    void modeChanged();
    void followsChanged();
    void pointMultiplierChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void update();

    QString m_mode;
    QPointer<AppDisplayLayout> m_follows;
    QMetaObject::Connection m_followed;
    qreal m_pointMultiplier = 1.5;
};
