#pragma once
// What the head games' view tests do with a loaded view: click an item by its objectName, as the mouse
// would, ask whether one is shown, and read the tutorial rows.
#include "QmlTestHarness.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void clickItem(QmlTestHarness &harness, const QString &name)
{
    // Where the last change moved the item, it is laid out at the next frame: clicked before, on a loaded
    // machine, the click lands where it was.
    ASSERT_TRUE(harness.waitForFrame()) << name.toStdString();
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

// A label's text (by objectName) from each shown tutorial row, in their order on the page.
inline QStringList tutorialRowTexts(QmlTestHarness &harness, const char *name)
{
    QStringList texts;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (item->objectName() == QStringLiteral("headGameTutorialStepRow") && item->isVisible()) {
            if (auto *label = item->findChild<QObject *>(QString::fromLatin1(name)))
                texts.append(label->property("text").toString());
            return;
        }
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(harness.window()->contentItem());
    return texts;
}

// The camera permission card as it shows: its status line and symbol, its message, its button's title
// and prominence, and whether the status is tinted red.
struct ShownPermissionCard
{
    QString status;
    QString symbol;
    QString message;
    QString button;
    bool prominent = false;
    bool red = false;

    bool operator==(const ShownPermissionCard &) const = default;
    friend void PrintTo(const ShownPermissionCard &card, std::ostream *out)
    {
        *out << card.status.toStdString() << " / " << card.symbol.toStdString() << " / "
             << card.message.toStdString() << " / " << card.button.toStdString()
             << (card.prominent ? " prominent" : "") << (card.red ? " red" : "");
    }
};

inline ShownPermissionCard shownPermissionCard(QmlTestHarness &harness)
{
    const QColor colour = harness.property(QStringLiteral("headGamePermissionCard"), "statusColor").value<QColor>();
    return {harness.property(QStringLiteral("cameraPermissionStatus"), "text").toString(),
            harness.property(QStringLiteral("cameraPermissionStatus"), "symbolName").toString(),
            harness.property(QStringLiteral("cameraPermissionMessage"), "text").toString(),
            harness.property(QStringLiteral("cameraPermissionButton"), "text").toString(),
            harness.property(QStringLiteral("cameraPermissionButton"), "highlighted").toBool(),
            colour.red() > 150 && colour.green() < 120};
}
