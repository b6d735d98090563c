#pragma once
// The floating panel's window and the host of its QML content: frameless, above other windows, on every
// workspace, never taking the keyboard focus (a click acts at once and leaves the focus where it was),
// and transparent around the drawn shape. While the panel is compact it swallows every click and turns
// it into onPillTap; while expanded it hands clicks to the content's buttons. Main thread only.
#include <QQuickView>
#include <functional>

class DynamicIslandPanel : public QQuickView
{
    Q_OBJECT

public:
    // The window flags the panel is made with.
    static Qt::WindowFlags panelFlags();

    // Uses the given engine (the application's), or one of its own when null.
    explicit DynamicIslandPanel(QQmlEngine *engine = nullptr);

    std::function<void()> onPillTap;
    // Whether a click is the pill's rather than the content's.
    std::function<bool()> shouldInterceptTaps = [] { return true; };

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A press that was swallowed swallows its release too.
    bool m_swallowingPress = false;
};
