#pragma once
// What the statistics view tests share: finding the visible items of a name in a view, clicks in the
// middle of an item (also in a popup once it has opened), waiting out a stack's transition, and the
// language the texts are read in, and sessions stored for the screens to show.
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"
#include "statistics/CervicalSessionRepository.h"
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

// A session of `minutes` that started `hoursAgo` hours ago, split over the five accounts by percent.
inline void storeSession(CervicalSessionRepository &repository, const QString &id, double hoursAgo, double minutes,
                         const std::array<double, 5> &shares)
{
    CervicalPostureTimeStats stats;
    CervicalTimeStats *accounts[] = {&stats.lookingUp, &stats.lookingStraight, &stats.lookingDownLessTenPercent,
                                     &stats.lookingDownSlightly, &stats.cervicalSpineEmergency};
    for (int i = 0; i < 5; ++i)
        accounts[i]->accumulate(shares[i] / 100 * minutes * 60, false);
    const QDateTime start = QDateTime::currentDateTime().addSecs(qint64(-hoursAgo * 3600));
    repository.upsertSession(id, stats, start, start.addSecs(qint64(minutes * 60)));
}

// A few minutes ago and earlier today (the early one only when today is old enough), two and five days
// back, and twenty days back: every report has rows, points and a detail to show.
inline void storeSampleSessions(CervicalSessionRepository &repository)
{
    storeSession(repository, QStringLiteral("now"), 0.1, 25, {10, 55, 20, 10, 5});
    const double hoursToday = QTime(0, 0).secsTo(QTime::currentTime()) / 3600.0;
    if (hoursToday > 2)
        storeSession(repository, QStringLiteral("earlier"), 1.5, 40, {5, 40, 25, 20, 10});
    storeSession(repository, QStringLiteral("two-days"), 48, 30, {15, 70, 10, 5, 0});
    storeSession(repository, QStringLiteral("five-days"), 120, 60, {5, 30, 30, 20, 15});
    storeSession(repository, QStringLiteral("twenty-days"), 480, 45, {10, 60, 20, 10, 0});
}
