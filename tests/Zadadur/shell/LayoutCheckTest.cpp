// The layout check on small fixtures: each fault it looks for is found, and layouts that fit (wrapped at
// word boundaries, scrolled, covered on purpose, elided where asked) pass.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Puts the body into a root Item, so a fixture may be several siblings, shows it in a window of
// 400 by 300 and checks it once it has come to rest. Each fault comes back as its kind, a colon,
// its text, a space and its detail. Loading is tested with EXPECT because the ASSERT macros return
// without a value and so cannot stand in a function that returns a list.
QStringList faultKinds(const QByteArray &body, const LayoutCheckOptions &options = {})
{
    // The harness lives for one call, so every fixture gets a window of its own and nothing
    // carries over from the row before.
    QmlTestHarness harness;
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nItem {\n" + body + "\n}\n";
    EXPECT_NE(harness.loadInline(qml, {}, {400, 300}), nullptr);
    EXPECT_TRUE(harness.waitForRendered());
    QStringList kinds;
    for (const LayoutFault &fault : findLayoutFaults(harness.window(), options))
        kinds << fault.kind + u':' + fault.text + u' ' + fault.detail;
    return kinds;
}

// Each row must give at least the fault it names; further faults in the same fixture do not fail
// it. A new rule of the check needs a row here that breaks it, and a row in PassesLayoutsThatFit
// that comes close without breaking it.
TEST(LayoutCheck, FindsEachKindOfFault)
{
    struct Case {
        const char *name;
        QByteArray qml;
        QString kind;
        QString word; // in the fault's text or detail
    };
    // One set of options serves all rows and matters only to those with an item named hud or
    // sidebar. Those rows show how far an exemption reaches: a text beside the overlay is still
    // compared with its other neighbours, and a text running across a skipped sidebar is still a
    // fault.
    LayoutCheckOptions options;
    options.overlays = {QStringLiteral("hud")};
    options.skip = {QStringLiteral("sidebar")};
    // The sizes are chosen to break the rule in the 400 by 300 window. The ToolButton reaches 385
    // + 28 = 413, past the window's 400. The disc reaches 80 + 40 = 120 in a card 100 wide. The
    // three round buttons stand 12 apart and are 40 wide, so neighbours share 28 pixels. Where
    // only a text overruns, its length and pixel size have to do it, so shortening one of these
    // texts can make its row fail.
    const Case cases[] = {
        {"past the card's edge",
         R"(Rectangle { color: "white"; width: 100; height: 40
                Text { text: "Durée de la séance"; font.pixelSize: 20 } })",
         "leaves its container", "Durée de la séance"},
        {"past the window's edge",
         R"(Text { x: 300; text: "Sitzungsdauer"; font.pixelSize: 24 })", "leaves the window", "Sitzungsdauer"},
        {"past a clipping item",
         R"(Item { clip: true; width: 60; height: 40
                Text { text: "Продолжительность"; font.pixelSize: 16 } })",
         "leaves its container", "Продолжительность"},
        {"past a layer, which holds only its own rectangle",
         R"(Item { layer.enabled: true; width: 60; height: 40
                Text { x: 30; text: "12月17日"; font.pixelSize: 16 } })",
         "leaves its container", "12月17日"},
        {"past a button",
         R"(Button { width: 60; text: "Recalibrer la caméra" })", "elided", "Recalibrer la caméra"},
        {"elided", R"(Text { width: 60; elide: Text.ElideRight; text: "Looking straight ahead" })",
         "elided", "Looking straight ahead"},
        {"broken inside a word",
         R"(Text { width: 50; wrapMode: Text.Wrap; font.pixelSize: 16; text: "Looking straight" })",
         "word broken", "Looking straight"},
        {"in a card cut by a clipping panel",
         R"(Item { clip: true; width: 120; height: 80
                Rectangle { x: 10; color: "black"; width: 200; height: 30
                    Text { color: "white"; text: "Pas de 2D Vision"; font.pixelSize: 20 } } })",
         "leaves its container", "Pas de 2D Vision"},
        {"a button without text past the window's edge",
         R"(ToolButton { objectName: "pause"; x: 385; width: 28; height: 28 })", "leaves the window", "pause"},
        {"laid over a sibling",
         R"(Text { text: "Zurück" } Text { x: 10; text: "Tastatur-Debug" })", "overlaps", "Zurück"},
        {"a link-style button past the card's edge",
         R"(Rectangle { color: "white"; width: 100; height: 40
                AbstractButton { text: "Kameraliste aktualisieren"; background: Item {}
                                 contentItem: Text { text: parent.text; font.pixelSize: 16 } } })",
         "leaves its container", "Kameraliste aktualisieren"},
        {"a button over a scrolling text",
         R"(Flickable { width: 200; height: 100; contentHeight: 300
                Text { width: 200; wrapMode: Text.WordWrap; text: "Tournez la tête vers la gauche puis vers la droite" } }
            Button { text: "Retour" })",
         "overlaps", "Retour"},
        {"a banner over a dark preview card of a column",
         R"(Column { x: 200; width: 180
                Rectangle { width: 180; height: 135; color: "black"
                    Text { anchors.centerIn: parent; color: "white"; text: "Preview" } } }
            Text { x: 150; y: 60; text: "Stand in front of the camera" })",
         "overlaps", "Stand in front of the camera"},
        {"a button past its card's edge",
         R"(Rectangle { color: "white"; width: 150; height: 60
                Button { x: 110; text: "OK" } })",
         "leaves its container", "OK"},
        {"a clickable disc past its card's edge",
         R"(Rectangle { color: "#222"; radius: 12; width: 100; height: 50
                Item { objectName: "closeDisc"; x: 80; width: 40; height: 40
                    Rectangle { anchors.fill: parent; radius: 20; color: "gray" }
                    MouseArea { anchors.fill: parent; onClicked: {} } } })",
         "leaves its container", "closeDisc"},
        {"round buttons drawn over each other",
         R"(Repeater { model: 3
                Item { objectName: "disc" + index; x: 100 + index * 12; width: 40; height: 40
                    Rectangle { anchors.fill: parent; radius: 20; color: "gray" }
                    MouseArea { anchors.fill: parent; onClicked: {} } } })",
         "overlaps", "disc"},
        {"a tapped item over a text",
         R"(Text { text: "Kalibrieren" }
            Rectangle { x: 20; width: 40; height: 20; color: "red"; TapHandler { onTapped: {} } })",
         "overlaps", "Kalibrieren"},
        {"a word run under the bars of a narrowed column",
         R"(Row { spacing: 4
                Item { width: 40; height: 20; Text { text: "Geradeaus"; font.pixelSize: 14 } }
                Rectangle { width: 120; height: 20; color: "steelblue" } })",
         "over a drawn item", "Geradeaus"},
        {"a caption starting on a picture and running off it",
         R"(Rectangle { width: 60; height: 60; color: "black"; radius: 8 }
            Text { x: 10; y: 20; color: "white"; text: "Aufnahme läuft" })",
         "over a drawn item", "Aufnahme läuft"},
        {"a long word across a skipped sidebar",
         R"(Rectangle { objectName: "sidebar"; width: 100; height: 300; color: "#eee" }
            Text { x: 60; y: 10; text: "Gesundheitsüberwachung" })",
         "over a skipped item", "Gesundheitsüberwachung"},
        {"a text beside a named overlay laid over another",
         R"(Item { width: 400; height: 100
                Item { objectName: "hud"; anchors.fill: parent; Text { text: "Bereit" } }
                Text { y: 50; text: "Punkte 12" } }
            Text { y: 50; text: "Zeitlimit" })",
         "overlaps", "Punkte 12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList kinds = faultKinds(c.qml, options);
        // The kind has to stand at the start, up to its colon, so a kind mentioned only in another
        // fault's detail does not count. The word may be in the text or in the detail, because an
        // overlap involves two items and either may be the one reported.
        const bool found = std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) {
            return k.startsWith(c.kind + u':') && k.contains(c.word);
        });
        EXPECT_TRUE(found) << kinds.join(u'\n').toStdString();
    }
}

// The counterpart of FindsEachKindOfFault: here a single fault of any kind fails the row. Many
// rows sit just on the other side of a faulty one. The sidebar text starts at 110, clear of the
// 100 wide sidebar, where the faulty one starts at 60 and runs across its edge.
TEST(LayoutCheck, PassesLayoutsThatFit)
{
    struct Case {
        const char *name;
        QByteArray qml;
        // Options belong to the row here, so an exemption made for one layout cannot hide a fault
        // in another. Rows with empty options must pass under the defaults of the check.
        LayoutCheckOptions options;
    };
    // Several rows would be faults but for one property. The hidden text at 390 would run past the
    // window's 400 if it were visible, the text on chartGrid starts at 80 and crosses the edge at
    // 100 but its backdrop is declared, and the scrolled rows are cut by a viewport that can bring
    // them into view. Keep that property when changing a row, or it no longer tests its exemption.
    const Case cases[] = {
        {"wrapped at word boundaries inside a card",
         R"(Rectangle { color: "white"; width: 120; height: 200
                Text { width: 120; wrapMode: Text.Wrap; text: "Durée de la séance aujourd'hui" } })",
         {}},
        {"Chinese wrapped between characters",
         R"(Text { width: 60; wrapMode: Text.Wrap; font.pixelSize: 16; text: "请保持头部正直向前看" })", {}},
        {"shrunk to fit its box",
         R"(Rectangle { color: "white"; width: 100; height: 30
                Text { anchors.fill: parent; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 6; font.pixelSize: 20
                       text: "Durée de la séance" } })",
         {}},
        {"scrolled partly out of its viewport",
         R"(Flickable { width: 200; height: 50; contentHeight: 300; contentY: 30; clip: true
                Column { Repeater { model: 10; Text { text: "Zeile " + index } } } })",
         {}},
        {"covered on purpose by a dim layer",
         R"(Text { text: "Spiel läuft" }
            Rectangle { anchors.fill: parent; color: "#80000000"; Text { anchors.centerIn: parent; text: "Ende" } })",
         {}},
        {"scrolled out of a clipping scroll view",
         R"(ScrollView { width: 200; height: 45; clip: true
                Column { Repeater { model: 10; Text { text: "Zeile " + index } } } })",
         {}},
        {"a button beside the column a view scrolls",
         R"(Flickable { width: 300; height: 100; contentHeight: 300
                Column { x: 200; Repeater { model: 12; Text { text: "Zeile " + index } } } }
            Button { text: "Retour" })",
         {}},
        {"a row clicked as a whole",
         R"(Item { width: 300; height: 60
                Column { Text { text: "17 déc., 19:18" } Text { text: "Durée : 25 min" } }
                AbstractButton { anchors.fill: parent; background: Rectangle { color: "transparent" } } })",
         {}},
        {"a named overlay",
         R"(Text { text: "Punkte" } Item { objectName: "hud"; anchors.fill: parent; Text { text: "Bereit" } })",
         {.overlays = {QStringLiteral("hud")}}},
        {"elided where asked",
         R"(Text { objectName: "cameraName"; width: 60; elide: Text.ElideRight; text: "USB Video Class Camera" })",
         {}},
        {"a hidden text", R"(Text { x: 390; visible: false; text: "Unsichtbarer Text" })", {}},
        {"a button scrolled partly out of its viewport",
         R"(Flickable { width: 200; height: 50; contentHeight: 300; contentY: 30; clip: true
                Column { Repeater { model: 10; Button { text: "Zeile " + index } } } })",
         {}},
        {"a label beside the round button it names, the tile clicked in its middle",
         R"(Item { width: 120; height: 150
                Rectangle { anchors.centerIn: parent; width: 110; height: 110; radius: 20; color: "#ddd"
                    Text { anchors.centerIn: parent; text: "Niveau 1" } }
                MouseArea { anchors.centerIn: parent; width: 110; height: 110; onClicked: {} } })",
         {}},
        {"a layer that swallows clicks over its screen",
         R"(Text { text: "Spiel läuft" } MouseArea { anchors.fill: parent })", {}},
        {"a caption lying wholly on its picture, a label on its bar",
         R"(Rectangle { width: 200; height: 100; color: "black"
                Text { anchors.centerIn: parent; color: "white"; text: "Vorschau" } }
            Rectangle { y: 120; width: 200; height: 24; color: "steelblue" }
            Text { x: 4; y: 122; color: "white"; text: "Geradeaus 82 %" })",
         {}},
        {"a text across a declared backdrop",
         R"(Rectangle { objectName: "chartGrid"; width: 100; height: 100; color: "#eee" }
            Text { x: 80; y: 40; text: "100 %" })",
         {.backdrops = {QStringLiteral("chartGrid")}}},
        {"a text beside a skipped sidebar",
         R"(Rectangle { objectName: "sidebar"; width: 100; height: 300; color: "#eee" }
            Text { x: 110; y: 10; text: "Gesundheitsüberwachung" })",
         {.skip = {QStringLiteral("sidebar")}}},
        {"labels padded past their switch and check box",
         R"(Column { Switch { text: "Soundeffekte" } CheckBox { text: "Ton an" } RadioButton { text: "Links" } })", {}},
        {"a divider under a title",
         R"(Column { Text { text: "Einstellungen"; font.pixelSize: 20 } Rectangle { width: 200; height: 1; color: "gray" } })",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList kinds = faultKinds(c.qml, c.options);
        // Prints every fault found, one to a line, as there is no expected kind to compare with.
        EXPECT_TRUE(kinds.isEmpty()) << kinds.join(u'\n').toStdString();
    }
}

// Runs a state walk and returns what it reported as failures, instead of failing the test.
QString reportedFailures(const std::function<void()> &walk)
{
    testing::TestPartResultArray results;
    {
        // Failures go to the results array only while this reporter lives, and only those raised
        // on this thread. The inner block ends its life before the messages are read, so the
        // test's own expectations after the walk are reported as usual.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        walk();
    }
    // The messages are joined into one string, so callers can search it for the text of a fixture
    // and count how often it was reported.
    QString messages;
    for (int i = 0; i < results.size(); ++i)
        messages += QString::fromStdString(results.GetTestPartResult(i).message()) + u'\n';
    return messages;
}

TEST(LayoutCheck, PagesEveryScrollingViewToItsEnd)
{
    QmlTestHarness harness;
    // Both faults lie outside what the screen first shows. The page is 100 high and its elided
    // text is at 420. The strip is at 250 inside the page and its elided text is at 820, beyond
    // the strip's width of 300. To find the second one the walk has to scroll the page to the
    // strip and then the strip itself.
    const QByteArray qml = R"(import QtQuick
        Item {
            Flickable { objectName: "page"; width: 300; height: 100; clip: true; contentHeight: 500
                Text { y: 420; width: 60; elide: Text.ElideRight; text: "Weit unten abgeschnitten" }
                Flickable { objectName: "strip"; y: 250; width: 300; height: 40; clip: true; contentWidth: 900
                    Text { x: 820; width: 50; elide: Text.ElideRight; text: "Ganz rechts abgeschnitten" } } }
        })";
    QObject *root = harness.loadInline(qml, {}, {400, 300});
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.waitForRendered());
    // Below the fold and off to the side, as the screen opens, nothing shows.
    EXPECT_TRUE(findLayoutFaults(harness.window()).isEmpty());
    // The walk passes the name of each state it visits to the callback, which lets the test check
    // where it went as well as what it found.
    QStringList states;
    const QString failures = reportedFailures([&] {
        EXPECT_FALSE(expectScrolledPagesFit(harness.window(), QStringLiteral("fixture"), {},
                                            [&](const QString &state) { states << state; }));
    });
    EXPECT_TRUE(failures.contains(u"Weit unten abgeschnitten")) << failures.toStdString();
    EXPECT_TRUE(failures.contains(u"Ganz rechts abgeschnitten")) << failures.toStdString();
    // Each fault once, under the first page that shows it.
    EXPECT_EQ(failures.count(u"Weit unten abgeschnitten"), 1) << failures.toStdString();
    // The last position is the content's size less the view's: 500 - 100 = 400 for the page, and
    // 900 - 300 = 600 sideways for the strip.
    EXPECT_TRUE(states.contains(u"page scrolled to 400")) << states.join(u", ").toStdString();
    EXPECT_TRUE(states.contains(u"strip scrolled sideways to 600")) << states.join(u", ").toStdString();
    // The walk has to leave both views where it found them, so a check that follows sees the
    // screen as it opened.
    EXPECT_EQ(harness.find(QStringLiteral("page"))->property("contentY").toReal(), 0);
    EXPECT_EQ(harness.find(QStringLiteral("strip"))->property("contentX").toReal(), 0);
}

TEST(LayoutCheck, OpensEveryMenuAndPopupInTurn)
{
    QmlTestHarness harness;
    // The application menu's entry and the picker's second choice are too long and must be
    // reported. The entry of skippedMenu is long as well, so its absence from the failures shows
    // that the skip was kept. The popup named fine has nothing wrong and shows that popups without
    // a fault are visited too.
    const QByteArray qml = R"(import QtQuick
        import QtQuick.Controls
        Item {
            MenuBar { objectName: "menuBar"
                Menu { objectName: "applicationMenu"; title: "Zadadur"
                    Action { text: "Zadadur ausblenden, alle anderen Fenster ausblenden" } } }
            ComboBox { objectName: "picker"; y: 60; width: 90; model: ["Klein", "Am größten · zweifach"] }
            Button { y: 120; text: "Mehr"
                Menu { objectName: "skippedMenu"; MenuItem { text: "Ausgelassen, weil übersprungen, zu lang" } }
                Popup { objectName: "fine"; Label { text: "Passt" } } }
        })";
    QObject *root = harness.loadInline(qml, {}, {600, 400});
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.waitForRendered());
    // With everything closed there is no fault, so those reported below come from the menus and
    // popups the walk opens.
    EXPECT_TRUE(findLayoutFaults(harness.window()).isEmpty());
    LayoutCheckOptions options;
    options.skip = {QStringLiteral("skippedMenu")};
    QStringList states;
    const QString failures = reportedFailures([&] {
        EXPECT_FALSE(expectEveryStateFits(harness.window(), QStringLiteral("fixture"), options,
                                          [&](const QString &state) { states << state; }));
    });
    EXPECT_TRUE(failures.contains(u"Zadadur ausblenden")) << failures.toStdString();
    EXPECT_TRUE(failures.contains(u"Am größten")) << failures.toStdString();
    EXPECT_FALSE(failures.contains(u"Ausgelassen")) << failures.toStdString();
    // The walk names the screen before anything is opened as well. A popup goes by its own object
    // name; the combo box's popup has none in this fixture and goes by that of its control.
    EXPECT_TRUE(states.contains(u"as shown")) << states.join(u", ").toStdString();
    EXPECT_TRUE(states.contains(u"fine open")) << states.join(u", ").toStdString();
    EXPECT_TRUE(states.contains(u"picker popup open")) << states.join(u", ").toStdString();
    // Each menu and popup has to be closed again at the end, or it would cover the screen for
    // whatever is checked next.
    for (const char *name : {"applicationMenu", "fine", "skippedMenu"})
        EXPECT_FALSE(harness.property(QString::fromLatin1(name), "visible").toBool()) << name;
}

// A popup's own list is paged to its end while the popup is open: a row far down is checked too.
TEST(LayoutCheck, PagesThroughTheScrollingViewsOfAnOpenPopup)
{
    QmlTestHarness harness;
    // The list holds 30 rows of 30 pixels, 900 in all, in a popup 160 high. Row 25 starts at 750,
    // and a ListView makes its delegates only near the viewport, so the long entry does not even
    // exist until the list is scrolled towards it.
    const QByteArray qml = R"(import QtQuick
        import QtQuick.Controls
        Item {
            Popup { objectName: "longList"; width: 220; height: 160
                ListView { objectName: "rows"; anchors.fill: parent; clip: true; model: 30
                    delegate: Label { width: 180; height: 30; elide: Text.ElideRight
                        text: index === 25 ? "Tief unten ein viel zu langer Eintrag" : "Zeile " + index } } }
        })";
    ASSERT_NE(harness.loadInline(qml, {}, {600, 400}), nullptr);
    ASSERT_TRUE(harness.waitForRendered());
    QStringList states;
    const QString failures = reportedFailures([&] {
        EXPECT_FALSE(expectPopupsFit(harness.window(), QStringLiteral("fixture"), {},
                                     [&](const QString &state) { states << state; }));
    });
    EXPECT_TRUE(failures.contains(u"Tief unten")) << failures.toStdString();
    // Only the start of the state's name is compared, because the offset depends on the list's
    // height, which is the popup's 160 less the padding of the style in use.
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const QString &state) {
        return state.startsWith(u"longList open, rows scrolled to");
    })) << states.join(u", ").toStdString();
    // Both layers are put back: the list is at its top again and the popup closed.
    EXPECT_EQ(harness.find(QStringLiteral("rows"))->property("contentY").toReal(), 0);
    EXPECT_FALSE(harness.property(QStringLiteral("longList"), "visible").toBool());
}

// A game in play never comes to rest; its popups are still opened and checked, each at the next frame.
TEST(LayoutCheck, OpensThePopupsOfAScreenThatNeverRests)
{
    QmlTestHarness harness;
    const QByteArray qml = R"(import QtQuick
        import QtQuick.Controls
        Item {
            Rectangle { x: 300; width: 40; height: 40; color: "red"
                        RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite } }
            ComboBox { objectName: "picker"; y: 60; width: 90; model: ["Klein", "Am größten · zweifach"] }
        })";
    ASSERT_NE(harness.loadInline(qml, {}, {600, 400}), nullptr);
    // Waits for a single frame, because the endless rotation keeps the scene changing and
    // waitForRendered would not see it come to rest.
    ASSERT_TRUE(harness.waitForFrame());
    const QString failures = reportedFailures([&] { expectPopupsFit(harness.window(), QStringLiteral("fixture")); });
    EXPECT_TRUE(failures.contains(u"Am größten")) << failures.toStdString();
    // The walk must not count the missing rest as a failure of its own, or every screen with an
    // endless animation would fail whatever its layout.
    EXPECT_FALSE(failures.contains(u"did not come to rest")) << failures.toStdString();
}

// The picker offers every case except the system choice. The count is tied to allCases instead of
// a fixed number, so a language added there but left out of pickerLanguages fails here.
TEST(LayoutCheck, PickerLanguagesAreTheTwelveChoices)
{
    const QList<AppLanguage> languages = pickerLanguages();
    EXPECT_FALSE(languages.contains(AppLanguage::system));
    EXPECT_TRUE(languages.contains(AppLanguage::french));
    EXPECT_TRUE(languages.contains(AppLanguage::arabic));
    EXPECT_EQ(languages.size() + 1, int(AppLanguage::allCases().size()));
}

} // namespace
