// Every shipped translation must keep its source text's placeholders, and every table must be in the
// one context the lookup reads.
#include "localization/TextFormat.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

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
                const QString translation = xml.readElementText();
                EXPECT_EQ(context, "Zadadur") << path.toStdString();
                // A key that is no format text (a plain "(<10%)") is only ever looked up, never formatted.
                if (!translation.isEmpty() && source.contains(u'%') && placeholderSignature(source)) {
                    EXPECT_TRUE(placeholdersMatch(source, translation))
                        << path.toStdString() << ": " << source.toStdString() << " -> " << translation.toStdString();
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
            else if (xml.isStartElement() && xml.name() == u"translation" && !xml.readElementText().isEmpty())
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

} // namespace
