// How the zodiac 2048 screen shares its play area between its columns, and which picture file a tile
// value shows, in a folder of the test's own.
#include "zodiac2048/Zodiac2048ScreenRules.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LayoutCase
{
    const char *name;
    double width, height, cameraPreviewWidth;
    bool showsCameraPicture;
    Zodiac2048PlayAreaLayout expected;
    double multiplier = 1;
};

TEST(Zodiac2048ScreenLayout, SharesThePlayAreaBetweenTheColumns)
{
    const LayoutCase cases[] = {
        // Narrower than the columns at their least: they keep it, and the play area scrolls sideways.
        {"tiny window", 30, 500, 360, false, {708, 660, 160, 320, 320, 180, 35}},
        // Without a camera picture the right column is 320 whatever the window and the stored width.
        {"no camera picture", 1848, 900, 600, false, {1848, 1800, 320, 320, 320, 900, 215}},
        // A 500-wide picture in a window where 0.28 W is above 500: the column takes the picture's width.
        {"500-wide picture", 2048, 2000, 500, true, {2048, 2000, 320, 500, 500, 1180, 285}},
        // The picture may ask for more than the window gives: 0.28 W caps it.
        {"picture wider than the cap", 1048, 2000, 700, true, {1048, 1000, 220, 700, 320, 460, 105}},
        // A picture narrower than 320 leaves the column at 320.
        {"narrow picture", 2048, 2000, 250, true, {2048, 2000, 320, 320, 320, 1360, 330}},
        // Less high than the board column is wide: the height decides the board.
        {"low play area", 1848, 440, 360, false, {1848, 1800, 320, 320, 320, 440, 100}},
        // At twice the size the columns are twice as wide, the board taking what is left.
        {"largest display size", 1374, 830, 360, false, {1374, 1326, 320, 640, 640, 366, 81.5}, 2},
        // Where that leaves the board less than its least, the play area scrolls sideways instead.
        {"largest display size, narrow", 574, 420, 360, false, {1368, 1320, 320, 640, 640, 360, 80}, 2},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Zodiac2048PlayAreaLayout layout =
            zodiac2048PlayAreaLayout(c.width, c.height, c.cameraPreviewWidth, c.showsCameraPicture, c.multiplier);
        EXPECT_DOUBLE_EQ(layout.contentWidth, c.expected.contentWidth);
        EXPECT_DOUBLE_EQ(layout.usableWidth, c.expected.usableWidth);
        EXPECT_DOUBLE_EQ(layout.leftWidth, c.expected.leftWidth);
        EXPECT_DOUBLE_EQ(layout.rightCap, c.expected.rightCap);
        EXPECT_DOUBLE_EQ(layout.rightWidth, c.expected.rightWidth);
        EXPECT_DOUBLE_EQ(layout.boardSide, c.expected.boardSide);
        EXPECT_DOUBLE_EQ(layout.tileSize, c.expected.tileSize);
        // Four tiles and five gaps of 8 make the board side, once the board is bigger than its gaps.
        if (layout.boardSide > 44) {
            EXPECT_DOUBLE_EQ(4 * layout.tileSize + 40, layout.boardSide);
        }
    }
}

class TileImageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString writePicture(const QString &fileName, const char *format)
    {
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    void writeBytes(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(TileImageTest, FindsThePictureByExtensionInOrder)
{
    // Tiger (8) only as .PNG, Rat (2) as all three, Ox (4) with an unreadable .png over a good .PNG.
    const QString tigerPNG = writePicture("Tiger.PNG", "PNG");
    writeBytes("Rat.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    writePicture("Rat.png", "PNG");
    writePicture("Rat.PNG", "PNG");
    writeBytes("Ox.png", "not a picture");
    const QString oxPNG = writePicture("Ox.PNG", "PNG");

    EXPECT_EQ(zodiacTileImagePath(8, folder.path()), tigerPNG);
    EXPECT_EQ(zodiacTileImagePath(2, folder.path()), folder.filePath("Rat.svg"));
    EXPECT_EQ(zodiacTileImagePath(4, folder.path()), oxPNG);
}

TEST_F(TileImageTest, NoPictureWithoutANameOrAFile)
{
    writePicture("Rat.png", "PNG");
    for (const int value : {0, 1, 3, 4096, -2}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(zodiacTileImagePath(value, folder.path()), std::nullopt);
    }
    // Dog (2048) has a name but no file here.
    EXPECT_EQ(zodiacTileImagePath(2048, folder.path()), std::nullopt);
}

// The pictures the program carries: one for each of the eleven animals.
TEST(Zodiac2048TilePictures, EveryAnimalHasAPicture)
{
    for (int value = 2; value <= 2048; value *= 2) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(Zodiac2048ScreenRules::tileImageSource(value).isEmpty());
    }
}

} // namespace
