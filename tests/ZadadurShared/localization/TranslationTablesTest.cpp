// Every shipped translation must keep its source text's placeholders, and every table must be in the
// one context the lookup reads.
#include "localization/AppLanguage.h"
#include "localization/TextFormat.h"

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

// Every text a view looks up by a literal key has its English translation.
TEST(TranslationTables, EveryLiteralKeyOfTheViewsHasAnEnglishTranslation)
{
    QSet<QString> translated;
    QDirIterator tables(APP_TRANSLATIONS_SOURCE_DIR "/Base", {"*.ts"}, QDir::Files);
    while (tables.hasNext()) {
        QFile file(tables.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"translation" && isTranslated(readTranslation(xml)))
                translated.insert(source);
        }
    }
    const QRegularExpression literalKey(QStringLiteral(R"re(L10n\.tr\("((?:[^"\\]|\\.)*)"\))re"));
    QDirIterator views(APP_TRANSLATIONS_SOURCE_DIR "/..", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    int keys = 0;
    while (views.hasNext()) {
        const QString path = views.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : literalKey.globalMatch(text)) {
            ++keys;
            EXPECT_TRUE(translated.contains(match.captured(1)))
                << path.toStdString() << ": " << match.captured(1).toStdString();
        }
    }
    EXPECT_GT(keys, 0) << "the views were not found";
}

// Source text -> translation of one table; an empty or unfinished translation counts as none.
QHash<QString, QString> translationsIn(const QString &path)
{
    QHash<QString, QString> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QStringList forms = readTranslation(xml);
            if (!unfinished && isTranslated(forms))
                found.insert(source, forms.join(u'|'));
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

} // namespace
