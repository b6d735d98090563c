/*
 * Draws the text as a vector path, so that one gradient can run across all its glyphs above a
 * shifted copy serving as shadow. Both setters recompute the implicit size, emit the shared
 * textChanged and request a repaint. Sizing and painting measure with the same font(), which keeps
 * the text within the implicit size.
 */
#include "followalong/FollowAlongFlashText.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double shadowDrop = 2;
constexpr double margin = 8; // room for the shadow and the outline's antialiasing
} // namespace

FollowAlongFlashText::FollowAlongFlashText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FollowAlongFlashText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateSize();
    emit textChanged();
    update();
}

void FollowAlongFlashText::setPixelSize(double size)
{
    if (size == m_pixelSize)
        return;
    m_pixelSize = size;
    updateSize();
    emit textChanged();
    update();
}

QFont FollowAlongFlashText::font() const
{
    QFont font;
    // QFont needs a pixel size above zero; 0.4 would round to 0 and becomes 1.
    font.setPixelSize(qMax(1, qRound(m_pixelSize)));
    font.setWeight(QFont::Black);
    return font;
}

void FollowAlongFlashText::updateSize()
{
    const QFontMetricsF metrics(font());
    setImplicitSize(metrics.horizontalAdvance(m_text) + 2 * margin, metrics.height() + 2 * margin);
}

void FollowAlongFlashText::paint(QPainter *painter)
{
    if (m_text.isEmpty())
        return;
    const QFont textFont = font();
    const QFontMetricsF metrics(textFont);
    QPainterPath path;
    // addText takes the baseline, so the ascent puts the top of the line at y = 0, which the
    // centring below relies on.
    path.addText(0, metrics.ascent(), textFont, m_text);
    // Centred in the item, whatever size the layout gave it.
    path.translate((width() - metrics.horizontalAdvance(m_text)) / 2, (height() - metrics.height()) / 2);

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->fillPath(path.translated(0, shadowDrop), QColor(0, 0, 0, qRound(0.6 * 255)));
    const QRectF bounds = path.boundingRect();
    // Spans the glyphs' own outline rather than the line height, so even text without descenders
    // reaches the final red.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, QColor(0xff, 0xcc, 0x00));
    gradient.setColorAt(0.5, QColor(0xff, 0x95, 0x00));
    gradient.setColorAt(1, QColor(0xff, 0x3b, 0x30));
    painter->fillPath(path, gradient);
}
