// The mirror check on small fixtures: what stays left to right where it should read from the right is
// found (explicit places, padding on one side, a Latin name without alignment, a chevron, a window that
// does not mirror, figures that move apart from their heading, a menu whose rows do not mirror), and
// layouts that mirror pass, their menus and lists opened.
#include "MirrorCheck.h"
#include "QmlTestHarness.h"
#include "TestEnvironment.h"
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

// Both table tests run their QML through faults(), which gives the found faults as plain strings.
// One looks for an expected fault among them, the other wants none.
class MirrorCheck : public testing::Test
{
protected:
    // Stored settings are cleared before each test, so that a choice kept from an earlier one does
    // not decide how a fixture is shown.
    void SetUp() override { TestEnvironment::clearSettings(); }
    // The manager is shared by the whole program, so a language chosen in a test would stay for
    // the next. This runs even where an assertion has ended the test early.
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::simplifiedChinese); }

    // `mirrors`: whether the fixture's window follows the language's direction, as the app's windows do.
    static QStringList faults(const QByteArray &body, const MirrorCheckOptions &options = {}, bool mirrors = true)
    {
        // The harness, and the window with it, lasts only for this call, so the faults are copied
        // into strings before it returns.
        QmlTestHarness harness;
        // The direction is a binding, so the root turns round when the language changes during the
        // check. Without childrenInherit only the root's own anchors and layout would mirror, not
        // the items inside it.
        const QByteArray direction =
            mirrors ? "LayoutMirroring.enabled: L10n.mirrored\nLayoutMirroring.childrenInherit: true\n" : "";
        // The body stands directly inside the root Item: `parent` at its top level is that root,
        // and a body may also declare properties and an id for it, as the camera picker's case
        // does.
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport Zadadur\n"
                               "Item {\n" + direction + body + "\n}\n";
        // An ASSERT cannot stand in a function that returns a value, so a failed load is recorded
        // and the call goes on. The width of 400 is what the fixtures' own widths are fitted to.
        EXPECT_NE(harness.loadInline(qml, {}, {400, 300}), nullptr);
        EXPECT_TRUE(harness.waitForRendered());
        QStringList found;
        // The kind comes first, closed by a colon without a space, as in "not mirrored:Score ...".
        // FindsWhatStaysLeftToRight matches on that prefix, so the two must change together.
        for (const MirrorFault &fault : findMirrorFaults(harness.window(), options))
            found << fault.kind + u':' + fault.text + u' ' + fault.where + u' ' + fault.detail;
        return found;
    }
};

// A menu of rows with a symbol before the name, opened under a centred button.
const QByteArray cameraMenu = R"(
    Button { anchors.horizontalCenter: parent.horizontalCenter; text: "Cameras"
        Menu { objectName: "cameraMenu"; x: (parent.width - width) / 2; y: parent.height
            MenuItem { id: entry; text: "Camera A"
                contentItem: RowLayout {
                    Rectangle { implicitWidth: 18; implicitHeight: 18; color: "teal" }
                    Label { text: entry.text; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true } } } } })";

// The key is the objectName the fixtures give their column of figures. A failing and a passing
// case share these options and differ in whether the column turns its mirroring off.
const MirrorCheckOptions figuresKept{.keepsDirection = {{QStringLiteral("figures"), QStringLiteral("x / y / z columns")}}};

// A case needs one fault of its kind that holds its word; further faults from the same fixture do
// not fail it.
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
    // An explicit x is not mirrored by Qt, and neither is leftPadding: the padded line starts 14
    // from the left, but mirrored it ends at 400 instead of 386. Text without an alignment follows
    // its own script, so a Latin name stays on the left. The menu is shown in the window's
    // overlay, outside the root whose mirroring is inherited. The figures inherit the mirroring,
    // so 0.12 goes from first to last.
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
        {"a menu opened in a window that leaves its popups left to right", cameraMenu, "not mirrored", "Camera A",
         {.openPopups = true}},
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

// Here a single fault fails the case, which guards against false alarms. The padding, chevron,
// menu and figures cases are the mended counterparts of failing ones above.
TEST_F(MirrorCheck, PassesLayoutsThatMirror)
{
    struct Case {
        const char *name;
        QByteArray qml;
        MirrorCheckOptions options = {};
    };
    // Items placed without horizontal anchors are mostly 400 wide like the window, so their
    // mirrored x is 400 - 0 - 400 = 0, where they already stand. The padding swaps its 14 and 0,
    // so the line ends at 386. The left-out part has the same explicit x that fails above and
    // passes only because its objectName is skipped.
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
        {"the diagnostics' joint table, its figures kept under their heading",
         R"(VisionJointInspector { width: 400; height: 200; columnsTitle: "x / y / z"
                rows: [{name: "Nose", values: "+0.12 -0.34 +1.56", hasValue: true, isDrawn: true, dotColor: "red"},
                       {name: "Right elbow", values: "-0.10 +0.20 +1.30", hasValue: true, isDrawn: true, dotColor: "red"}] })",
         {.keepsDirection = {{QStringLiteral("inspectorColumns"), QStringLiteral("figures")},
                             {QStringLiteral("jointValues"), QStringLiteral("figures")}}}},
        {"a menu and a list in a window whose popups mirror",
         cameraMenu + R"(
            PopupMirroring {}
            ComboBox { anchors.left: parent.left; y: 60; width: 160; model: ["One", "Two"] })",
         {.openPopups = true}},
        {"the camera picker's menus, stand-alone and in a toolbar, opened",
         R"(PopupMirroring {}
            CameraSelectorMenu { anchors.left: parent.left; anchors.leftMargin: 100; availableCameras: window.cameras }
            CameraSelectorMenu { anchors.right: parent.right; y: 150; isToolbarItem: true; availableCameras: window.cameras
                                 selectedCamera: window.cameras[1] }
            readonly property var cameras: [{id: "a", name: "Camera A", isExternal: true},
                                            {id: "b", name: "Camera B", isExternal: false}]
            id: window)",
         {.openPopups = true}},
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
    // German differs from the language TearDown leaves, so ending on that one would not pass for
    // restoring the choice.
    LocalizationManager::shared().setLanguage(AppLanguage::german);
    // The faults are not looked at; only the language the shared manager is left with counts.
    faults(R"(Text { text: "Score" })");
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::german);
}

} // namespace
