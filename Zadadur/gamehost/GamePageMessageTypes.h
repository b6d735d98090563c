#pragma once
// The "type" of the messages every game page posts to its bridge.
#include <QString>

namespace GamePageMessageTypes {

inline const QString readyType = QStringLiteral("ready");
inline const QString errorType = QStringLiteral("error");
inline const QString renderedSequenceType = QStringLiteral("renderedSequence");
inline const QString consoleLogType = QStringLiteral("consoleLog");

} // namespace GamePageMessageTypes
