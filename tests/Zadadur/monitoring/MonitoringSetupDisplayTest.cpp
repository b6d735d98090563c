// The motion set-up views on a real display (Xvfb): the source choice at a width with its cards side by
// side and at one with them stacked (kept next to the test binary as motion-setup-<width>.png for a
// look), and a camera preview that keeps filling its item, without bars, as the item changes shape.
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "camera/FileCaptureDevice.h"
#include "camera/VideoCapture.h"
#include "fakes/TestVideo.h"
#include "localization/LocalizationManager.h"
#include "monitoring/CameraPreviewSource.h"
#include "shell/AppPalette.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int colourDistance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QRect sceneRect(QQuickItem *item, qreal devicePixelRatio)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(rect.topLeft() * devicePixelRatio, rect.size() * devicePixelRatio).toAlignedRect();
}

TEST(MonitoringSetupDisplay, SourceChoiceSideBySideAndStacked)
{
    TestEnvironment::clearSettings();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    const QVariantMap texts{{u"title"_s, u"选择监测方式"_s},
                            {u"footerText"_s, u"选择后可在监测页面中随时切换"_s},
                            {u"cameraTitle"_s, u"摄像头监测"_s},
                            {u"cameraSubtitle"_s, u"识别颈椎姿态"_s},
                            {u"cameraButtonTitle"_s, u"使用摄像头"_s},
                            {u"airPodsTitle"_s, u"AirPods 监测"_s},
                            {u"airPodsSubtitle"_s, u"读取头部运动传感器"_s},
                            {u"airPodsButtonTitle"_s, u"使用 AirPods"_s}};
    for (const auto &[width, sideBySide] : {std::pair{1000, true}, std::pair{700, false}}) {
        SCOPED_TRACE(width);
        QmlTestHarness harness;
        const QSize size(width, 1350);
        QObject *view = harness.load(u"monitoring/MarathonControlSourceSetupView.qml"_s, texts, size);
        ASSERT_NE(view, nullptr);
        // Laid out: both cards and their button bars have their sizes.
        ASSERT_TRUE(harness.waitFor([&] {
            for (const QString &name : {u"setupCameraCard"_s, u"setupAirPodsCard"_s}) {
                auto *card = qobject_cast<QQuickItem *>(harness.find(name));
                auto *bar = card ? card->findChild<QQuickItem *>(u"cardButtonBar"_s) : nullptr;
                if (!bar || card->width() <= 0 || bar->width() <= 0 || bar->height() <= 0)
                    return false;
            }
            return true;
        }));
        EXPECT_EQ(view->property("sideBySide").toBool(), sideBySide);
        const QImage screenshot = harness.grab();
        const qreal ratio = harness.window()->devicePixelRatio();
        ASSERT_EQ(screenshot.size(), size * ratio);
        EXPECT_TRUE(screenshot.save(QStringLiteral(SCREENSHOT_DIR "/motion-setup-%1.png").arg(width)));

        // Both cards are drawn where they stand: the green bar of each, the card fill beside its picture.
        const auto cards = QList{qobject_cast<QQuickItem *>(harness.find(u"setupCameraCard"_s)),
                                 qobject_cast<QQuickItem *>(harness.find(u"setupAirPodsCard"_s))};
        for (QQuickItem *card : cards) {
            ASSERT_NE(card, nullptr);
            SCOPED_TRACE(card->objectName().toStdString());
            const QRect bar = sceneRect(card->findChild<QQuickItem *>(u"cardButtonBar"_s), ratio);
            EXPECT_LT(colourDistance(screenshot.pixelColor(bar.left() + 12 * ratio, bar.center().y()),
                                     AppPalette::setupAccentGreen()),
                      30);
            const QRect whole = sceneRect(card, ratio);
            EXPECT_LT(colourDistance(screenshot.pixelColor(whole.left() + 6 * ratio, whole.center().y()),
                                     AppPalette().setupCardFill()),
                      30);
        }
        const QRect camera = sceneRect(cards[0], ratio);
        const QRect airPods = sceneRect(cards[1], ratio);
        if (sideBySide)
            EXPECT_LT(camera.right(), airPods.left());
        else
            EXPECT_LT(camera.bottom(), airPods.top());
    }
}

TEST(MonitoringSetupDisplay, CameraPreviewFillsItsItemAsItChangesShape)
{
    QTemporaryDir dir;
    // 4:3 pictures, each frame one grey.
    const QString video = TestVideo::write(dir.filePath(u"camera.avi"_s), 64, 48, 30, 30);
    ASSERT_FALSE(video.isEmpty());
    const std::shared_ptr<VideoCapture> capture = VideoCapture::create(30, true);
    capture->setPreferredCameraDevice(std::make_shared<FileCaptureDevice>(video, FileCaptureDevice::Pacing::stepping));
    CameraPreviewSource source;
    source.setCapture(capture);

    QmlTestHarness harness;
    // The preview on magenta: any bar beside the picture would show it.
    QObject *root = harness.loadInline(R"(
        import QtQuick
        import Zadadur
        Rectangle {
            color: "magenta"
            required property CameraPreviewSource previewSource
            CameraPreviewView {
                objectName: "preview"
                x: 20
                y: 20
                width: 320
                height: 120
                previewSource: parent.previewSource
            }
        })",
                                       {{u"previewSource"_s, QVariant::fromValue(&source)}}, {400, 400});
    ASSERT_NE(root, nullptr);
    auto *preview = qobject_cast<QQuickItem *>(harness.find(u"preview"_s));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return source.layer()->lastShownFrame().isValid(); }, 10000));

    const auto isMagenta = [](QColor c) { return colourDistance(c, QColor(Qt::magenta)) < 60; };
    // A wide item, then a tall one: a fitted picture would leave bars at the sides, then above and below.
    for (const QSize shape : {QSize(320, 120), QSize(120, 320)}) {
        SCOPED_TRACE(shape.width());
        preview->setSize(shape);
        // The new shape is drawn on a later frame: wait until a picture fills the item without bars.
        QImage shot;
        QRect rect;
        bool drawn = false;
        int bars = -1;
        harness.waitFor([&] {
            shot = harness.grab();
            rect = sceneRect(preview, harness.window()->devicePixelRatio());
            const int inset = 2;
            drawn = !isMagenta(shot.pixelColor(rect.center()));
            bars = 0;
            for (int x = rect.left() + inset; x <= rect.right() - inset; x += 4) {
                bars += isMagenta(shot.pixelColor(x, rect.top() + inset));
                bars += isMagenta(shot.pixelColor(x, rect.bottom() - inset));
            }
            for (int y = rect.top() + inset; y <= rect.bottom() - inset; y += 4) {
                bars += isMagenta(shot.pixelColor(rect.left() + inset, y));
                bars += isMagenta(shot.pixelColor(rect.right() - inset, y));
            }
            return drawn && bars == 0;
        });
        ASSERT_TRUE(drawn) << "no picture drawn";
        EXPECT_EQ(bars, 0);
        // And nothing of the picture spills outside the item.
        EXPECT_TRUE(isMagenta(shot.pixelColor(rect.left() - 4, rect.center().y())));
        EXPECT_TRUE(isMagenta(shot.pixelColor(rect.center().x(), rect.bottom() + 4)));
    }

    bool stopped = false;
    capture->setEnabled(false);
    capture->performAfterPendingSessionOperations([&] { stopped = true; });
    EXPECT_TRUE(harness.waitFor([&] { return stopped; }, 10000));
}

} // namespace
