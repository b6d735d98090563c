// The zodiac 2048 screen drawn for real under the X server, over a stand-in model: a board holding all
// eleven animals, whose tiles must differ from each other in colour, and the victory banner over the
// dimmed board. The pictures are left in the build folder for a reviewer.
#include "FakeZodiac2048ScreenModel.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QColor meanColour(const QImage &image, QRect area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    return n ? QColor::fromRgbF(r / n, g / n, b / n) : QColor();
}

// Image.Ready
constexpr int imageReady = 1;

class Zodiac2048ScreenDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(AppLanguage::english);
        // Rat to Dog, then an empty cell and four more empty ones.
        model.tiles = {QVariantList{2, 4, 8, 16}, QVariantList{32, 64, 128, 256}, QVariantList{512, 1024, 2048, 0},
                       QVariantList{0, 0, 0, 0}};
        model.currentScore = 123456;
        model.bestScore = 2048;
        model.statusMessage = "Ready. Start merging!";
        harness = std::make_unique<QmlTestHarness>();
        ASSERT_NE(harness->load("zodiac2048/HeadControlled2048GameView.qml",
                                {{"viewModel", QVariant::fromValue(static_cast<QObject *>(&model))}}, {1600, 1000}),
                  nullptr);
        // The board is laid out and its animals' pictures are loaded.
        ASSERT_TRUE(harness->waitFor([&] {
            for (int value = 0; value < 11; ++value) {
                auto *tile = qobject_cast<QQuickItem *>(
                    harness->find(QStringLiteral("tile_%1_%2").arg(value / 4).arg(value % 4)));
                auto *image = tile ? tile->findChild<QQuickItem *>("tileImage") : nullptr;
                if (!image || tile->width() <= 48 || image->property("status").toInt() != imageReady)
                    return false;
            }
            return true;
        }));
    }
    void TearDown() override
    {
        harness.reset();
        LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);
    }
    void save(const QImage &picture, const char *name) { picture.save(QStringLiteral(SCREENSHOT_DIR "/") + name); }

    FakeZodiac2048ScreenModel model;
    std::unique_ptr<QmlTestHarness> harness;
};

TEST_F(Zodiac2048ScreenDisplay, EveryAnimalLooksDifferentOnTheBoard)
{
    const QImage picture = harness->grab();
    save(picture, "zodiac2048-board.png");
    const qreal scale = picture.width() / harness->window()->width();
    std::vector<QColor> colours;
    for (int value = 0; value < 11; ++value) {
        auto *tile = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("tile_%1_%2").arg(value / 4).arg(value % 4)));
        ASSERT_TRUE(tile);
        EXPECT_GT(tile->width(), 48);
        const QRectF area = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        colours.push_back(meanColour(picture, QRectF(area.topLeft() * scale, area.size() * scale).toRect()));
    }
    for (std::size_t a = 0; a < colours.size(); ++a)
        for (std::size_t b = a + 1; b < colours.size(); ++b) {
            const double distance = std::hypot(colours[a].redF() - colours[b].redF(),
                                               colours[a].greenF() - colours[b].greenF(),
                                               colours[a].blueF() - colours[b].blueF());
            EXPECT_GT(distance, 0.05) << "tiles " << a << " and " << b;
        }
}

TEST_F(Zodiac2048ScreenDisplay, TheVictoryBannerLiesOverTheDimmedBoard)
{
    const QImage before = harness->grab();
    model.isVictory = true;
    emit model.stateChanged();
    // Outside the banner the screen darkens: the dimming fades in, so wait for it.
    const qreal scale = before.width() / harness->window()->width();
    const QRect corner(QPoint(0, 0), QSize(int(100 * scale), int(100 * scale)));
    const qreal lightBefore = meanColour(before, corner).lightnessF();
    QImage picture;
    EXPECT_TRUE(harness->waitFor([&] {
        picture = harness->grab();
        return meanColour(picture, corner).lightnessF() < lightBefore - 0.2;
    }, 10000)) << meanColour(picture, corner).lightnessF() << " against " << lightBefore;
    save(picture, "zodiac2048-victory.png");

    auto *banner = qobject_cast<QQuickItem *>(harness->find("zodiacBanner"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(harness->property("bannerTitle", "text").toString(), "Congratulations");
}

// With the earbuds in English: the direction chip holds its whole word and the right column's
// settings fit the column (the correction's title wraps rather than running off the card).
TEST_F(Zodiac2048ScreenDisplay, TheRightColumnHoldsItsEnglishTextsWhole)
{
    model.selectedControlSource = 1;
    for (const char *direction : {"Left", "Forward", "Right"}) {
        SCOPED_TRACE(direction);
        model.currentDirection = direction;
        emit model.stateChanged();
        auto *word = qobject_cast<QQuickItem *>(harness->find("directionWord"));
        ASSERT_NE(word, nullptr);
        // The chip is laid out again around the new word.
        harness->waitFor([&] {
            return !word->property("truncated").toBool()
                && word->property("contentWidth").toReal() <= word->width() + 0.5;
        });
        EXPECT_FALSE(word->property("truncated").toBool()) << word->property("text").toString().toStdString();
        auto *chip = word->parentItem()->parentItem();
        const QRectF onChip = word->mapRectToItem(chip, QRectF(0, 0, word->width(), word->height()));
        EXPECT_GE(onChip.left(), 0);
        EXPECT_LE(onChip.right(), chip->width());
        EXPECT_LE(word->property("contentWidth").toReal(), word->width() + 0.5);
    }
    auto *column = qobject_cast<QQuickItem *>(harness->find("zodiacRightColumn"));
    auto *title = qobject_cast<QQuickItem *>(harness->find("cameraCorrectionTitle"));
    ASSERT_TRUE(column && title);
    EXPECT_EQ(title->property("text").toString(), "Camera-Assisted Correction");
    const QRectF titleInColumn = title->mapRectToItem(column, QRectF(0, 0, title->property("contentWidth").toReal(),
                                                                    title->height()));
    EXPECT_LE(titleInColumn.right(), column->width());
    save(harness->grab(), "zodiac2048-earbuds-english.png");
}

} // namespace
