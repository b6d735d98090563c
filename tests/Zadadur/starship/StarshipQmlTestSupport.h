#pragma once
// What the head games' view tests do with a loaded view: click an item by its objectName, as the mouse
// would, and ask whether one is shown.
#include "QmlTestHarness.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

inline void clickItem(QmlTestHarness &harness, const QString &name)
{
    auto *item = qobject_cast<QQuickItem *>(harness.find(name));
    ASSERT_TRUE(item) << name.toStdString();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
    harness.settle();
}

inline bool isItemShown(const QmlTestHarness &harness, const QString &name)
{
    auto *item = qobject_cast<QQuickItem *>(harness.find(name));
    return item && item->isVisible();
}
