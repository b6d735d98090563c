// The mirror check on small fixtures: what stays left to right where it should read from the right is
// found (explicit places, padding on one side, a Latin name without alignment, a chevron, a window that
// does not mirror, figures that move apart from their heading), and layouts that mirror pass.
#include "MirrorCheck.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

class MirrorCheck : public testing::Test
{
protected:
    void SetUp() override { TestEnvironment::clearSettings(); }
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    // `mirrors`: whether the fixture's window follows the language's direction, as the app's windows do.
    static QStringList faults(const QByteArray &body, const MirrorCheckOptions &options = {}, bool mirrors = true)
    {
        QmlTestHarness harness;
        const QByteArray direction =
            mirrors ? "LayoutMirroring.enabled: L10n.mirrored\nLayoutMirroring.childrenInherit: true\n" : "";
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport Zadadur\n"
                               "Item {\n" + direction + body + "\n}\n";
        EXPECT_NE(harness.loadInline(qml, {}, {400, 300}), nullptr);
        EXPECT_TRUE(harness.waitForRendered());
        QStringList found;
        for (const MirrorFault &fault : findMirrorFaults(harness.window(), options))
            found << fault.kind + u':' + fault.text + u' ' + fault.where + u' ' + fault.detail;
        return found;
    }
};

const MirrorCheckOptions figuresKept{.keepsDirection = {{QStringLiteral("figures"), QStringLiteral("x / y / z columns")}}};

TEST_F(MirrorCheck, FindsWhatStaysLeftToRight)
{
    struct Case {
        const char *name;
        QByteArray qml;
        QString kind;
        QString word; // in the fault's text or place
        MirrorCheckOptions options = {};
        bool mirrors = true;
    };
    const Case cases[] = {
        {"an explicit x", R"(Text { x: 20; text: "Score" })", "not mirrored", "Score"},
        {"padding on one side only",
         R"(Label { width: parent.width; leftPadding: 14; horizontalAlignment: Text.AlignLeft; text: "Toggle directions" })",
         "line not on the reading side", "Toggle directions"},
        {"a Latin name without alignment across the width",
         R"(Label { anchors.left: parent.left; anchors.right: parent.right; text: "Head Starship" })",
         "line not on the reading side", "Head Starship"},
        {"a chevron that still points right",
         R"(SymbolIcon { anchors.right: parent.right; width: 18; height: 18; name: "chevron.right" })",
         "points the same way", "chevron.right"},
        {"a window that does not follow the direction",
         R"(Row { spacing: 8; Rectangle { width: 40; height: 40; color: "orange" } Text { text: "Zadadur" } })",
         "not mirrored", "Zadadur", {}, false},
        {"figures that mirror inside a part kept left to right",
         R"(Column { objectName: "figures"; width: 300
                Text { text: "x / y / z" }
                RowLayout { width: 300; Text { text: "0.12" } Text { text: "0.34" } Text { text: "0.56" } } })",
         "moved", "0.12", figuresKept},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList found = faults(c.qml, c.options, c.mirrors);
        const bool seen = std::any_of(found.begin(), found.end(), [&](const QString &f) {
            return f.startsWith(c.kind + u':') && f.contains(c.word);
        });
        EXPECT_TRUE(seen) << found.join(u'\n').toStdString();
    }
}

TEST_F(MirrorCheck, PassesLayoutsThatMirror)
{
    struct Case {
        const char *name;
        QByteArray qml;
        MirrorCheckOptions options = {};
    };
    const Case cases[] = {
        {"anchors, rows and explicit alignment",
         R"(Rectangle { anchors.left: parent.left; anchors.leftMargin: 10; width: 120; height: 40; color: "teal" }
            RowLayout { y: 50; width: 400
                Text { text: "Zodiac Merge" }
                Item { Layout.fillWidth: true }
                Button { text: "Play" } }
            Label { y: 100; width: 400; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap
                    text: "Turn your head to the left and then to the right to move the tile" }
            Text { y: 160; anchors.horizontalCenter: parent.horizontalCenter; text: "Centred" })"},
        {"padding that follows the direction",
         R"(Label { width: parent.width; leftPadding: L10n.mirrored ? 0 : 14; rightPadding: L10n.mirrored ? 14 : 0
                    horizontalAlignment: Text.AlignLeft; text: "Toggle directions" })"},
        {"a chevron chosen by direction",
         R"(SymbolIcon { anchors.right: parent.right; width: 18; height: 18
                         name: L10n.mirrored ? "chevron.left" : "chevron.right" })"},
        {"figures kept left to right in a part that stands mirrored",
         R"(Item { anchors.right: parent.right; width: 300; height: 60
                Column { objectName: "figures"; anchors.fill: parent
                    LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true
                    Text { text: "x / y / z" }
                    RowLayout { width: 300; Text { text: "0.12" } Text { text: "0.34" } Text { text: "0.56" } } } })",
         figuresKept},
        {"a left-out part", R"(Text { objectName: "elsewhere"; x: 20; text: "Score" })",
         {.skip = {QStringLiteral("elsewhere")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList found = faults(c.qml, c.options);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

TEST_F(MirrorCheck, ChoosesTheLanguageChosenBefore)
{
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    faults(R"(Text { text: "Score" })");
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::german);
}

} // namespace
