#pragma once
// The source a monitoring session uses. title() and guideText() are the lookup keys themselves (the
// screens pass them through localized()); systemImageName() names an icon of the symbol set.
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class CervicalMonitoringSource
{
    Q_GADGET

public:
    enum Value { camera, airPods };
    Q_ENUM(Value)

    constexpr CervicalMonitoringSource(Value value = camera) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    static const std::array<CervicalMonitoringSource, 2> &allCases();
    // "camera" or "airPods", matched case-sensitively.
    static std::optional<CervicalMonitoringSource> fromRawValue(const QString &rawValue);

    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString title() const;
    QString systemImageName() const;
    QString guideText() const;

private:
    Value m_value;
};
