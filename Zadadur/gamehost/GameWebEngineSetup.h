#pragma once
// Prepares the web engine of the game pages; must run before the application object exists
// (main and the display tests' entry point).
//   - Adds to the user's QTWEBENGINE_CHROMIUM_FLAGS what is missing of chromiumFlags(): WebGL 2 on Mesa
//     ("--ignore-gpu-blocklist") and no network activity of the engine's own.
//   - As root, Chromium's sandbox refuses to start: it is turned off then.
//   - Registers the game scheme and initialises Qt WebEngine for Qt Quick.
#include <QByteArray>

namespace GameWebEngineSetup {

// The user's flags with ours added where the user gave none of the same name; the user's
// "--disable-features" list is extended.
QByteArray chromiumFlags(const QByteArray &userFlags);

void initialize();

} // namespace GameWebEngineSetup
