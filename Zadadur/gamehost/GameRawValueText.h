#pragma once
// An enumeration's raw value (common/EngineRawValue.h) as the text pages and QML read. Any thread.
#include "common/EngineRawValue.h"

#include <QString>

template <EngineRawValued Enum>
QString rawValueText(Enum value)
{
    const std::string_view raw = rawValue(value);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}
