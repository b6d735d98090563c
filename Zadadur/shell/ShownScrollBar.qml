import QtQuick
import QtQuick.Controls

// A view's scroll bar drawn whenever the view holds more than it shows, at rest too: a bar drawn only
// while the view moves would not tell that the page goes on past the window's edge. None where
// everything is in view.
ScrollBar {
    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
