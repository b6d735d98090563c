#include "localization/TextFit.h"

#include <QFontInfo>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr qreal kUnbounded = 1e6;

struct Wrapped {
    int lines = 0;      // of the paragraph that takes the most
    qreal widest = 0;   // the widest line's ink advance, trailing spaces left out
};

// Lays the text out as Text does with wrapMode WordWrap in `width` (unbounded when negative); each
// line break starts a paragraph of its own.
Wrapped wrap(const QString &text, const QFont &font, qreal width)
{
    Wrapped result;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width >= 0 ? width : kUnbounded);
            result.widest = std::max(result.widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        result.lines = std::max(result.lines, lines);
    }
    return result;
}

QFont atPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

} // namespace

int TextFit::pixelSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return std::max(1, QFontInfo(font).pixelSize());
}

qreal TextFit::naturalWidth(const QString &text, const QFont &font)
{
    return wrap(text, atPixelSize(font, pixelSize(font)), -1).widest;
}

qreal TextFit::longestWordWidth(const QString &text, const QFont &font)
{
    // At no width every line holds one unbreakable run.
    return wrap(text, atPixelSize(font, pixelSize(font)), 0).widest;
}

int TextFit::fittedPixelSize(const QString &text, const QFont &font, qreal width, int minimumPixelSize, int lines)
{
    const int designed = pixelSize(font);
    const int floor = std::clamp(minimumPixelSize, 1, designed);
    if (text.isEmpty() || width <= 0)
        return designed;
    for (int size = designed; size > floor; --size) {
        const Wrapped wrapped = wrap(text, atPixelSize(font, size), width);
        if (wrapped.lines <= std::max(1, lines) && wrapped.widest <= width)
            return size;
    }
    return floor;
}
