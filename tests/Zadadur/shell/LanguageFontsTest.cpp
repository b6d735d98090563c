// Every script the interface shows has an installed font: each character of every shipped table (keys
// and translations) and of the language picker's own names is covered by one font of its writing
// system, so no text is drawn as missing-glyph boxes.
#include "localization/AppLanguage.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Maps a script to the writing system whose font families are searched for it. Hiragana and
// Katakana share Japanese, so one font must cover both. Every Han character counts as Simplified
// Chinese, so the kanji of a Japanese text are looked up in the Chinese families.
std::optional<QFontDatabase::WritingSystem> writingSystemOf(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin: return QFontDatabase::Latin;
    case QChar::Script_Cyrillic: return QFontDatabase::Cyrillic;
    case QChar::Script_Han: return QFontDatabase::SimplifiedChinese;
    case QChar::Script_Hiragana: case QChar::Script_Katakana: return QFontDatabase::Japanese;
    case QChar::Script_Hangul: return QFontDatabase::Korean;
    case QChar::Script_Devanagari: return QFontDatabase::Devanagari;
    case QChar::Script_Arabic: return QFontDatabase::Arabic;
    default: return std::nullopt; // digits, punctuation, symbols: every text font has them
    }
}

// Joins the picker's names and the text of every source and translation element into one string.
// Repeats do no harm, since the caller puts the characters into sets.
QString shownTexts()
{
    QString texts;
    for (AppLanguage language : AppLanguage::allCases())
        texts += language.displayName();
    QDirIterator tables(APP_TRANSLATIONS_SOURCE_DIR, {"*.ts"}, QDir::Files, QDirIterator::Subdirectories);
    while (tables.hasNext()) {
        QFile file(tables.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.name() == u"source" || xml.name() == u"translation"))
                texts += xml.readElementText();
        }
    }
    return texts;
}

TEST(LanguageFonts, EveryScriptOfTheTablesAndThePickerHasAnInstalledFont)
{
    QHash<int, QSet<char32_t>> byWritingSystem;
    // Code points rather than QChars, so a character beyond the 16-bit range is looked up whole
    // and not as two surrogates.
    for (char32_t c : shownTexts().toUcs4()) {
        if (auto system = writingSystemOf(QChar::script(c)))
            byWritingSystem[*system].insert(c);
    }
    // The scripts the picker names its languages in are all there.
    for (auto system : {QFontDatabase::Latin, QFontDatabase::Cyrillic, QFontDatabase::SimplifiedChinese,
                        QFontDatabase::Korean, QFontDatabase::Devanagari, QFontDatabase::Arabic})
        EXPECT_TRUE(byWritingSystem.contains(system)) << QFontDatabase::writingSystemName(system).toStdString();

    for (auto it = byWritingSystem.cbegin(); it != byWritingSystem.cend(); ++it) {
        const auto system = QFontDatabase::WritingSystem(it.key());
        const QString name = QFontDatabase::writingSystemName(system);
        const QStringList families = QFontDatabase::families(system);
        ASSERT_FALSE(families.isEmpty()) << "no font installed for " << name.toStdString();
        QString bestFamily;
        // Starts with all characters missing, so a family that covers none of them is not named as
        // the closest, and the failure lists the whole set when no family helps.
        QList<char32_t> fewestMissing = it.value().values();
        for (const QString &family : families) {
            // A QRawFont stands for one physical font, so a gap is not hidden by the fallback
            // fonts that QFont would draw from.
            const QRawFont font = QRawFont::fromFont(QFont(family, 20), system);
            QList<char32_t> missing;
            for (char32_t c : it.value()) {
                if (!font.supportsCharacter(c))
                    missing.append(c);
            }
            // Only a strictly smaller gap replaces the best family. With gaps of 5, 2 and 2
            // characters the second family stays the closest, and a gap of 0 ends the search.
            if (missing.size() < fewestMissing.size()) {
                fewestMissing = missing;
                bestFamily = family;
            }
            if (missing.isEmpty())
                break;
        }
        std::string missingText;
        for (char32_t c : fewestMissing)
            missingText += QString::fromUcs4(&c, 1).toStdString();
        EXPECT_TRUE(fewestMissing.isEmpty()) << name.toStdString() << ": no one font covers \"" << missingText
                                             << "\" (closest: " << bestFamily.toStdString() << ")";
    }
}

} // namespace
