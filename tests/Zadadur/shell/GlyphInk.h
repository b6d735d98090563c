#pragma once
// Screenshot checks for text: whether a label's characters are drawn as glyphs of a real font rather
// than as missing-glyph boxes. Display tests only (they read the window's pixels).
#include "QmlTestHarness.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace GlyphInk {

// Pixels that differ clearly from the crop's background (its top-left pixel).
inline QImage inkMask(const QImage &crop)
{
    const QColor background = crop.pixelColor(0, 0);
    QImage mask(crop.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < crop.height(); ++y) {
        for (int x = 0; x < crop.width(); ++x) {
            const QColor c = crop.pixelColor(x, y);
            const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                                 + std::abs(c.blue() - background.blue());
            if (distance > 90)
                mask.setPixel(x, y, 255);
        }
    }
    return mask;
}

inline QRect inkBounds(const QImage &mask)
{
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qGray(mask.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The ink of a line of text, cut to its bounds and scaled to a fixed size, so two renderings of the
// same number of characters compare cell by cell.
inline QImage normalizedInk(const QImage &mask, int characters)
{
    const QRect bounds = inkBounds(mask);
    if (bounds.isEmpty())
        return {};
    return mask.copy(bounds).scaled(24 * characters, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

inline double difference(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (qGray(a.pixel(x, y)) > 0) != (qGray(b.pixel(x, y)) > 0);
    return double(differing) / (a.width() * a.height());
}

// The window as shown once it has come to rest: its picture over the white it is cleared to.
inline QImage screenshotOf(QmlTestHarness &harness)
{
    EXPECT_TRUE(harness.waitForRendered()) << "the view never came to rest";
    const QImage grabbed = harness.grab();
    QImage opaque(grabbed.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, grabbed);
    return opaque;
}

inline QImage labelInk(QmlTestHarness &harness, QQuickItem *label, int characters)
{
    const QRectF rect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    return normalizedInk(inkMask(screenshotOf(harness).copy(rect.toAlignedRect())), characters);
}

// The label's characters are drawn as glyphs: its ink differs clearly from the same label showing as
// many characters that no font has (the missing-glyph boxes), drawn the same way in the same place.
inline void expectGlyphsDrawn(QmlTestHarness &harness, QQuickItem *label)
{
    ASSERT_NE(label, nullptr);
    const QString text = label->property("text").toString();
    const int characters = int(text.size());
    const QImage glyphs = labelInk(harness, label, characters);
    ASSERT_FALSE(glyphs.isNull()) << "no ink where " << text.toStdString() << " is";

    QString missing;
    for (int i = 0; i < characters; ++i)
        missing += QString::fromUcs4(U"\U0010FFFD");
    label->setProperty("text", missing);
    const QImage boxes = labelInk(harness, label, characters);
    label->setProperty("text", text);
    EXPECT_TRUE(harness.waitForRendered());
    ASSERT_FALSE(boxes.isNull()) << "the missing glyphs left no ink";
    EXPECT_GT(difference(glyphs, boxes), 0.2) << text.toStdString() << " looks like missing-glyph boxes";
}

// The first visible item of that name (views keep replaced layouts around until they are deleted).
inline QQuickItem *visibleItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace GlyphInk
