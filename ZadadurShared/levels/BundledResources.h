#pragma once
// Lookups in the program's read-only resources folder ("the bundle", ResourceLocator) for the files that
// levels name: the folder itself first, then its folder "PreRecordedData". Any thread.
#include <QString>
#include <QUrl>

#include <optional>

// The first of <resources>/<name> and <resources>/PreRecordedData/<name> that exists (reading then
// refuses what is not a regular file). A name that would lead out of its folder is never found.
std::optional<QString> findPreRecordedResource(const QString &resourcesDirectory, const QString &name);

// A level's file by the name a catalogue gives it: the exact name in both places, then, when its
// extension is not all lower case, the name with the extension lower-cased in both places. The base name
// is never case-folded and no other spelling is tried; a name without extension matches only a file
// without one.
std::optional<QUrl> bundleResourceURL(const QString &resourcesDirectory, const QString &name);
// The same in ResourceLocator::resourcesDirectory().
std::optional<QUrl> bundleResourceURL(const QString &name);
