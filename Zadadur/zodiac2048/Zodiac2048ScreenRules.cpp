/*
 * Works out the column widths and the picture paths for the screen. The free functions do the
 * work, and the singleton's methods wrap their results for QML as a map, a URL string or a text.
 * No state is kept between calls.
 */
#include "Zodiac2048ScreenRules.h"

#include "Zodiac2048Sounds.h"

#include "localization/Localized.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>

namespace {
// The two column gaps, and the columns' least widths in points: the help column's, the right column's
// (its width without a camera picture) and the board's, below which the play area scrolls sideways.
constexpr double columnGaps = 48;
constexpr double leastHelpWidth = 160;
constexpr double rightWidthPoints = 320;
constexpr double leastBoardSide = 180;
} // namespace

double zodiac2048PlayAreaLeastWidth(double multiplier)
{
    // The gaps stay fixed while the columns grow with the multiplier: 660 + 48 = 708 at 1, and
    // 1320 + 48 = 1368 at 2.
    return (leastHelpWidth + rightWidthPoints + leastBoardSide) * multiplier + columnGaps;
}

Zodiac2048PlayAreaLayout zodiac2048PlayAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture, double multiplier)
{
    Zodiac2048PlayAreaLayout layout;
    // Never below the least width, so the columns always fit: a width of 600 at multiplier 1 is
    // laid out as 708, leaving 160, 320 and 180.
    layout.contentWidth = std::max(width, zodiac2048PlayAreaLeastWidth(multiplier));
    layout.usableWidth = layout.contentWidth - columnGaps;
    const double w = layout.usableWidth;
    const double right = rightWidthPoints * multiplier;
    layout.leftWidth = std::min(std::max(0.22 * w, leastHelpWidth * multiplier), 320.0 * multiplier);
    // The cap is at least the column's least width, so the next line cannot shrink it below that.
    // Without a picture the two are equal and the width is fixed.
    layout.rightCap = showsCameraPicture ? std::max(cameraPreviewWidth, right) : right;
    layout.rightWidth = std::min(std::max(0.28 * w, right), layout.rightCap);
    // Example at multiplier 1 with width 1248, height 560 and a 400 wide picture: 1200 usable, 264
    // left, 336 right, 600 remaining, so the height decides and the side is 560. The floor of 1
    // keeps the side positive when the height is zero.
    layout.boardSide = std::max(std::min(height, w - layout.leftWidth - layout.rightWidth), 1.0);
    layout.tileSize = std::max((layout.boardSide - 40) / 4, 1.0);
    return layout;
}

std::optional<QString> zodiacTileImagePath(int tileValue, const QString &imagesFolder)
{
    const std::optional<QString> name = zodiacImageName(tileValue);
    if (!name)
        return std::nullopt;
    const QDir folder(imagesFolder);
    // Both spellings of png matter where file names are case-sensitive.
    for (const char *extension : {"svg", "png", "PNG"}) {
        const QString path = folder.filePath(*name + QLatin1Char('.') + QLatin1String(extension));
        // A file that exists but cannot be read as an image, such as an svg without Qt's SVG
        // plugin, falls through to the next extension.
        if (QFileInfo(path).isFile() && QImageReader(path).canRead())
            return path;
    }
    return std::nullopt;
}

QVariantMap Zodiac2048ScreenRules::playAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture, double multiplier)
{
    const Zodiac2048PlayAreaLayout layout =
        zodiac2048PlayAreaLayout(width, height, cameraPreviewWidth, showsCameraPicture, multiplier);
    // QML reads these values by key, so renaming a key breaks its readers without a compile error.
    return {{QStringLiteral("contentWidth"), layout.contentWidth},
            {QStringLiteral("usableWidth"), layout.usableWidth}, {QStringLiteral("leftWidth"), layout.leftWidth},
            {QStringLiteral("rightCap"), layout.rightCap},       {QStringLiteral("rightWidth"), layout.rightWidth},
            {QStringLiteral("boardSide"), layout.boardSide},     {QStringLiteral("tileSize"), layout.tileSize}};
}

QString Zodiac2048ScreenRules::tileImageSource(int tileValue)
{
    const std::optional<QString> path =
        zodiacTileImagePath(tileValue, ResourceLocator::resourcePath(QStringLiteral("images")));
    return path ? QUrl::fromLocalFile(*path).toString() : QString();
}

QString Zodiac2048ScreenRules::readyStatusText()
{
    return localized(QStringLiteral("准备就绪，开始合成吧！"));
}
