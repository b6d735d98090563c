#pragma once
// The process-wide language state that the screens observe. Lives on the main thread; created on first
// use. Setting the language stores it ("Zadadur.language" and "AppleLanguages"), then publishes it.
#include "localization/AppLanguage.h"
#include "localization/Localized.h"

#include <QObject>

class QSettings;

class LocalizationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString languageId READ languageId WRITE setLanguageId NOTIFY languageChanged)

public:
    static inline const QString storageKey = QStringLiteral("Zadadur.language");

    static LocalizationManager &shared();

    AppLanguage language() const { return m_language; }
    // Always publishes and stores, even when the value is already selected.
    void setLanguage(AppLanguage language);

    QString languageId() const { return m_language.id(); }
    void setLanguageId(const QString &identifier);

    LanguageBundle bundle() const { return LanguageBundle::forLanguage(m_language); }
    QLocale locale() const { return m_language.locale(); }

    // Start-up step, before the application object exists: hands the stored choice to "AppleLanguages".
    // Does not create the shared instance.
    static void applyStoredLanguagePreference(QSettings &defaults);

signals:
    void languageChanged();

private:
    LocalizationManager();
    static void writeLanguage(QSettings &defaults, AppLanguage language, bool writeIdentifier);

    AppLanguage m_language;
};
