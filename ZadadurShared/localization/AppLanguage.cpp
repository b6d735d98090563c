/*
 * Turns a language choice into its identifier, shown name, locale and string-table folder, and a
 * stored identifier back into a choice. One constant table serves both directions: a choice
 * indexes it, while an identifier is searched for row by row. The system choice has no name of its
 * own, so the methods that need more than its identifier handle it apart.
 */
#include "localization/AppLanguage.h"

#include "localization/Localized.h"

#include <QSettings>

namespace {
struct LanguageRow {
    AppLanguage::Value value;
    const char *identifier;
    const char16_t *ownName;
};

// Row order must match the enum, because languageRow uses the enum value as an index: german is 6,
// so row 6 must be "de".
constexpr LanguageRow kLanguages[] = {
    {AppLanguage::system, "system", nullptr},
    {AppLanguage::english, "en", u"English"},
    {AppLanguage::simplifiedChinese, "zh-Hans", u"简体中文"},
    {AppLanguage::traditionalChinese, "zh-Hant", u"繁體中文"},
    {AppLanguage::spanish, "es", u"Español"},
    {AppLanguage::french, "fr", u"Français"},
    {AppLanguage::german, "de", u"Deutsch"},
    {AppLanguage::russian, "ru", u"Русский"},
    {AppLanguage::portuguese, "pt", u"Português"},
    {AppLanguage::japanese, "ja", u"日本語"},
    {AppLanguage::korean, "ko", u"한국어"},
    {AppLanguage::hindi, "hi", u"हिन्दी"},
    {AppLanguage::arabic, "ar", u"العربية"},
};

const LanguageRow &languageRow(AppLanguage::Value value)
{
    return kLanguages[static_cast<int>(value)];
}
} // namespace

const std::array<AppLanguage, 13> &AppLanguage::allCases()
{
    // Built once, on the first call. The array must not be longer than the table, or the loop
    // reads past its end.
    static const std::array<AppLanguage, 13> cases = [] {
        std::array<AppLanguage, 13> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = kLanguages[i].value;
        return all;
    }();
    return cases;
}

std::optional<AppLanguage> AppLanguage::fromRawValue(const QString &rawValue)
{
    for (const LanguageRow &row : kLanguages) {
        if (rawValue == QLatin1String(row.identifier))
            return AppLanguage(row.value);
    }
    return std::nullopt;
}

AppLanguage AppLanguage::stored(const QSettings &defaults)
{
    const QVariant value = defaults.value(QStringLiteral("Zadadur.language"));
    // A value of another type, such as a list, is not converted to text; it counts as system.
    if (value.typeId() != QMetaType::QString)
        return system;
    return fromRawValue(value.toString()).value_or(system);
}

QString AppLanguage::rawValue() const
{
    return QLatin1String(languageRow(m_value).identifier);
}

QString AppLanguage::displayName() const
{
    // This row's ownName is null, so system must return before the table's name is read.
    if (m_value == system)
        return localized(QStringLiteral("跟随系统"));
    return QString::fromUtf16(languageRow(m_value).ownName);
}

QLocale AppLanguage::locale() const
{
    if (m_value == system)
        return mainLookupLocale();
    return QLocale(rawValue());
}

QString AppLanguage::resourceFolderName() const
{
    switch (m_value) {
    case system:
        return {};
    case english:
        return QStringLiteral("Base");
    default:
        return rawValue();
    }
}
