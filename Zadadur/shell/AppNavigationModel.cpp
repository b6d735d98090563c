#include "shell/AppNavigationModel.h"

#include <QDebug>

AppNavigationModel::AppNavigationModel(AppSection initial, QObject *parent)
    : QObject(parent), m_selectedSection(initial)
{
}

void AppNavigationModel::setSelectedSection(AppSection section)
{
    if (section == m_selectedSection)
        return;
    m_selectedSection = section;
    emit selectedSectionChanged();
}

void AppNavigationModel::setSelectedSectionRawValue(const QString &rawValue)
{
    const std::optional<AppSection> section = AppSection::fromRawValue(rawValue);
    if (!section) {
        qWarning().noquote() << "AppNavigationModel: no section named" << rawValue;
        return;
    }
    setSelectedSection(*section);
}
