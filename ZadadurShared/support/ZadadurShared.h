#pragma once
// Identity of the framework and its theme colour.
#include <QColor>
#include <QString>

struct ZadadurShared
{
    static inline const QString version = QStringLiteral("1.0");
};

namespace Theme {
// The desktop's control accent colour.
QColor mainColor();
}
