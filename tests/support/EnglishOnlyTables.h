#pragma once
// While alive, the program's resources are a folder holding the English tables alone, so that every
// other language lacks its table and the lookup falls back to the Chinese keys.
#include "system/ResourceLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class EnglishOnlyTables
{
public:
    EnglishOnlyTables()
        : m_previous(qgetenv("ZADADUR_RESOURCES_DIR"))
    {
        const QDir english(ResourceLocator::resourcePath(QStringLiteral("translations/Base")));
        QDir(m_folder.path()).mkpath(QStringLiteral("translations/Base"));
        for (const QString &name : english.entryList({QStringLiteral("*.qm")}, QDir::Files))
            QFile::copy(english.filePath(name), m_folder.filePath(QStringLiteral("translations/Base/") + name));
        qputenv("ZADADUR_RESOURCES_DIR", m_folder.path().toLocal8Bit());
    }
    ~EnglishOnlyTables()
    {
        if (m_previous.isEmpty())
            qunsetenv("ZADADUR_RESOURCES_DIR");
        else
            qputenv("ZADADUR_RESOURCES_DIR", m_previous);
    }

private:
    QByteArray m_previous;
    QTemporaryDir m_folder;
};
