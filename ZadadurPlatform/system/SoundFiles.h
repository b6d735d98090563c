#pragma once
// The one rule by which every screen finds its sounds among the resources: a sound is asked for by its
// name ("eat"); an extension in the name is not part of it ("eat.mp3" asks for "eat"). The first of
// <name>.wav, <name>.mp3 and <name>.MP3 (the formats we ship, in that order) in the resources' "sounds"
// folder, then in the resources folder itself, is the sound. Names are plain file names: an empty name,
// or one with a path separator or "..", names nothing. Safe from any thread.
#include <QString>
#include <QStringList>

#include <optional>

namespace SoundFiles {

// The extensions tried, in order.
QStringList formats();
// The name without a known sound extension: "eat.mp3" → "eat", "eat" → "eat".
QString baseName(const QString &name);
// The file of the sound, in `resourcesDirectory` (by default the program's resources); none when the
// name is not a plain name or no file of it exists.
std::optional<QString> find(const QString &name);
std::optional<QString> find(const QString &name, const QString &resourcesDirectory);
// Every file of the sound, in the order the rule tries them (the first is find()'s): what a player that
// finds a file unreadable may try next.
QStringList findAll(const QString &name, const QString &resourcesDirectory);

} // namespace SoundFiles
