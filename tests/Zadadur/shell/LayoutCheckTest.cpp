// The layout check on small fixtures: each fault it looks for is found, and layouts that fit (wrapped at
// word boundaries, scrolled, covered on purpose, elided where asked) pass.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include <gtest/gtest.h>

namespace {

QStringList faultKinds(const QByteArray &body, const LayoutCheckOptions &options = {})
{
    QmlTestHarness harness;
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nItem {\n" + body + "\n}\n";
    EXPECT_NE(harness.loadInline(qml, {}, {400, 300}), nullptr);
    EXPECT_TRUE(harness.waitForRendered());
    QStringList kinds;
    for (const LayoutFault &fault : findLayoutFaults(harness.window(), options))
        kinds << fault.kind + u':' + fault.text + u' ' + fault.detail;
    return kinds;
}

TEST(LayoutCheck, FindsEachKindOfFault)
{
    struct Case {
        const char *name;
        QByteArray qml;
        QString kind;
        QString word; // in the fault's text or detail
    };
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList kinds = faultKinds(c.qml);
        const bool found = std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) {
            return k.startsWith(c.kind + u':') && k.contains(c.word);
        });
        EXPECT_TRUE(found) << kinds.join(u'\n').toStdString();
    }
}

TEST(LayoutCheck, PassesLayoutsThatFit)
{
    struct Case {
        const char *name;
        QByteArray qml;
        LayoutCheckOptions options;
    };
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList kinds = faultKinds(c.qml, c.options);
        EXPECT_TRUE(kinds.isEmpty()) << kinds.join(u'\n').toStdString();
    }
}

TEST(LayoutCheck, PickerLanguagesAreTheTwelveChoices)
{
    const QList<AppLanguage> languages = pickerLanguages();
    EXPECT_FALSE(languages.contains(AppLanguage::system));
    EXPECT_TRUE(languages.contains(AppLanguage::french));
    EXPECT_TRUE(languages.contains(AppLanguage::arabic));
    EXPECT_EQ(languages.size() + 1, int(AppLanguage::allCases().size()));
}

} // namespace
