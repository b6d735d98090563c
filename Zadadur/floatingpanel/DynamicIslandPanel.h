#pragma once
// The floating panel's window and the host of its QML content: frameless, above other windows, on every
// workspace, never taking the keyboard focus (a click acts at once and leaves the focus where it was),
// and transparent around the drawn shape. While the panel is compact it swallows every click and turns
// it into onPillTap; while expanded it hands clicks to the content's buttons.
// The shadow: an X11 compositor draws none that follows a transparent window's drawn shape (some draw
// a rectangle around the whole window, empty corners included), so the window asks for none and the
// content draws its own, in a transparent margin at the sides and below the content. The margin exists
// only where a compositor runs (elsewhere transparent pixels show black); clicks in it fall through to
// what lies under it. The content's frame is what the manager places. Main thread only.
#include <QQuickView>
#include <functional>

class DynamicIslandPanel : public QQuickView
{
    Q_OBJECT

public:
    // The window flags the panel is made with.
    static Qt::WindowFlags panelFlags();
    // The width of the shadow margin, when there is one.
    static constexpr int shadowMarginWidth = 16;

    // Uses the given engine (the application's), or one of its own when null; with a shadow margin when
    // the desktop composites.
    explicit DynamicIslandPanel(QQmlEngine *engine = nullptr);
    DynamicIslandPanel(QQmlEngine *engine, bool drawsShadow);

    // 0 without a shadow.
    int shadowMargin() const { return m_shadowMargin; }
    // The content's frame on the screen; the window is larger by the margin at the sides and below.
    QRect contentGeometry() const;
    void setContentGeometry(const QRect &frame);
    // The content's place in the window.
    QRect contentRect() const;

    std::function<void()> onPillTap;
    // Whether a click is the pill's rather than the content's.
    std::function<bool()> shouldInterceptTaps = [] { return true; };

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyInputRegion();

    int m_shadowMargin = 0;
    // A press that was swallowed swallows its release too.
    bool m_swallowingPress = false;
};
