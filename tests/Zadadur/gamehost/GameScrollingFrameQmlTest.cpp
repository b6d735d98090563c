// The scrolling frame of the game and diagnostics screens, over a stand-in page that counts the wheel
// turns reaching it: the room it gives its content and where its scroll bars stand, both reading
// directions; and the wheel turned over the overlays laid inside it.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize screenSize{400, 300};

class GameScrollingFrameQml : public testing::Test
{
protected:
    void TearDown() override { chooseLanguage(AppLanguage::simplifiedChinese); }

    // The frame with `inside` as its content over the page.
    QQuickItem *open(QSizeF least, const QByteArray &inside)
    {
        harness = std::make_unique<QmlTestHarness>();
        const QByteArray qml = R"(
            import QtQuick
            import Zadadur
            Item {
                LayoutMirroring.enabled: L10n.mirrored
                LayoutMirroring.childrenInherit: true
                MouseArea {
                    objectName: "page"
                    property int turns: 0
                    property int presses: 0
                    anchors.fill: parent
                    onWheel: wheel => turns += 1
                    onPressed: presses += 1
                }
                GameScrollingFrame {
                    objectName: "frame"
                    anchors.fill: parent
                    leastWidth: )" + QByteArray::number(least.width()) + R"(
                    leastHeight: )" + QByteArray::number(least.height()) + R"(
                    )" + inside + R"(
                }
            }
        )";
        auto *root = qobject_cast<QQuickItem *>(harness->loadInline(qml, {}, screenSize));
        EXPECT_TRUE(root && harness->waitForRendered());
        return root;
    }

    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(harness->find(name)); }
    QQuickItem *view() const { return item(u"scrollingFrameView"_s); }
    QRectF rectInFrame(const QQuickItem *of) const
    {
        return of->mapRectToItem(item(u"frame"_s), QRectF(0, 0, of->width(), of->height()));
    }
    qreal at(const char *name) const { return view()->property(name).toReal(); }
    int pageTurns() const { return harness->property(u"page"_s, "turns").toInt(); }
    int pagePresses() const { return harness->property(u"page"_s, "presses").toInt(); }

    // One notch of a mouse wheel at a point of the window, downwards.
    void turnWheelDown(QPointF at)
    {
        QWheelEvent event(at, harness->window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(harness->window(), &event);
    }

    std::unique_ptr<QmlTestHarness> harness;
};

// The content keeps its least size, scrolls where the frame is smaller with a bar shown each way it
// scrolls, and no bar ever lies over the view it scrolls: the view keeps clear of the bars and clips the
// content, which it shows whole at its far end. Right to left, the view starts at the content's right end
// and the upright bar stands on the left.
TEST_F(GameScrollingFrameQml, TheContentKeepsItsLeastSizeClearOfTheScrollBars)
{
    struct Case
    {
        const char *name;
        QSizeF least;
        bool sideways;
        bool upright;
    };
    const Case cases[] = {
        {"fits", {300, 200}, false, false},
        {"wider", {600, 200}, true, false},
        {"taller", {300, 500}, false, true},
        {"wider and taller", {600, 500}, true, true},
        // Only the room the upright bar takes makes it too narrow.
        {"taller, then too narrow beside the bar", {screenSize.width() - 1., 500}, true, true},
        // Only the room the sideways bar takes makes it too low.
        {"wider, then too low above the bar", {600, screenSize.height() - 1.}, true, true},
    };
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::arabic}) {
        chooseLanguage(language);
        const bool rightToLeft = language == AppLanguage::arabic;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rightToLeft ? ", right to left" : ""));
            ASSERT_NE(open(c.least, R"(Rectangle { objectName: "content"; anchors.fill: parent })"), nullptr);
            QQuickItem *sideways = item(u"sidewaysScrollBar"_s);
            QQuickItem *upright = item(u"uprightScrollBar"_s);
            QQuickItem *content = item(u"content"_s);
            ASSERT_TRUE(sideways && upright && content);
            EXPECT_EQ(sideways->isVisible(), c.sideways);
            EXPECT_EQ(upright->isVisible(), c.upright);
            EXPECT_EQ(view()->property("interactive").toBool(), c.sideways || c.upright);

            const QRectF frame(QPointF(0, 0), QSizeF(screenSize));
            const QRectF viewRect = rectInFrame(view());
            EXPECT_TRUE(frame.contains(viewRect));
            for (QQuickItem *bar : {sideways, upright}) {
                if (!bar->isVisible())
                    continue;
                const QRectF barRect = rectInFrame(bar);
                EXPECT_TRUE(frame.contains(barRect)) << barRect.x() << "," << barRect.y();
                EXPECT_FALSE(barRect.intersects(viewRect)) << barRect.x() << "," << barRect.y();
            }
            EXPECT_EQ(viewRect.width(), screenSize.width() - (c.upright ? upright->width() : 0));
            EXPECT_EQ(viewRect.height(), screenSize.height() - (c.sideways ? sideways->height() : 0));
            if (c.upright) {
                EXPECT_EQ(rectInFrame(upright).x(), rightToLeft ? 0 : viewRect.right());
            }
            EXPECT_EQ(content->width(), std::max(viewRect.width(), c.least.width()));
            EXPECT_EQ(content->height(), std::max(viewRect.height(), c.least.height()));
            EXPECT_EQ(view()->clip(), c.sideways || c.upright);

            // It starts at the reading side's top corner and shows the far corner at its far end.
            const QRectF start = rectInFrame(content);
            EXPECT_EQ(start.top(), viewRect.top());
            EXPECT_EQ(rightToLeft ? start.right() : start.left(), rightToLeft ? viewRect.right() : viewRect.left());
            view()->setProperty("contentX", rightToLeft ? 0 : at("contentWidth") - at("width"));
            view()->setProperty("contentY", at("contentHeight") - at("height"));
            const QRectF end = rectInFrame(content);
            EXPECT_EQ(end.bottom(), viewRect.bottom());
            EXPECT_EQ(rightToLeft ? end.left() : end.right(), rightToLeft ? viewRect.left() : viewRect.right());
        }
    }
}

// Asked to open at the trailing side, the frame starts at the content's far end across (the left one
// right to left) and at its top, in reach of the reading side all the same.
TEST_F(GameScrollingFrameQml, AFrameMayOpenAtTheTrailingSide)
{
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::arabic}) {
        chooseLanguage(language);
        const bool rightToLeft = language == AppLanguage::arabic;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        ASSERT_NE(open({600, 500}, R"(opensAtTrailingSide: true
                       Rectangle { objectName: "content"; anchors.fill: parent })"),
                  nullptr);
        QQuickItem *content = item(u"content"_s);
        ASSERT_NE(content, nullptr);
        const auto atTrailingEnd = [&] {
            const QRectF viewRect = rectInFrame(view());
            const QRectF shown = rectInFrame(content);
            return shown.top() == viewRect.top()
                && (rightToLeft ? shown.left() == viewRect.left() : shown.right() == viewRect.right());
        };
        EXPECT_TRUE(harness->waitFor(atTrailingEnd)) << rectInFrame(content).x();
        view()->setProperty("contentX", rightToLeft ? at("contentWidth") - at("width") : 0);
        const QRectF start = rectInFrame(content);
        const QRectF viewRect = rectInFrame(view());
        EXPECT_EQ(rightToLeft ? start.right() : start.left(), rightToLeft ? viewRect.right() : viewRect.left());
    }
}

// The overlays laid over a game screen inside its frame keep every click and wheel turn from the page
// beneath, and a turn over them scrolls the frame as it would with no overlay there.
TEST_F(GameScrollingFrameQml, TheWheelOverAnOverlayScrollsTheFrameAndNothingReachesThePage)
{
    const std::pair<const char *, QByteArray> overlays[] = {
        {"Ski's camera access", R"(SkiCameraPermissionOverlay { anchors.fill: parent; statusName: "denied"; message: "-" })"},
        {"Ski's failed page", R"(SkiRendererFailureOverlay { anchors.fill: parent })"},
        {"a failed page", R"(GameWebRendererFailureOverlay { anchors.fill: parent })"},
        {"camera access", R"(GamePermissionOverlay { anchors.fill: parent; status: "denied"; message: "-" })"},
    };
    const QPointF middle(screenSize.width() / 2., screenSize.height() / 2.);
    for (const auto &[name, overlay] : overlays) {
        SCOPED_TRACE(name);
        // Too low for its content: the frame scrolls.
        ASSERT_NE(open({300, 900}, overlay), nullptr);
        turnWheelDown(middle);
        ASSERT_TRUE(harness->waitFor([&] { return at("contentY") > 0; }));
        // At its end, the turn stops at the overlay all the same.
        view()->setProperty("contentY", at("contentHeight") - at("height"));
        turnWheelDown(middle);
        EXPECT_EQ(pageTurns(), 0);
        // Room enough: the frame stays, the overlay still covers the page.
        ASSERT_NE(open({300, 200}, overlay), nullptr);
        turnWheelDown(middle);
        EXPECT_EQ(at("contentY"), 0);
        EXPECT_EQ(pageTurns(), 0);
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(pagePresses(), 0);
    }
}

// An overlay that scrolls a message of its own scrolls it first; the frame only when the message is at
// its end.
TEST_F(GameScrollingFrameQml, AnOverlayThatScrollsItselfTakesTheWheelFirst)
{
    ASSERT_NE(open({300, 400}, R"(GamePermissionOverlay {
                         anchors.fill: parent
                         status: "denied"
                         message: Array(60).fill("A long message").join("\n")
                     })"),
              nullptr);
    auto *own = item(u"permissionScroll"_s);
    ASSERT_NE(own, nullptr);
    ASSERT_GT(own->property("contentHeight").toReal(), own->height());
    const QPointF middle(screenSize.width() / 2., screenSize.height() / 2.);
    turnWheelDown(middle);
    ASSERT_TRUE(harness->waitFor([&] { return own->property("contentY").toReal() > 0; }));
    EXPECT_EQ(at("contentY"), 0);
    own->setProperty("contentY", own->property("contentHeight").toReal() - own->height());
    turnWheelDown(middle);
    ASSERT_TRUE(harness->waitFor([&] { return at("contentY") > 0; }));
    EXPECT_EQ(pageTurns(), 0);
}

} // namespace
