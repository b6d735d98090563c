#pragma once
// Asks the X11 window manager to show a window on every workspace (EWMH _NET_WM_DESKTOP all and
// _NET_WM_STATE_STICKY). Qt's window flags say "above" and "no focus" but have no word for this.
// Does nothing outside X11 or for a window that has no native window yet. Main thread only.
class QWindow;

namespace DesktopWindowHints {
void showOnAllWorkspaces(QWindow &window);
}
