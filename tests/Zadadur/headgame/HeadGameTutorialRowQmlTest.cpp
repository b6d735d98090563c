// A tutorial row offscreen, in each of its states, in languages whose badge texts are long or drawn in a
// fallback font, at "Large · 1×" and "Largest · 2×": the badge holds its text with its padding on both
// sides and stands apart from the texts, padding and gap growing with the display size.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;

class HeadGameTutorialRowQml : public testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }
};

TEST_F(HeadGameTutorialRowQml, TheBadgeKeepsItsPaddingAroundEveryStateText)
{
    for (const AppLanguage language : {AppLanguage::german, AppLanguage::russian, AppLanguage::hindi, AppLanguage::arabic,
                                       AppLanguage::japanese}) {
        chooseLanguage(language);
        // The window's size gives "Large · 1×" its multiplier of 1.5, doubled at "Largest · 2×".
        for (const auto &[mode, multiplier] : {std::pair{"automatic", 1.5}, std::pair{"television", 3.0}}) {
            SCOPED_TRACE(language.id().toStdString() + " " + mode);
            QmlTestHarness harness;
            ASSERT_TRUE(harness.loadInline(QByteArray(R"(
import QtQuick
import Zadadur
AppDisplayLayout {
    mode: ")") + mode + R"("
    HeadGameTutorialStepRow {
        width: parent.width
        title: L10n.tr("向左看") + L10n.refresh
    }
}
)",
                                           {}, QSize(1200, 300)));
            harness.settle();
            auto *row = qobject_cast<QQuickItem *>(harness.find(u"headGameTutorialStepRow"_s));
            auto *badge = qobject_cast<QQuickItem *>(harness.find(u"stepBadge"_s));
            ASSERT_TRUE(row && badge);
            ASSERT_DOUBLE_EQ(row->property("m").toDouble(), multiplier);
            auto *label = badge->childItems().value(0);
            ASSERT_TRUE(label);
            for (const char *state : {"pending", "active", "completed"}) {
                row->setProperty("stepState", QString::fromLatin1(state));
                harness.settle();
                const qreal drawn = label->property("contentWidth").toReal();
                EXPECT_GE(badge->width() - drawn, 2 * std::round(8 * multiplier) - 0.5)
                    << state << ": " << label->property("text").toString().toStdString() << " drawn " << drawn
                    << " in a badge " << badge->width() << " wide";
            }
            // Beside the texts, the badge keeps the same gap from them, grown alike.
            auto *title = qobject_cast<QQuickItem *>(harness.find(u"stepTitle"_s));
            ASSERT_TRUE(title);
            if (row->property("badgeBeside").toBool())
                EXPECT_GE(badge->x() - (title->x() + title->width()), std::round(8 * multiplier) - 0.5);
        }
    }
}

} // namespace
