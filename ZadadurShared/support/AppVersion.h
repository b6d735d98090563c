#pragma once
// The version line shown by the settings page and the About window. The program's information
// dictionary holds the short version ("CFBundleShortVersionString", the CMake project version) and the
// build number ("CFBundleVersion", set when the build is configured); a missing value shows as "-".
// Any thread.
#include <QString>
#include <QVariantMap>

// The information dictionary of the running build.
QVariantMap mainBundleInfo();

// "版本 %@ (Build %@)" looked up and filled from the dictionary; a value is used only when it is text.
QString appVersionText(const QVariantMap &infoDictionary);
QString appVersionText();
