#pragma once
// The diagnostics screens' header at a given width in each language: every control lies wholly on the
// screen, no two controls of one row overlap, the read-outs are whole, and the joint table's rows have
// their sizes.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>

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
            QQuickItem *header = find(QStringLiteral("header"));
            ASSERT_NE(header, nullptr);
            // Wide enough, the header is the one row the screen describes.
            if (width == 1800 && language == AppLanguage::simplifiedChinese)
                EXPECT_TRUE(header->property("isOneRow").toBool());
            if (width == 760)
                EXPECT_FALSE(header->property("isOneRow").toBool());
        }
    }
    chooseLanguage(AppLanguage::simplifiedChinese);
    ASSERT_TRUE(harness.waitForRendered());

    QQuickItem *name = find(QStringLiteral("jointName"));
    QQuickItem *dot = find(QStringLiteral("jointDot"));
    ASSERT_TRUE(name && dot);
    EXPECT_EQ(name->property("font").value<QFont>().pixelSize(), expected.rowFontSize);
    EXPECT_EQ(harness.property(QStringLiteral("jointValues"), "font").value<QFont>().pixelSize(), expected.rowFontSize);
    EXPECT_EQ(dot->width(), expected.dotSize);
    EXPECT_EQ(dot->height(), expected.dotSize);
}
