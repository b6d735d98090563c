#include "shell/AppPalette.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

QPalette applicationPalette()
{
    return QGuiApplication::palette();
}

QColor pick(bool dark, QRgb light, QRgb darkValue)
{
    return QColor::fromRgb(dark ? darkValue : light);
}

} // namespace

AppPalette::AppPalette(QObject *parent) : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

bool AppPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        emit changed();
    return QObject::eventFilter(watched, event);
}

bool AppPalette::isDark() const
{
    return applicationPalette().color(QPalette::Window).lightness() < 128;
}

QColor AppPalette::green() const { return pick(isDark(), 0x34c759, 0x30d158); }
QColor AppPalette::blue() const { return pick(isDark(), 0x007aff, 0x0a84ff); }
QColor AppPalette::teal() const { return pick(isDark(), 0x30b0c7, 0x40c8e0); }
QColor AppPalette::yellow() const { return pick(isDark(), 0xffcc00, 0xffd60a); }
QColor AppPalette::orange() const { return pick(isDark(), 0xff9500, 0xff9f0a); }
QColor AppPalette::pink() const { return pick(isDark(), 0xff2d55, 0xff375f); }
QColor AppPalette::red() const { return pick(isDark(), 0xff3b30, 0xff453a); }
QColor AppPalette::gray() const { return pick(isDark(), 0x8e8e93, 0x98989d); }

QColor AppPalette::primary() const
{
    return applicationPalette().color(QPalette::WindowText);
}

QColor AppPalette::secondary() const
{
    return applicationPalette().color(QPalette::PlaceholderText);
}

QColor AppPalette::controlBackground() const
{
    return applicationPalette().color(QPalette::Base);
}

QColor AppPalette::separator() const
{
    // A hairline that reads on either background.
    return isDark() ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 30);
}

QColor AppPalette::windowBackground() const
{
    return applicationPalette().color(QPalette::Window);
}

QColor AppPalette::underPageBackground() const
{
    // A shade set back from the window, as behind a page.
    const QColor window = windowBackground();
    return isDark() ? window.darker(125) : window.darker(106);
}

QColor AppPalette::setupAccentGreen()
{
    return QColor::fromRgbF(0.04f, 0.55f, 0.30f);
}

QColor AppPalette::setupCardFill() const
{
    return isDark() ? QColor::fromRgbF(1, 1, 1, 0.08f) : QColor(Qt::white);
}

QColor AppPalette::setupCardBorder() const
{
    return isDark() ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor::fromRgbF(0, 0, 0, 0.12f);
}

QColor AppPalette::named(const QString &role) const
{
    if (role == u"green") return green();
    if (role == u"blue") return blue();
    if (role == u"teal") return teal();
    if (role == u"yellow") return yellow();
    if (role == u"orange") return orange();
    if (role == u"pink") return pink();
    if (role == u"red") return red();
    if (role == u"gray") return gray();
    if (role == u"primary") return primary();
    if (role == u"secondary") return secondary();
    if (role == u"accent") return accent();
    if (role == u"controlBackground") return controlBackground();
    if (role == u"separator") return separator();
    if (role == u"windowBackground") return windowBackground();
    if (role == u"underPageBackground") return underPageBackground();
    if (role == u"setupAccentGreen") return setupAccentGreen();
    return QColor(Qt::transparent);
}

QColor AppPalette::withOpacity(const QColor &color, double opacity)
{
    QColor result = color;
    result.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * color.alphaF()));
    return result;
}
