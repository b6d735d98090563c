#pragma once
// The Ski screen's crash texts and its way to the camera privacy settings. The crash reasons are the
// ski page's ("tree", "rock", "archPost", "archBeam", "trunk", "fence"); the texts are English lookup
// keys. Main thread (the settings), any thread (the texts).
#include <QString>
#include <optional>

// The key of the status line for a crash reason; exact text equality, anything unknown is "Run over".
QString skiCrashMessageKey(const std::optional<QString> &crashReason);
// The same text in the chosen language.
QString skiCrashMessage(const std::optional<QString> &crashReason);

// Opens the desktop's camera privacy settings where the desktop has such a page; otherwise nothing.
void openCameraPrivacySettings();
