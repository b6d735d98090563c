#pragma once
// The appearance the user chose ("Zadadur.appearance"): follow the desktop, light or dark. Applying it
// sets the application palette, which the controls of every window use. "system" follows the scheme the
// desktop portal reports, at once when it changes, and the desktop theme's own palette when the portal
// reports no preference. Main thread only for apply().
#include <QString>
#include <array>
#include <optional>

class QGuiApplication;
class QPalette;
class QSettings;

class AppAppearance
{
public:
    enum Value { system, light, dark };

    static inline const QString storageKey = QStringLiteral("Zadadur.appearance");

    constexpr AppAppearance(Value value = system) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<AppAppearance, 3> &allCases();
    static std::optional<AppAppearance> fromRawValue(const QString &rawValue);
    // system when absent or not one of the raw values (letter case included).
    static AppAppearance stored(const QSettings &defaults);

    QString rawValue() const;
    QString id() const { return rawValue(); }
    // Untranslated option title, symbol name and the description shown under the picker.
    QString title() const;
    // The title's disambiguation in the tables: "跟随系统" is also the language picker's choice.
    QString titleDisambiguation() const;
    QString symbolName() const;
    QString descriptionText() const;

    void apply(QGuiApplication &application) const;

    static QPalette lightPalette();
    static QPalette darkPalette();

private:
    Value m_value;
};
