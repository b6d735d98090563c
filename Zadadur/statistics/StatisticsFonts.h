#pragma once
// The fixed fonts of the statistics screens: the application's font at fixed sizes (logical pixels, the
// points of the layouts), made once and reused. The statistics views do not follow the display
// multiplier. Variants ("made bold", "made semibold") through withWeight(). Main thread only.
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class StatisticsFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // 24 semibold: empty-state title, the session detail's date heading.
    Q_PROPERTY(QFont title READ title CONSTANT)
    // 18 semibold: a session row's date line, section headings, summary card titles and values.
    Q_PROPERTY(QFont heading READ heading CONSTANT)
    // 17: the empty-state message.
    Q_PROPERTY(QFont body READ body CONSTANT)
    // 15: the timeframe picker, a session row's second and third lines, the detail's duration line.
    Q_PROPERTY(QFont detail READ detail CONSTANT)
    // 14: a row's chevron, the note under the delete button, the summary rows.
    Q_PROPERTY(QFont small READ small CONSTANT)
    // 13: the charts and summaries.
    Q_PROPERTY(QFont caption READ caption CONSTANT)

public:
    using QObject::QObject;

    static QFont title();
    static QFont heading();
    static QFont body();
    static QFont detail();
    static QFont small();
    static QFont caption();

    // The font with another weight (QFont::Weight, as QML's Font.Bold and the like).
    Q_INVOKABLE static QFont withWeight(const QFont &font, int weight);
};
