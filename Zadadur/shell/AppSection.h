#pragma once
// The four sections of the main window, in sidebar order, with what the sidebar rows and the section
// headers show. Titles and subtitles are untranslated lookup keys; symbol names go through SymbolIcon.
// A plain value; any thread.
#include <QString>
#include <array>
#include <optional>

class AppSection
{
public:
    enum Value { healthMonitoring, training, statistics, settings };

    constexpr AppSection(Value value = healthMonitoring) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<AppSection, 4> &allCases();
    // Exactly one of the four raw values, matched case-sensitively.
    static std::optional<AppSection> fromRawValue(const QString &rawValue);

    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString title() const;
    QString systemImageName() const;
    QString subtitle() const;

private:
    Value m_value;
};
