// The training grid on a real display (Xvfb) at two widths: one column count each, and the Chinese
// texts drawn as glyphs rather than missing-glyph boxes. The pictures are kept next to the test binary
// (training-grid-<width>.png) for a look.
#include "GlyphInk.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"
#include "shell/AppDisplayLayout.h"
#include "shell/ShellCatalogue.h"
#include "shell/ShellSettings.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

using namespace GlyphInk;

TEST(TrainingGridScreenshot, ShowsTheGamesInTwoAndThreeColumnsWithChineseGlyphs)
{
    TestEnvironment::clearSettings();
    ShellSettings::shared().reload();
    LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese);

    // A font on this machine covers every character the grid shows.
    ShellCatalogue catalogue;
    QString shown = "训练让康复训练更有趣，让坚持变得更容易";
    for (const QVariant &feature : catalogue.headMotionFeatures()) {
        const QVariantMap map = feature.toMap();
        shown += map.value("title").toString() + map.value("description").toString()
                 + map.value("tags").toStringList().join(QString());
    }
    const QStringList cjkFamilies = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(cjkFamilies.isEmpty()) << "no Chinese font installed";
    const QRawFont cjk = QRawFont::fromFont(QFont(cjkFamilies.first(), 20), QFontDatabase::SimplifiedChinese);
    for (const QChar c : std::as_const(shown)) {
        if (c.script() == QChar::Script_Han)
            EXPECT_TRUE(cjk.supportsCharacter(c)) << cjkFamilies.first().toStdString() << " lacks U+" << std::hex << int(c.unicode());
    }

    for (const auto &[width, columns] : {std::pair{1200, 2}, std::pair{1800, 3}}) {
        QmlTestHarness harness;
        const QSize size(width, 1000);
        ASSERT_NE(harness.load("shell/FeatureSectionView.qml", {{"features", catalogue.headMotionFeatures()}}, size), nullptr);
        auto *view = qobject_cast<QQuickItem *>(harness.root());
        auto *layout = new AppDisplayLayout(harness.window()->contentItem());
        layout->setSize(size);
        view->setParentItem(layout);
        view->setSize(size);
        ASSERT_TRUE(harness.waitForRendered());

        EXPECT_EQ(harness.property("featureGrid", "columns").toInt(), columns) << width;
        const QImage screenshot = screenshotOf(harness);
        ASSERT_EQ(screenshot.size(), size * harness.window()->devicePixelRatio());
        ASSERT_TRUE(screenshot.save(QStringLiteral(SCREENSHOT_DIR "/training-grid-%1.png").arg(width)));

        // "训练" in the header and "头控星舰" on the first card.
        QQuickItem *content = harness.window()->contentItem();
        expectGlyphsDrawn(harness, visibleItem(content, "emptyStateTitle"));
        expectGlyphsDrawn(harness, visibleItem(content, "cardTitle"));
    }
}

} // namespace
