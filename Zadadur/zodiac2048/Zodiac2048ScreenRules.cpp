#include "Zodiac2048ScreenRules.h"

#include "Zodiac2048Sounds.h"

#include "localization/Localized.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>

Zodiac2048PlayAreaLayout zodiac2048PlayAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture)
{
    Zodiac2048PlayAreaLayout layout;
    layout.usableWidth = std::max(width - 48, 1.0);
    const double w = layout.usableWidth;
    layout.leftWidth = std::min(0.22 * w, 320.0);
    layout.rightCap = showsCameraPicture ? std::max(cameraPreviewWidth, 320.0) : 320.0;
    layout.rightWidth = std::min(std::max(0.28 * w, 320.0), layout.rightCap);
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
    for (const char *extension : {"svg", "png", "PNG"}) {
        const QString path = folder.filePath(*name + QLatin1Char('.') + QLatin1String(extension));
        if (QFileInfo(path).isFile() && QImageReader(path).canRead())
            return path;
    }
    return std::nullopt;
}

QVariantMap Zodiac2048ScreenRules::playAreaLayout(double width, double height, double cameraPreviewWidth,
                                                  bool showsCameraPicture)
{
    const Zodiac2048PlayAreaLayout layout =
        zodiac2048PlayAreaLayout(width, height, cameraPreviewWidth, showsCameraPicture);
    return {{QStringLiteral("usableWidth"), layout.usableWidth}, {QStringLiteral("leftWidth"), layout.leftWidth},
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
