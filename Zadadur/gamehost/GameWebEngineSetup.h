#pragma once
// Prepares the web engine of the game pages; must run before the application object exists
// (main and the display tests' entry point).
//   - WebGL 2 on Mesa: adds "--ignore-gpu-blocklist" to the user's QTWEBENGINE_CHROMIUM_FLAGS.
//   - As root, Chromium's sandbox refuses to start: it is turned off then.
//   - Registers the game scheme and initialises Qt WebEngine for Qt Quick.
namespace GameWebEngineSetup {

void initialize();

} // namespace GameWebEngineSetup
