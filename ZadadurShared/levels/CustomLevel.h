#pragma once
// A level the user made from an imported video for one of the follow-along games, as its "meta.json"
// describes it. A plain value; safe to hand between threads.
//
// meta.json: one object with the keys "createdAt" (ISO 8601 UTC; whole seconds are written, fractional
// seconds are accepted), "device", "game", "id", "landmarks", "orientation", "title", "videoExtension",
// all required; unknown keys are ignored. Decoding failures throw JsonDecodingError naming the key.
#include "levels/JsonRecordCoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

enum class CustomLevelGame { dance, kungFu, workout };

// Also the name of the game's folder.
QString rawValue(CustomLevelGame game);
std::optional<CustomLevelGame> customLevelGameFromRawValue(const QString &text);
constexpr std::array<CustomLevelGame, 3> allCustomLevelGames { CustomLevelGame::dance, CustomLevelGame::kungFu,
    CustomLevelGame::workout };

// Upper-case 8-4-4-4-12 text without braces: the level folder's name.
QString canonicalText(const QUuid &id);

struct CustomLevel
{
    QUuid id;
    CustomLevelGame game = CustomLevelGame::dance;
    QString title;
    QDateTime createdAt;
    QString videoExtension;
    QString orientation;
    QString device;
    std::vector<QString> landmarks;

    // 2 to 5 characters, each of a-z or 0-9.
    static bool isValidVideoExtension(const QString &extension);

    void encode(JsonRecordWriter &writer) const;
    static CustomLevel decode(const QJsonValue &value, const QString &path = {});
    QByteArray toJson() const;
    static CustomLevel fromJson(const QByteArray &json);

    friend bool operator==(const CustomLevel &, const CustomLevel &) = default;
};

size_t qHash(const CustomLevel &level, size_t seed = 0);
