#pragma once
// What the statistics view tests share: finding the visible items of a name in a view, clicks in the
// middle of an item (also in a popup once it has opened), waiting out a stack's transition, and the
// language the texts are read in.
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"
#include "StoredLanguage.h"
#include "system/StandardSettings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

// The visible items of that name below `item` (itself included), in the order of the item tree.
inline QList<QQuickItem *> visibleItems(QQuickItem *item, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!item || !item->isVisible())
        return found;
    if (item->objectName() == objectName)
        found << item;
    for (QQuickItem *child : item->childItems())
        found << visibleItems(child, objectName);
    return found;
}

inline QStringList itemTexts(const QList<QQuickItem *> &items)
{
    QStringList list;
    for (QQuickItem *item : items)
        list << item->property("text").toString();
    return list;
}

// A left click in the middle of the item, then waits until the transitions it started have ended.
inline void clickItem(QmlTestHarness &harness, QQuickItem *target)
{
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene({target->width() / 2, target->height() / 2});
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(harness.waitForAnimations());
}

// Waits until the stack's transition has ended.
inline void waitForStack(QmlTestHarness &harness, QObject *stack)
{
    ASSERT_TRUE(harness.waitFor([stack] { return !stack->property("busy").toBool(); }));
    harness.settle();
}

// Waits until the popup of that name below `owner` has opened, then clicks its button of that name.
inline void clickInPopup(QmlTestHarness &harness, QObject *owner, const QString &popupName, const QString &buttonName)
{
    QObject *popup = owner->findChild<QObject *>(popupName);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(harness.waitFor([popup] { return popup->property("opened").toBool(); }));
    clickItem(harness, owner->findChild<QQuickItem *>(buttonName));
}
