#pragma once
// The language the user chose for the interface. "system" follows the desktop's preferred languages;
// the other twelve name a string-table folder among the resources ("Base" for English).
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

class QSettings;

class AppLanguage
{
public:
    enum Value {
        system,
        english,
        simplifiedChinese,
        traditionalChinese,
        spanish,
        french,
        german,
        russian,
        portuguese,
        japanese,
        korean,
        hindi,
        arabic,
    };

    constexpr AppLanguage(Value value = system) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<AppLanguage, 13> &allCases();
    // Exactly one of the thirteen identifiers, matched case-sensitively.
    static std::optional<AppLanguage> fromRawValue(const QString &rawValue);
    // The language stored under "Zadadur.language"; system when absent or unknown.
    static AppLanguage stored(const QSettings &defaults);

    QString id() const { return rawValue(); }
    QString rawValue() const;
    // The language's own name; only system's name is looked up (so it follows the stored language).
    QString displayName() const;
    // system: the locale of the language the desktop's preferences make the interface show
    // (mainLookupLocale), so dates and numbers follow the texts.
    QLocale locale() const;
    // Name of the string-table folder below resources/translations; empty for system.
    QString resourceFolderName() const;

private:
    Value m_value;
};
