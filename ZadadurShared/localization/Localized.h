#pragma once
// The one text lookup of both deliverables. Keys are the Chinese source texts; a key the chosen
// language's table lacks comes back unchanged. The stored language is read at the first lookup and kept
// (lookups run per frame and per list row, and reading the settings file is slow); storing a language
// through LocalizationManager, or any write that calls standardSettingsChanged(), makes the very next
// lookup read it again. Safe from any thread.
#include "localization/AppLanguage.h"
#include "localization/TextFormat.h"

#include <QString>

QString localized(const QString &key);

// A source text that means two things on different screens: the tables give each further meaning its
// own entry with a disambiguation (a .ts <comment>, as for QTranslator), and the plain key keeps the
// first. Where no table of the language has the disambiguated entry, the plain key's translation shows.
QString localized(const QString &key, const QString &disambiguation);

// Looks the format text up like localized(), then formats the arguments with the stored language's
// locale. A translation whose placeholders differ from the key's in kind or number is not used.
QString localizedFormatList(const QString &key, const QList<FormatArgument> &arguments);

// A counted text ("%d次"): the form the table gives for `count` by the language's plural rules (the
// message's numerus forms; a plain message serves every count), formatted with `count` as its argument.
QString localizedCount(const QString &key, qint64 count);

template<typename... Args>
QString localizedFormat(const QString &key, const Args &...arguments)
{
    return localizedFormatList(key, QList<FormatArgument>{FormatArgument(arguments)...});
}

// A figure shown on its own (a status bar's value, an end screen's result), written as localizedFormat
// writes numbers in the texts around it: the stored language's decimal separator, no grouping.
QString localizedNumber(double value, int decimals);

// The locale of the language the main lookup shows: that of the preferred language whose tables it
// reads, the desktop's own locale when that is of the same language, and simplified Chinese (the
// source texts) when no table fits. Dates and numbers written with it match the texts around them.
QLocale mainLookupLocale();

// The stored language's locale (AppLanguage::locale()), kept like the lookups' language: no settings
// read per call, and the next call after a stored change has the new one.
QLocale storedLanguageLocale();

// The string tables of one language ("bundle"): a resources/translations/<folder> directory, or the
// main lookup, which follows the desktop's preferred languages.
class LanguageBundle
{
public:
    static LanguageBundle forLanguage(AppLanguage language);
    static LanguageBundle main();

    // Empty for the main lookup.
    QString folderPath() const { return m_folderPath; }
    bool isMain() const { return m_folderPath.isEmpty(); }
    // nullopt when the table has no entry for the key. A message with plural forms gives the form for
    // `count`, or its first form without a count.
    std::optional<QString> translation(const QString &key, std::optional<qint64> count = std::nullopt) const;
    QString localizedString(const QString &key) const { return translation(key).value_or(key); }

private:
    QString m_folderPath;
};
