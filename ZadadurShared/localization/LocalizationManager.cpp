#include "localization/LocalizationManager.h"

#include "system/StandardSettings.h"

#include <QSettings>

namespace {
const QString kAppleLanguages = QStringLiteral("AppleLanguages");
}

LocalizationManager::LocalizationManager()
    : m_language(AppLanguage::stored(*openStandardSettings()))
{
}

LocalizationManager &LocalizationManager::shared()
{
    // Function-local statics are initialised once, thread-safely.
    static LocalizationManager *instance = new LocalizationManager();
    return *instance;
}

void LocalizationManager::setLanguage(AppLanguage language)
{
    m_language = language;
    // Stored before it is published: Qt bindings re-evaluate during the signal, and every lookup they
    // make follows the stored language.
    auto defaults = openStandardSettings();
    writeLanguage(*defaults, language, true);
    emit languageChanged();
}

void LocalizationManager::setLanguageId(const QString &identifier)
{
    setLanguage(AppLanguage::fromRawValue(identifier).value_or(AppLanguage::system));
}

void LocalizationManager::applyStoredLanguagePreference(QSettings &defaults)
{
    writeLanguage(defaults, AppLanguage::stored(defaults), false);
}

void LocalizationManager::writeLanguage(QSettings &defaults, AppLanguage language, bool writeIdentifier)
{
    if (writeIdentifier)
        defaults.setValue(storageKey, language.id());
    if (language == AppLanguage::system)
        defaults.remove(kAppleLanguages);
    else
        defaults.setValue(kAppleLanguages, QStringList{language.id()});
    defaults.sync();
    standardSettingsChanged();
}
