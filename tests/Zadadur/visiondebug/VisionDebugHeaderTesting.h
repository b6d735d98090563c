#pragma once
// The diagnostics screens' header at a given width in each language: every control lies wholly on the
// screen, no two controls of one row overlap, the read-outs are whole, the title block is whole while the
// pill has room to give, a camera's name of any length is cut rather than crowding the pill, and the
// joint table's rows have their sizes.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>

// The title block takes its room before the pill does: while the pill is wider than its least width,
// the title is on one line at its designed size and the camera's name whole.
inline void expectTheTitleBlockWhole(QmlTestHarness &harness, const QString &where)
{
    const auto find = [&](const char *name) { return qobject_cast<QQuickItem *>(harness.find(QString::fromLatin1(name))); };
    QQuickItem *pill = find("trackingPill");
    QQuickItem *title = find("screenTitle");
    QQuickItem *camera = find("cameraName");
    ASSERT_TRUE(pill && title && camera) << where.toStdString();
    if (pill->width() <= pill->property("floorWidth").toReal() + 1)
        return;
    EXPECT_EQ(title->property("lineCount").toInt(), 1) << where.toStdString();
    EXPECT_EQ(title->property("fittedPixelSize").toInt(), title->property("designPixelSize").toInt()) << where.toStdString();
    EXPECT_FALSE(camera->property("truncated").toBool())
        << where.toStdString() << ": " << camera->property("text").toString().toStdString();
}

struct VisionDebugHeaderExpectation
{
    QStringList controls;
    qreal rowFontSize;
    qreal dotSize;
};

// Lays the screen out at each width, narrowest last, in every language of the picker; the screen shows
// a frame.
inline void expectTheHeaderFits(QmlTestHarness &harness, const VisionDebugHeaderExpectation &expected)
{
    auto *screen = qobject_cast<QQuickItem *>(harness.root());
    ASSERT_NE(screen, nullptr);
    const auto find = [&](const QString &name) { return qobject_cast<QQuickItem *>(harness.find(name)); };
    QStringList items = QStringList{QStringLiteral("backButton")} + expected.controls;
    for (const int width : {1800, 1100, 900, 760}) {
        SCOPED_TRACE(width);
        harness.window()->resize(width, 600);
        screen->setSize({qreal(width), 600});
        for (const AppLanguage language : pickerLanguages()) {
            SCOPED_TRACE(language.id().toStdString());
            chooseLanguage(language);
            ASSERT_TRUE(harness.waitForRendered());
            QList<QRectF> frames;
            for (const QString &name : items) {
                QQuickItem *item = find(name);
                ASSERT_NE(item, nullptr) << name.toStdString();
                ASSERT_TRUE(item->isVisible()) << name.toStdString();
                const QRectF frame = item->mapRectToItem(screen, QRectF(0, 0, item->width(), item->height()));
                EXPECT_GE(frame.left(), 0) << name.toStdString();
                EXPECT_LE(frame.right(), width) << name.toStdString();
                for (const QRectF &other : frames)
                    EXPECT_FALSE(frame.intersects(other)) << name.toStdString();
                frames << frame;
            }
            // Whole: never cut, at most shrunk to fit.
            for (const char *readout : {"keypointText", "confidenceText", "frameRateText"}) {
                QQuickItem *label = find(QString::fromLatin1(readout));
                ASSERT_TRUE(label && label->isVisible()) << readout;
                EXPECT_FALSE(label->property("truncated").toBool()) << readout;
                EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 1) << readout;
                EXPECT_LE(label->mapRectToItem(screen, QRectF(0, 0, label->width(), 1)).right(), width) << readout;
            }
            expectTheTitleBlockWhole(harness, QStringLiteral("%1 at %2").arg(language.id()).arg(width));
            QQuickItem *header = find(QStringLiteral("header"));
            ASSERT_NE(header, nullptr);
            // Wide enough, the header is the one row the screen describes.
            if (width == 1800 && language == AppLanguage::simplifiedChinese) {
                EXPECT_TRUE(header->property("isOneRow").toBool());
            }
            if (width == 760) {
                EXPECT_FALSE(header->property("isOneRow").toBool());
            }
        }
    }
    chooseLanguage(AppLanguage::simplifiedChinese);
    ASSERT_TRUE(harness.waitForRendered());

    // A camera's name can be of any length: past the room the others leave at their least, it is cut,
    // and the pill keeps its least width.
    QQuickItem *header = find(QStringLiteral("header"));
    QQuickItem *pill = find(QStringLiteral("trackingPill"));
    QQuickItem *block = find(QStringLiteral("titleBlock"));
    ASSERT_TRUE(header && pill && block);
    header->setProperty("cameraName", QString(QStringLiteral("USB Video Class Camera ")).repeated(12));
    for (const int width : {1800, 760}) {
        SCOPED_TRACE(width);
        harness.window()->resize(width, 600);
        screen->setSize({qreal(width), 600});
        ASSERT_TRUE(harness.waitForRendered());
        EXPECT_TRUE(harness.property(QStringLiteral("cameraName"), "truncated").toBool());
        EXPECT_GE(pill->width(), pill->property("floorWidth").toReal() - 0.5);
        const QRectF pillFrame = pill->mapRectToItem(screen, QRectF(0, 0, pill->width(), pill->height()));
        EXPECT_LE(block->mapRectToItem(screen, QRectF(0, 0, block->width(), 1)).right(), pillFrame.left());
        EXPECT_LE(pillFrame.right(), width);
    }

    QQuickItem *name = find(QStringLiteral("jointName"));
    QQuickItem *dot = find(QStringLiteral("jointDot"));
    ASSERT_TRUE(name && dot);
    EXPECT_EQ(name->property("font").value<QFont>().pixelSize(), expected.rowFontSize);
    EXPECT_EQ(harness.property(QStringLiteral("jointValues"), "font").value<QFont>().pixelSize(), expected.rowFontSize);
    EXPECT_EQ(dot->width(), expected.dotSize);
    EXPECT_EQ(dot->height(), expected.dotSize);
}
