#pragma once
// While alive, the program's resources are a folder holding the English tables alone, so that every
// other language lacks its table and the lookup falls back to the Chinese keys.
#include "ResourcesOverride.h"
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

class EnglishOnlyTables
{
public:
    EnglishOnlyTables()
    {
        const QDir english(ResourceLocator::resourcePath(QStringLiteral("translations/Base")));
        QDir(m_folder.path()).mkpath(QStringLiteral("translations/Base"));
        for (const QString &name : english.entryList({QStringLiteral("*.qm")}, QDir::Files))
            QFile::copy(english.filePath(name), m_folder.filePath(QStringLiteral("translations/Base/") + name));
        m_override.emplace(m_folder.path());
    }

private:
    QTemporaryDir m_folder;
    std::optional<ResourcesOverride> m_override;
};
