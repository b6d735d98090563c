// Reference videos stored turned, with the turn that shows them upright in their metadata (as phones
// record portrait video), played in the game screen by the real media player: each picture stands
// upright and fills the portrait rectangle the targets are mapped into, letter-boxed on black, under the
// live skeleton.
#include "FollowAlongGameFixture.h"
#include "QmlTestHarness.h"
#include "fakes/RotatedVideoWriter.h"
#include "levels/VideoGeometry.h"

#include <QMediaPlayer>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace {

// A video whose upright picture is 120 x 160, red above blue, stored turned so that a clockwise turn by
// `rotationDegrees` stands it upright again; the turn is in the file's metadata.
QString writeTurnedVideo(const QString &folder, int rotationDegrees)
{
    cv::Mat upright(160, 120, CV_8UC3, cv::Scalar(255, 0, 0));
    upright(cv::Rect(0, 0, 120, 80)).setTo(cv::Scalar(0, 0, 255));
    cv::Mat stored;
    switch (rotationDegrees) {
    case 90: cv::rotate(upright, stored, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    case 180: cv::rotate(upright, stored, cv::ROTATE_180); break;
    case 270: cv::rotate(upright, stored, cv::ROTATE_90_CLOCKWISE); break;
    default: stored = upright;
    }
    const QString plain = folder + QStringLiteral("/stored-%1.avi").arg(rotationDegrees);
    cv::VideoWriter writer(plain.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10,
                           cv::Size(stored.cols, stored.rows));
    if (!writer.isOpened())
        return {};
    for (int i = 0; i < 100; ++i)
        writer.write(stored);
    writer.release();
    const QString turned = folder + QStringLiteral("/turned-%1.mov").arg(rotationDegrees);
    return writeRotatedCopy(plain, turned, rotationDegrees) ? turned : QString();
}

bool near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 60 && std::abs(qGreen(pixel) - expected.green()) < 60
           && std::abs(qBlue(pixel) - expected.blue()) < 60;
}

class FollowAlongRotatedVideoDisplay : public FollowAlongGameFixture
{
protected:
    // Plays the model's level on its screen in play and probes the picture.
    void showAndProbe(int degrees);
};

} // namespace

TEST_F(FollowAlongRotatedVideoDisplay, ATurnedVideoStandsUprightInItsRectangle)
{
    for (const int degrees : {90, 180, 270}) {
        SCOPED_TRACE(degrees);
        const QString video = writeTurnedVideo(folder.path(), degrees);
        ASSERT_FALSE(video.isEmpty());
        const std::optional<VideoGeometry> geometry = videoGeometry(QUrl::fromLocalFile(video));
        ASSERT_TRUE(geometry);
        ASSERT_EQ(geometry->rotationDegrees, degrees);

        const PlayableLevel playable{PlayableLevel::Bundled{1}, QUrl::fromLocalFile(video),
            QUrl::fromLocalFile(writeRecording(recording({FrameData(0, 0, {recordedPose(standingBody())})}))), {},
            QStringLiteral("portrait"), QStringLiteral("1")};
        FollowAlongGameViewModel::Dependencies d = dependencies();
        d.makePlayer = makeFollowAlongVideoPlayer;
        d.videoGeometry = ::videoGeometry;
        model = std::make_unique<DanceGameViewModel>(playable, d);
        showAndProbe(degrees);
        // The next case's capture opens the camera once this one has let it go.
        TearDown();
    }
}

void FollowAlongRotatedVideoDisplay::showAndProbe(int degrees)
{
    {
        QmlTestHarness harness;
        const QSize size(1280, 720);
        ASSERT_NE(harness.loadInline("import QtQuick\nimport Zadadur\nDanceGameView {}\n",
                                     {{"viewModel", QVariant::fromValue<QObject *>(model.get())}}, size),
                  nullptr);
        runPosted();
        overlay = QSizeF(size);
        calibrate();
        ASSERT_FALSE(model->isCalibrating());
        auto *player = qobject_cast<QMediaPlayer *>(model->playerObject());
        ASSERT_TRUE(player);
        // Qt's GStreamer sink gives up starting when the main thread does not answer within its own short
        // wait, as on a loaded machine; the video is then started again, as a user would.
        bool playing = false;
        for (int attempt = 0; attempt < 3 && !playing; ++attempt) {
            if (attempt > 0) {
                player->stop();
                player->play();
            }
            playing = harness.waitFor(
                [&] { return player->position() > 300 || player->error() != QMediaPlayer::NoError; }, 20000)
                      && player->error() == QMediaPlayer::NoError;
        }
        ASSERT_TRUE(playing) << player->errorString().toStdString();
        ASSERT_TRUE(harness.waitForRendered());

        const QImage shot = harness.grab().convertToFormat(QImage::Format_RGB32);
        shot.save(QStringLiteral(SCREENSHOT_DIR "/followalong-turned-video-%1.png").arg(degrees));
        const qreal scale = shot.width() / qreal(size.width());
        const QRectF rect = model->videoContentRect();
        EXPECT_NEAR(rect.width(), 540, 1);
        EXPECT_NEAR(rect.height(), 720, 1);
        const auto at = [&](double x, double y) {
            return shot.pixel((QPointF(rect.left() + x * rect.width(), rect.top() + y * rect.height()) * scale).toPoint());
        };
        struct Probe
        {
            const char *where;
            double x, y;
            QColor colour;
        };
        // Away from the drawn figure and the top bar.
        const Probe probes[] = {
            {"top left", 0.2, 0.1, Qt::red},         {"top right", 0.8, 0.4, Qt::red},
            {"bottom left", 0.2, 0.6, Qt::blue},     {"bottom right", 0.8, 0.9, Qt::blue},
            {"bar on the left", -0.3, 0.5, Qt::black}, {"bar on the right", 1.3, 0.5, Qt::black},
        };
        for (const Probe &probe : probes) {
            const QRgb pixel = at(probe.x, probe.y);
            EXPECT_TRUE(near(pixel, probe.colour))
                << probe.where << ": " << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel);
        }

        // The live skeleton lies over the picture: the spine whitens the video half way down it.
        const JointPoints live = model->livePoints();
        ASSERT_TRUE(live.contains("neck_1") && live.contains("root"));
        const QRgb spine = shot.pixel(((live.value("neck_1") + live.value("root")) / 2 * scale).toPoint());
        EXPECT_GT(std::min({qRed(spine), qGreen(spine), qBlue(spine)}), 100)
            << qRed(spine) << "," << qGreen(spine) << "," << qBlue(spine);
    }
}
