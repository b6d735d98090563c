#include "support/ZadadurShared.h"

#include <QGuiApplication>
#include <QPalette>

namespace Theme {
QColor mainColor()
{
    return QGuiApplication::palette().color(QPalette::Highlight);
}
} // namespace Theme
