#include "localization/Localized.h"

#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTranslator>
#include <memory>

namespace {

// Every .ts table is written in this one context.
constexpr const char *kContext = "Zadadur";

using Catalog = std::vector<std::shared_ptr<QTranslator>>;

// Loaded tables are kept per folder for the life of the process: a language switch then costs nothing.
std::shared_ptr<const Catalog> catalogFor(const QString &folderPath)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const Catalog>> cache;
    QMutexLocker lock(&mutex);
    if (auto found = cache.value(folderPath))
        return found;
    auto catalog = std::make_shared<Catalog>();
    const QDir dir(folderPath);
    for (const QString &name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(dir.absoluteFilePath(name)))
            catalog->push_back(std::move(translator));
    }
    cache.insert(folderPath, catalog);
    return catalog;
}

QString translationsRoot()
{
    return ResourceLocator::resourcePath(QStringLiteral("translations"));
}

QString existingFolder(const QString &folderName)
{
    if (folderName.isEmpty())
        return {};
    const QFileInfo info(QDir(translationsRoot()).absoluteFilePath(folderName));
    return info.isDir() ? info.absoluteFilePath() : QString();
}

// The table folder the desktop (or the stored "AppleLanguages") prefers, as the platform's own
// bundle lookup would choose it; empty when none of our tables fits, which shows the source texts.
QString preferredFolder()
{
    QStringList preferred = openStandardSettings()->value(QStringLiteral("AppleLanguages")).toStringList();
    preferred += QLocale::system().uiLanguages();
    for (QString tag : preferred) {
        tag.replace(u'_', u'-');
        const QLocale locale(tag);
        QString folder;
        if (locale.language() == QLocale::English)
            folder = QStringLiteral("Base");
        else if (locale.language() == QLocale::Chinese)
            folder = (locale.script() == QLocale::TraditionalHanScript || tag.contains(QLatin1String("Hant")))
                         ? QStringLiteral("zh-Hant")
                         : QStringLiteral("zh-Hans");
        else if (auto language = AppLanguage::fromRawValue(tag.section(u'-', 0, 0)))
            folder = language->resourceFolderName();
        if (const QString path = existingFolder(folder); !path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

LanguageBundle LanguageBundle::forLanguage(AppLanguage language)
{
    LanguageBundle bundle;
    bundle.m_folderPath = existingFolder(language.resourceFolderName());
    return bundle;
}

LanguageBundle LanguageBundle::main()
{
    return LanguageBundle();
}

std::optional<QString> LanguageBundle::translation(const QString &key) const
{
    const QString folder = isMain() ? preferredFolder() : m_folderPath;
    if (folder.isEmpty())
        return std::nullopt;
    const QByteArray source = key.toUtf8();
    for (const auto &translator : *catalogFor(folder)) {
        const QString text = translator->translate(kContext, source.constData());
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

QString localized(const QString &key)
{
    const AppLanguage language = AppLanguage::stored(*openStandardSettings());
    return LanguageBundle::forLanguage(language).localizedString(key);
}

QString localizedFormatList(const QString &key, const QList<FormatArgument> &arguments)
{
    const AppLanguage language = AppLanguage::stored(*openStandardSettings());
    QString format = LanguageBundle::forLanguage(language).localizedString(key);
    if (format != key && !placeholdersMatch(key, format))
        format = key;
    return formatText(format, arguments, language.locale());
}
