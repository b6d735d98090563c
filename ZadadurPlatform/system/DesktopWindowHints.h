#pragma once
// What Qt's window flags have no word for on an X11 desktop. Each does nothing (or answers false)
// outside X11 or for a window that has no native window yet. Main thread only.
class QRect;
class QWindow;

namespace DesktopWindowHints {
// Asks the window manager to show the window on every workspace (EWMH _NET_WM_DESKTOP all and
// _NET_WM_STATE_STICKY).
void showOnAllWorkspaces(QWindow &window);
// Whether a compositing manager runs (EWMH: the selection _NET_WM_CM_S0 has an owner): only then do a
// window's transparent pixels show what lies under it, rather than black.
bool isCompositing();
// Lets mouse events outside `region` (window coordinates) fall through to what lies under the window
// (the X Shape extension's input region); drawing is not clipped.
void setInputRegion(QWindow &window, const QRect &region);
}
