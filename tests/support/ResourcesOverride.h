#pragma once
// While alive, the program's resources are the given folder (ZADADUR_RESOURCES_DIR); the earlier choice
// comes back after.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ResourcesOverride
{
public:
    explicit ResourcesOverride(const QString &folder) : m_previous(qgetenv("ZADADUR_RESOURCES_DIR"))
    {
        qputenv("ZADADUR_RESOURCES_DIR", folder.toLocal8Bit());
    }
    ~ResourcesOverride()
    {
        if (m_previous.isEmpty())
            qunsetenv("ZADADUR_RESOURCES_DIR");
        else
            qputenv("ZADADUR_RESOURCES_DIR", m_previous);
    }
    ResourcesOverride(const ResourcesOverride &) = delete;
    ResourcesOverride &operator=(const ResourcesOverride &) = delete;

private:
    QByteArray m_previous;
};
