// Every shipped translation must keep its source text's placeholders, and every table must be in the
// one context the lookup reads.
#include "localization/AppLanguage.h"
#include "localization/Localized.h"
#include "localization/TextFormat.h"
#include "StoredLanguage.h"
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The text of the <translation> the reader stands on: its one text, or its plural forms.
QStringList readTranslation(QXmlStreamReader &xml)
{
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == u"translation")
            break;
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

// A translation counts when it has text in every form.
bool isTranslated(const QStringList &forms)
{
    return std::none_of(forms.cbegin(), forms.cend(), [](const QString &form) { return form.isEmpty(); });
}

TEST(TranslationTables, KeepTheSourcePlaceholdersAndTheLookupContext)
{
    QDirIterator it(APP_TRANSLATIONS_SOURCE_DIR, {"*.ts"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation") {
                EXPECT_EQ(context, "Zadadur") << path.toStdString();
                // A key that is no format text (a plain "(<10%)") is only ever looked up, never formatted.
                for (const QString &translation : readTranslation(xml)) {
                    if (!translation.isEmpty() && source.contains(u'%') && placeholderSignature(source)) {
                        EXPECT_TRUE(placeholdersMatch(source, translation)) << path.toStdString() << ": "
                            << source.toStdString() << " -> " << translation.toStdString();
                    }
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    }
    EXPECT_GT(files, 0);
}

// A message's key: its source text and, for a source text that means two things, its disambiguation.
QString messageKey(const QString &source, const QString &disambiguation)
{
    return disambiguation.isEmpty() ? source : source + QStringLiteral(" (") + disambiguation + u')';
}

// Every text a view looks up by a literal key has its English translation.
TEST(TranslationTables, EveryLiteralKeyOfTheViewsHasAnEnglishTranslation)
{
    QSet<QString> translated;
    QDirIterator tables(APP_TRANSLATIONS_SOURCE_DIR "/Base", {"*.ts"}, QDir::Files);
    while (tables.hasNext()) {
        QFile file(tables.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source, disambiguation;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"source") {
                source = xml.readElementText();
                disambiguation.clear();
            } else if (xml.isStartElement() && xml.name() == u"comment") {
                disambiguation = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == u"translation" && isTranslated(readTranslation(xml))) {
                translated.insert(messageKey(source, disambiguation));
            }
        }
    }
    const QRegularExpression literalKey(
        QStringLiteral(R"re(L10n\.tr\("((?:[^"\\]|\\.)*)"(?:,\s*"((?:[^"\\]|\\.)*)")?\))re"));
    QDirIterator views(APP_TRANSLATIONS_SOURCE_DIR "/..", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    int keys = 0;
    while (views.hasNext()) {
        const QString path = views.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : literalKey.globalMatch(text)) {
            ++keys;
            const QString key = messageKey(match.captured(1), match.captured(2));
            EXPECT_TRUE(translated.contains(key)) << path.toStdString() << ": " << key.toStdString();
        }
    }
    EXPECT_GT(keys, 0) << "the views were not found";
}

// Message key -> translation of one table; an empty or unfinished translation counts as none.
QHash<QString, QString> translationsIn(const QString &path)
{
    QHash<QString, QString> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source, disambiguation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
            disambiguation.clear();
        } else if (xml.name() == u"comment") {
            disambiguation = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QStringList forms = readTranslation(xml);
            if (!unfinished && isTranslated(forms))
                found.insert(messageKey(source, disambiguation), forms.join(u'|'));
        }
    }
    return found;
}

// Every key of every shipped area has a translation in each language the picker offers (simplified
// Chinese is the source text itself), in the table of the same area.
TEST(TranslationTables, EveryKeyIsTranslatedInEveryLanguage)
{
    const QDir root(APP_TRANSLATIONS_SOURCE_DIR);
    QStringList areas = root.entryList({"*.ts"}, QDir::Files, QDir::Name);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        areas += QDir(root.filePath(folder)).entryList({"*.ts"}, QDir::Files);
    areas.removeDuplicates();
    ASSERT_FALSE(areas.isEmpty());

    for (AppLanguage language : AppLanguage::allCases()) {
        if (language == AppLanguage::system || language == AppLanguage::simplifiedChinese)
            continue;
        const QString folder = language.resourceFolderName();
        for (const QString &area : std::as_const(areas)) {
            // The keys of an area are those of every table of that area, whichever language added them.
            QSet<QString> keys;
            for (const QString &other : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const auto table = translationsIn(root.filePath(other + "/" + area));
                for (auto it = table.cbegin(); it != table.cend(); ++it)
                    keys.insert(it.key());
            }
            const auto translated = translationsIn(root.filePath(folder + "/" + area));
            QStringList missing;
            for (const QString &key : std::as_const(keys)) {
                if (!translated.contains(key))
                    missing << key;
            }
            missing.sort();
            EXPECT_TRUE(missing.isEmpty()) << folder.toStdString() << "/" << area.toStdString() << " lacks: "
                                           << missing.join(" | ").toStdString();
        }
    }
}

// lrelease keeps a message's disambiguation only where its table also holds the plain source text: a
// disambiguated entry alone compiles as the plain key and answers for the other meaning.
TEST(TranslationTables, KeepADisambiguatedEntryBesideItsPlainSourceText)
{
    QDirIterator it(APP_TRANSLATIONS_SOURCE_DIR, {"*.ts"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const auto table = translationsIn(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"comment")
                EXPECT_TRUE(table.contains(source)) << path.toStdString() << ": " << source.toStdString() << " ("
                                                    << xml.readElementText().toStdString() << ")";
        }
    }
}

// The lookup reads a language's tables in the order of their names and takes the first entry it finds:
// one key translated differently in two areas shows the first area's words in both. A source text that
// means two things needs a disambiguation for the second meaning instead.
TEST(TranslationTables, GiveAKeyOneTranslationInEveryAreaOfALanguage)
{
    const QDir root(APP_TRANSLATIONS_SOURCE_DIR);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir tables(root.filePath(folder));
        QHash<QString, std::pair<QString, QString>> first; // key -> (area, translation)
        for (const QString &area : tables.entryList({"*.ts"}, QDir::Files, QDir::Name)) {
            const auto table = translationsIn(tables.filePath(area));
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                const auto seen = first.constFind(it.key());
                if (seen == first.cend())
                    first.insert(it.key(), {area, it.value()});
                else
                    EXPECT_EQ(it.value(), seen->second) << folder.toStdString() << ": " << it.key().toStdString()
                                                        << " in " << area.toStdString() << " and "
                                                        << seen->first.toStdString();
            }
        }
    }
}

// The source texts that mean two things on different screens, each meaning in its own words: the plain
// key, then its disambiguated entry, through the lookup on the shipped tables.
struct MeaningCase
{
    const char *language;
    const char *key;
    const char *disambiguation;
    const char *expected;
};

TEST(TranslationTables, EachMeaningOfASharedSourceTextHasItsOwnWords)
{
    const MeaningCase cases[] = {
        {"de", "跟随系统", "", "Systemsprache"},            // the language picker
        {"de", "跟随系统", "appearance", "Wie im System"},  // the theme
        {"de", "缩放", "", "Zoomen"},                        // the window menu
        {"de", "缩放", "scaling switch", "Größe"},           // the follow-along preview
        {"de", "抬头", "", "Kopf oben"},                     // a head posture
        {"de", "抬头", "instruction", "Nach oben schauen"},  // a tutorial step
        {"es", "完成", "", "Listo"},                         // the import's button
        {"es", "完成", "step completed", "Hecho"},           // a tutorial step's badge
        {"fr", "左转", "", "Tourner à gauche"},              // the Starship head
        {"fr", "左转", "ski turn", "Virage à gauche"},       // the skier
        {"fr", "右转", "ski turn", "Virage à droite"},
    };
    qputenv("ZADADUR_RESOURCES_DIR", APP_RESOURCES_DIR);
    TestEnvironment::clearSettings();
    for (const MeaningCase &c : cases) {
        storeLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(localized(QString::fromUtf8(c.key), QString::fromUtf8(c.disambiguation)), QString::fromUtf8(c.expected))
            << c.language << " " << c.key << " (" << c.disambiguation << ")";
    }
    qunsetenv("ZADADUR_RESOURCES_DIR");
}

} // namespace
