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

// Looks the format text up like localized(), then formats the arguments with the stored language's
// locale. A translation whose placeholders differ from the key's in kind or number is not used.
QString localizedFormatList(const QString &key, const QList<FormatArgument> &arguments);

template<typename... Args>
QString localizedFormat(const QString &key, const Args &...arguments)
{
    return localizedFormatList(key, QList<FormatArgument>{FormatArgument(arguments)...});
}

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
    // nullopt when the table has no entry for the key.
    std::optional<QString> translation(const QString &key) const;
    QString localizedString(const QString &key) const { return translation(key).value_or(key); }

private:
    QString m_folderPath;
};
