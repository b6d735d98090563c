// FittedText, the one way texts of fixed width fit every language: it keeps its size when the text
// fits, shrinks a longer one down to its floor and then wraps it at word boundaries, never elides, takes
// its measure from the text as laid out in every script, reads a designed size in points as well as in
// pixels, and draws the texts of one FitGroup at one size, those it lists without showing them included.
#include "LayoutCheck.h"
#include "QmlTestHarness.h"

#include <QFontInfo>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

QByteArray quoted(const char *text)
{
    return '"' + QByteArray(text).replace("\n", "\\n") + '"';
}

int pixelSizeOf(const QObject *text)
{
    return text->property("font").value<QFont>().pixelSize();
}

// A text of fixed width keeps its size when it fits, shrinks a long translation down to its floor, then
// wraps it at word boundaries; the check then finds nothing.
TEST(FittedText, ShrinksThenWrapsAtWordBoundaries)
{
    struct Case {
        const char *text;
        bool shrinks;
        bool wraps;
    };
    const Case cases[] = {
        {"Séance", false, false},
        {"Durée de séance", true, false},
        {"Durée de la séance de surveillance aujourd'hui", true, true},
        {"Sitzung\nDauer der heutigen Sitzung zur Überwachung", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QmlTestHarness harness;
        QByteArray qml = R"(import QtQuick
            import Zadadur
            Item {
                property alias fitted: fitted
                Rectangle {
                    color: "white"; width: 130; height: 200
                    FittedText { id: fitted; width: 130; designFont: Qt.font({ pixelSize: 20 }); text: root_text }
                }
            })";
        qml.replace("root_text", quoted(c.text));
        QObject *root = harness.loadInline(qml, {}, {400, 300});
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(harness.waitForRendered());
        auto *fitted = root->property("fitted").value<QObject *>();
        ASSERT_NE(fitted, nullptr);
        const int pixelSize = pixelSizeOf(fitted);
        EXPECT_GE(pixelSize, 14);
        EXPECT_EQ(pixelSize < 20, c.shrinks) << pixelSize;
        const int explicitLines = int(QByteArray(c.text).count('\n')) + 1;
        EXPECT_EQ(fitted->property("lineCount").toInt() > explicitLines, c.wraps);
        const QList<LayoutFault> faults = findLayoutFaults(harness.window());
        EXPECT_TRUE(faults.isEmpty()) << faults.first().kind.toStdString() << ": " << faults.first().detail.toStdString();
    }
}

// With `fitLines`, a text shrinks only until it wraps into that many lines, and not when it fits them at
// its designed size; one too long for them at its floor takes more lines rather than being cut.
TEST(FittedText, FitsTheGivenNumberOfLines)
{
    struct Case {
        const char *text;
        bool shrinks;
        int lines; // at most
    };
    const Case cases[] = {
        {"Durée de la séance", false, 2},
        {"Durée de la séance de surveillance", true, 2},
        {"Durée de la séance de surveillance de la posture de la nuque en temps réel", true, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QmlTestHarness harness;
        QByteArray qml = R"(import QtQuick
            import Zadadur
            FittedText { width: 130; fitLines: 2; designFont: Qt.font({ pixelSize: 20 }); text: root_text })";
        qml.replace("root_text", quoted(c.text));
        QObject *fitted = harness.loadInline(qml, {}, {130, 300});
        ASSERT_NE(fitted, nullptr);
        ASSERT_TRUE(harness.waitForRendered());
        const int pixelSize = pixelSizeOf(fitted);
        EXPECT_GE(pixelSize, 14);
        EXPECT_EQ(pixelSize < 20, c.shrinks) << pixelSize;
        EXPECT_LE(fitted->property("lineCount").toInt(), c.lines);
        EXPECT_FALSE(fitted->property("truncated").toBool());
        const QList<LayoutFault> faults = findLayoutFaults(harness.window());
        EXPECT_TRUE(faults.isEmpty()) << faults.first().kind.toStdString() << ": " << faults.first().detail.toStdString();
    }
}

// A text given exactly its measured width (`widestLine`) stays on one line at its designed size in every
// script, those whose letters join (Devanagari, Arabic) included; so does one given `floorWidth` at its
// smallest size, word by word.
TEST(FittedText, ItsMeasureHoldsInEveryScript)
{
    const char *texts[] = {"लाइव मुद्रा", "कैमरा सूची ताज़ा करें", "الوضعية المباشرة", "リアルタイム姿勢",
                           "Мониторинг здоровья", "Gesundheits-Überwachung", "实时姿态"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        QmlTestHarness harness;
        QByteArray qml = R"(import QtQuick
            import Zadadur
            Item {
                property alias measured: measured
                property alias narrowest: narrowest
                FittedText { id: measured; width: Math.ceil(widestLine) + 1; designFont: Qt.font({ pixelSize: 17 })
                             text: root_text }
                FittedText { id: narrowest; y: 40; width: floorWidth; designFont: Qt.font({ pixelSize: 17 })
                             text: root_text }
            })";
        qml.replace("root_text", quoted(text));
        QObject *root = harness.loadInline(qml, {}, {400, 300});
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(harness.waitForRendered());
        auto *measured = root->property("measured").value<QQuickItem *>();
        EXPECT_EQ(pixelSizeOf(measured), 17);
        EXPECT_EQ(measured->property("lineCount").toInt(), 1);
        EXPECT_LE(measured->property("contentWidth").toReal(), measured->width());
        auto *narrowest = root->property("narrowest").value<QQuickItem *>();
        EXPECT_EQ(pixelSizeOf(narrowest), 11);
        EXPECT_LE(narrowest->property("contentWidth").toReal(), narrowest->width());
    }
}

// A designed size in points is that size, drawn in the pixels it takes, not one pixel.
TEST(FittedText, ReadsADesignedSizeInPoints)
{
    QmlTestHarness harness;
    QObject *fitted = harness.loadInline(R"(import QtQuick
        import Zadadur
        FittedText { width: 400; designFont: Qt.font({ pointSize: 15 }); text: "Séance" })",
                                         {}, {400, 100});
    ASSERT_NE(fitted, nullptr);
    QFont points;
    points.setPointSize(15);
    EXPECT_EQ(pixelSizeOf(fitted), QFontInfo(points).pixelSize());
    EXPECT_GT(pixelSizeOf(fitted), 15);
}

// The texts of one group are drawn at the size the longest of those shown needs; a hidden one does not
// count, and a text outside the group keeps its own size.
TEST(FittedText, TextsOfOneGroupShareTheirSize)
{
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(import QtQuick
        import Zadadur
        Column {
            property alias longRow: longRow
            property alias hiddenRow: hiddenRow
            property alias showsHidden: hiddenRow.visible
            FitGroup { id: rows }
            Repeater {
                model: ["Séance", "Durée de séance", "Durée"]
                FittedText { objectName: "row"; width: 130; designFont: Qt.font({ pixelSize: 20 })
                             fitGroup: rows; text: modelData }
            }
            FittedText { id: longRow; width: 130; designFont: Qt.font({ pixelSize: 20 }); text: "Durée de séance" }
            FittedText { id: hiddenRow; visible: false; width: 130; designFont: Qt.font({ pixelSize: 20 })
                         fitGroup: rows; text: "Durée de la séance" }
            FittedText { objectName: "alone"; width: 130; designFont: Qt.font({ pixelSize: 20 }); text: "Durée" }
        })",
                                       {}, {400, 300});
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.waitForRendered());
    const int longest = pixelSizeOf(root->property("longRow").value<QObject *>());
    ASSERT_LT(longest, 20);
    const QList<QQuickItem *> rows = harness.visibleItems(QStringLiteral("row"));
    ASSERT_EQ(rows.size(), 3);
    for (QQuickItem *row : rows)
        EXPECT_EQ(pixelSizeOf(row), longest) << row->property("text").toString().toStdString();
    EXPECT_EQ(pixelSizeOf(harness.find(QStringLiteral("alone"))), 20);

    root->setProperty("showsHidden", true);
    const int hidden = pixelSizeOf(root->property("hiddenRow").value<QObject *>());
    ASSERT_LT(hidden, longest);
    for (QQuickItem *row : rows)
        EXPECT_EQ(pixelSizeOf(row), hidden) << row->property("text").toString().toStdString();
}

// A group's texts that no member shows (the rows a list has not made) set the size too; a member whose
// width follows its text is measured in the group's room, the width it may grow to, not in its own.
TEST(FittedText, AGroupFitsTheTextsItListsInItsRoom)
{
    QmlTestHarness harness;
    QObject *root = harness.loadInline(R"(import QtQuick
        import Zadadur
        Column {
            FittedText { objectName: "longest"; width: 130; designFont: Qt.font({ pixelSize: 20 })
                         text: "Durée de séance" }
            FittedText { objectName: "listed"; width: 130; designFont: Qt.font({ pixelSize: 20 }); text: "Séance"
                         fitGroup: FitGroup { texts: ["Séance", "Durée de séance"] } }
            FittedText { objectName: "narrow"; width: Math.min(Math.ceil(widestLine) + 1, 130)
                         designFont: Qt.font({ pixelSize: 20 }); text: "Séance"
                         fitGroup: FitGroup { texts: ["Durée de séance"]; room: 130 } }
        })",
                                       {}, {400, 300});
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(harness.waitForRendered());
    const int longest = pixelSizeOf(harness.find(QStringLiteral("longest")));
    ASSERT_LT(longest, 20);
    EXPECT_EQ(pixelSizeOf(harness.find(QStringLiteral("listed"))), longest);
    EXPECT_EQ(pixelSizeOf(harness.find(QStringLiteral("narrow"))), longest);
}

} // namespace
