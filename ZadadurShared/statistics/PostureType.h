#pragma once
// The five posture classes as the statistics views name and colour them. The last three are named by
// severity and shifted against the stored times: slight stands for the time looking down by less than
// ten percent, moderate for looking down slightly, emergency for the emergency posture. The raw value is
// the Chinese label, a lookup key (the label shown is always the looked-up raw value); colours are role
// names of the application's palette. A plain value; any thread.
#include "statistics/CervicalSessionSummary.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

class PostureType
{
    Q_GADGET

public:
    enum Value { lookingUp, lookingStraight, lookingDownSlight, lookingDownModerate, lookingDownEmergency };
    Q_ENUM(Value)

    constexpr PostureType(Value value = lookingUp) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // The five in declaration order.
    static const std::array<PostureType, 5> &allCases();
    // Exactly one of the five raw values; nothing for any other text.
    static std::optional<PostureType> fromRawValue(const QString &rawValue);

    // "抬头", "平视", "轻微低头", "中度低头", "严重低头".
    QString rawValue() const;
    // "blue", "teal", "orange", "pink", "red".
    QString color() const;
    // The stored time and share of the session that this class stands for.
    double time(const CervicalSessionSummary &summary) const;
    double percentage(const CervicalSessionSummary &summary) const;

private:
    Value m_value;
};

inline size_t qHash(PostureType type, size_t seed = 0)
{
    return qHash(int(PostureType::Value(type)), seed);
}

// One sector of the posture distribution chart.
struct PostureDistributionData {
    // New for every record made.
    QUuid id;
    PostureType type;
    // Seconds in that posture.
    double duration = 0;
    // Share of the session, 0 to 100.
    double percentage = 0;
};
