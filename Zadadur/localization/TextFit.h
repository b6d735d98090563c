#pragma once
// Measures a text the way Qt Quick's Text lays it out (design metrics, wrapping at word boundaries, a
// line of its own after each line break), so that a fitted text's size is chosen from the lines it
// will really take. Metrics of the whole string (FontMetrics.advanceWidth) differ from the laid-out
// lines by hinting and, in scripts whose letters join (Devanagari, Arabic), by shaping: a text given
// exactly its measured width then wraps or is cut. Widths and sizes in pixels; GUI thread only.
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TextFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The font's size in pixels, whether it was given in pixels or in points.
    Q_INVOKABLE static int pixelSize(const QFont &font);
    // The widest of the text's lines, each laid out on one line.
    Q_INVOKABLE static qreal naturalWidth(const QString &text, const QFont &font);
    // The width of the text's longest run that wrapping never breaks (a word; in Chinese or Japanese a
    // character or two): the narrowest width it wraps into with no word sticking out.
    Q_INVOKABLE static qreal longestWordWidth(const QString &text, const QFont &font);
    // The largest whole pixel size, from the font's own down to `minimumPixelSize`, at which each line
    // of the text wraps into at most `lines` lines of `width` with no word sticking out; the minimum
    // when none does (the text then takes more lines, or a word sticks out).
    Q_INVOKABLE static int fittedPixelSize(const QString &text, const QFont &font, qreal width, int minimumPixelSize,
                                           int lines);
};
