#pragma once
// The face of figures that change while the user watches them (durations, shares, progress): its digits
// are all of one width, so a figure that counts up does not shift or jitter. Qt 6.4 cannot ask a face for
// its tabular figures, so the face is chosen by measuring: the application's own face when its digits
// already have one width (Noto Sans, DejaVu Sans and Noto Sans CJK all do), else the first installed face
// of a short list that has them, else the fixed-pitch face. Only the digits come from it; the other
// characters of the text fall back as usual. Main thread only.
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Chosen for the application's face when the engine makes its instance.
    Q_PROPERTY(QString tabularDigitsFamily READ tabularDigitsFamily CONSTANT)

public:
    explicit AppFonts(QObject *parent = nullptr);

    QString tabularDigitsFamily() const { return m_tabularDigitsFamily; }

    // The face whose digits have one width, preferring `preferredFamily`.
    static QString tabularDigitsFamily(const QString &preferredFamily);
    // Whether the ten digits are all of one width, in the regular and the bold weight.
    static bool hasTabularDigits(const QString &family);

private:
    QString m_tabularDigitsFamily;
};
