#pragma once
// The named colours of the monitoring and statistics screens, for the appearance in effect: the standard
// colours (green, blue, teal, yellow, orange, pink, red, gray) in their light or dark values, and the system
// colours (primary and secondary text, control, window and under-page backgrounds, separator, accent)
// taken from the application palette that AppAppearance applies, so they follow the user's choice and
// the desktop theme. Dark is a window colour darker than mid-grey. Main thread only.
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(QColor blue READ blue NOTIFY changed)
    Q_PROPERTY(QColor teal READ teal NOTIFY changed)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY changed)
    Q_PROPERTY(QColor orange READ orange NOTIFY changed)
    Q_PROPERTY(QColor pink READ pink NOTIFY changed)
    Q_PROPERTY(QColor red READ red NOTIFY changed)
    Q_PROPERTY(QColor gray READ gray NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor controlBackground READ controlBackground NOTIFY changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY changed)
    Q_PROPERTY(QColor underPageBackground READ underPageBackground NOTIFY changed)
    // The set-up screens' green (buttons, the connected indicator, switches), the same in either
    // appearance, and their cards' fill and 1-point border.
    Q_PROPERTY(QColor setupAccentGreen READ setupAccentGreen CONSTANT)
    Q_PROPERTY(QColor setupCardFill READ setupCardFill NOTIFY changed)
    Q_PROPERTY(QColor setupCardBorder READ setupCardBorder NOTIFY changed)

public:
    explicit AppPalette(QObject *parent = nullptr);

    bool isDark() const;
    QColor green() const;
    QColor blue() const;
    QColor teal() const;
    QColor yellow() const;
    QColor orange() const;
    QColor pink() const;
    QColor red() const;
    QColor gray() const;
    QColor primary() const;
    QColor secondary() const;
    QColor accent() const { return blue(); }
    QColor controlBackground() const;
    QColor separator() const;
    QColor windowBackground() const;
    QColor underPageBackground() const;
    static QColor setupAccentGreen();
    QColor setupCardFill() const;
    QColor setupCardBorder() const;

    // A colour by its role name ("green", "secondary" …); transparent for an unknown name.
    Q_INVOKABLE QColor named(const QString &role) const;
    // The colour with its alpha multiplied by opacity (0 to 1).
    Q_INVOKABLE static QColor withOpacity(const QColor &color, double opacity);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
