#pragma once
// The user's settings store ("user defaults"): organisation and application "Zadadur". Usable before
// the application object exists; tests redirect it with QSettings::setPath.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openStandardSettings();
