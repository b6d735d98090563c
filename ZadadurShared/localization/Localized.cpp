#include "localization/Localized.h"

#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTranslator>
#include <algorithm>
#include <limits>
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

struct PreferredTables {
    // Empty when none of our tables fits, which shows the source texts.
    QString folder;
    QLocale locale;
};

// The table folder the desktop (or the stored "AppleLanguages") prefers, as the platform's own
// bundle lookup would choose it, with the locale of the language it was chosen for.
PreferredTables preferredTables()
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
        if (const QString path = existingFolder(folder); !path.isEmpty()) {
            // The desktop's own locale keeps its regional formats when it is of that language.
            const QLocale system = QLocale::system();
            return {path, system.language() == locale.language() ? system : locale};
        }
    }
    // The source texts are simplified Chinese.
    return {{}, QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)};
}

QString preferredFolder()
{
    return preferredTables().folder;
}

std::optional<QString> translationIn(const Catalog &catalog, const QString &key, std::optional<qint64> count,
                                     const QString &disambiguation = {})
{
    const QByteArray source = key.toUtf8();
    const QByteArray comment = disambiguation.toUtf8();
    const int n = count ? int(std::clamp<qint64>(*count, 0, std::numeric_limits<int>::max())) : -1;
    const auto translate = [&](const QTranslator &translator, const char *meaning) {
        QString text = translator.translate(kContext, source.constData(), meaning, n);
        // A message without plural forms has one translation, which serves every count.
        if (text.isEmpty() && count)
            text = translator.translate(kContext, source.constData(), meaning);
        return text;
    };
    std::optional<QString> plainMeaning;
    for (const auto &translator : catalog) {
        if (disambiguation.isEmpty()) {
            if (QString text = translate(*translator, nullptr); !text.isEmpty())
                return text;
            continue;
        }
        // QTranslator answers a disambiguation it lacks with the plain entry: a later table may hold the
        // entry itself, which then wins.
        const QString text = translate(*translator, comment.constData());
        if (text.isEmpty())
            continue;
        if (text != translate(*translator, nullptr))
            return text;
        if (!plainMeaning)
            plainMeaning = text;
    }
    return plainMeaning;
}

// What the lookups need of the stored language: the language and the tables it resolves to (none when
// no table fits).
struct StoredLookup
{
    AppLanguage language;
    QLocale locale; // the language's, kept: the system language's asks the settings again
    std::shared_ptr<const Catalog> catalog;
};

// Read once, then again only when the settings' revision moves or the resources folder is pointed
// elsewhere (tests do that through the environment; reading it touches no file).
StoredLookup storedLookup()
{
    struct Kept
    {
        bool read = false;
        quint64 revision = 0;
        QByteArray resourcesOverride;
        StoredLookup lookup;
    };
    static QMutex mutex;
    static Kept kept;
    const quint64 revision = standardSettingsRevision();
    const QByteArray resourcesOverride = qgetenv("ZADADUR_RESOURCES_DIR");
    QMutexLocker lock(&mutex);
    if (!kept.read || kept.revision != revision || kept.resourcesOverride != resourcesOverride) {
        const AppLanguage language = AppLanguage::stored(*openStandardSettings());
        const LanguageBundle bundle = LanguageBundle::forLanguage(language);
        const QString folder = bundle.isMain() ? preferredFolder() : bundle.folderPath();
        kept = {true, revision, resourcesOverride,
                {language, language.locale(), folder.isEmpty() ? nullptr : catalogFor(folder)}};
    }
    return kept.lookup;
}

QString lookUp(const StoredLookup &lookup, const QString &key, const QString &disambiguation = {})
{
    return lookup.catalog ? translationIn(*lookup.catalog, key, std::nullopt, disambiguation).value_or(key) : key;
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

std::optional<QString> LanguageBundle::translation(const QString &key, std::optional<qint64> count) const
{
    const QString folder = isMain() ? preferredFolder() : m_folderPath;
    if (folder.isEmpty())
        return std::nullopt;
    return translationIn(*catalogFor(folder), key, count);
}

QLocale storedLanguageLocale()
{
    return storedLookup().locale;
}

QLocale mainLookupLocale()
{
    return preferredTables().locale;
}

QString localized(const QString &key)
{
    return lookUp(storedLookup(), key);
}

QString localized(const QString &key, const QString &disambiguation)
{
    return lookUp(storedLookup(), key, disambiguation);
}

namespace {

QString formatLookedUp(const QString &key, std::optional<qint64> count, const QList<FormatArgument> &arguments)
{
    const StoredLookup lookup = storedLookup();
    QString format = lookup.catalog ? translationIn(*lookup.catalog, key, count).value_or(key) : key;
    if (format != key && !placeholdersMatch(key, format))
        format = key;
    return formatText(format, arguments, lookup.locale);
}

} // namespace

QString localizedFormatList(const QString &key, const QList<FormatArgument> &arguments)
{
    return formatLookedUp(key, std::nullopt, arguments);
}

QString localizedNumber(double value, int decimals)
{
    return formatText(QStringLiteral("%.%1f").arg(std::clamp(decimals, 0, 20)), {FormatArgument(value)},
                      storedLookup().locale);
}

QString localizedCount(const QString &key, qint64 count)
{
    return formatLookedUp(key, count, {FormatArgument(count)});
}
