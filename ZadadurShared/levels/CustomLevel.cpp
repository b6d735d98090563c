/*
 * Converts a custom level to and from its JSON record and supplies the text forms, extension test
 * and hash that go with it. Writing runs from toJson through encode, reading from fromJson through
 * parseDocument and decode, and both directions share the key names and the game texts of
 * rawValue. Decoding checks the id's form and the game's name but takes the video extension as it
 * comes; isValidVideoExtension is a separate test.
 */
#include "levels/CustomLevel.h"

#include <QHashFunctions>
#include <QRegularExpression>

QString rawValue(CustomLevelGame game)
{
    switch (game) {
    case CustomLevelGame::dance: return QStringLiteral("dance");
    case CustomLevelGame::kungFu: return QStringLiteral("kungFu");
    case CustomLevelGame::workout: return QStringLiteral("workout");
    }
    return {};
}

// Searches with rawValue, so both directions share one table, and a new game must also be in
// allCustomLevelGames to be decoded. The match is case-sensitive: "kungfu" gives none.
std::optional<CustomLevelGame> customLevelGameFromRawValue(const QString &text)
{
    for (const CustomLevelGame game : allCustomLevelGames) {
        if (rawValue(game) == text)
            return game;
    }
    return std::nullopt;
}

QString canonicalText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

bool CustomLevel::isValidVideoExtension(const QString &extension)
{
    if (extension.size() < 2 || extension.size() > 5)
        return false;
    // Compares plain ASCII ranges, so "mp4" passes while "MP4", "é" and anything with a dot or
    // slash is refused.
    for (const QChar c : extension) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

void CustomLevel::encode(JsonRecordWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("createdAt")).value(createdAt);
    writer.key(QStringLiteral("device")).value(device);
    writer.key(QStringLiteral("game")).value(rawValue(game));
    writer.key(QStringLiteral("id")).value(canonicalText(id));
    writer.key(QStringLiteral("landmarks")).value(landmarks);
    writer.key(QStringLiteral("orientation")).value(orientation);
    writer.key(QStringLiteral("title")).value(title);
    writer.key(QStringLiteral("videoExtension")).value(videoExtension);
    writer.endObject();
}

CustomLevel CustomLevel::decode(const QJsonValue &value, const QString &path)
{
    const JsonRecordReader reader(value, path);
    CustomLevel level;

    const QString idText = reader.string(QStringLiteral("id"));
    static const QRegularExpression uuidPattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // QUuid::fromString also accepts braces and turns unreadable text into a null id, so the form
    // is checked first. Either letter case passes.
    if (!uuidPattern.match(idText).hasMatch())
        reader.fail(JsonDecodingError::Kind::dataCorrupted, QStringLiteral("id"),
            QStringLiteral("key \"id\" is not a UUID: ") + idText);
    level.id = QUuid::fromString(idText);

    const QString gameText = reader.string(QStringLiteral("game"));
    const std::optional<CustomLevelGame> game = customLevelGameFromRawValue(gameText);
    if (!game)
        reader.fail(JsonDecodingError::Kind::dataCorrupted, QStringLiteral("game"),
            QStringLiteral("key \"game\" names no game: ") + gameText);
    level.game = *game;

    level.title = reader.string(QStringLiteral("title"));
    level.createdAt = reader.date(QStringLiteral("createdAt"), true);
    level.videoExtension = reader.string(QStringLiteral("videoExtension"));
    level.orientation = reader.string(QStringLiteral("orientation"));
    level.device = reader.string(QStringLiteral("device"));
    level.landmarks = reader.strings(QStringLiteral("landmarks"));
    return level;
}

QByteArray CustomLevel::toJson() const
{
    JsonRecordWriter writer;
    encode(writer);
    return writer.takeDocument();
}

CustomLevel CustomLevel::fromJson(const QByteArray &json)
{
    return decode(JsonRecordReader::parseDocument(json));
}

size_t qHash(const CustomLevel &level, size_t seed)
{
    // The list is reduced to one number that qHashMulti can mix in. The hash covers the same
    // fields the defaulted operator== compares, so equal levels hash alike.
    const size_t landmarks = qHashRange(level.landmarks.begin(), level.landmarks.end(), seed);
    return qHashMulti(seed, level.id, int(level.game), level.title, level.createdAt, level.videoExtension,
        level.orientation, level.device, landmarks);
}
