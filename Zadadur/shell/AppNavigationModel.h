#pragma once
// Which of the four sections the main window shows; the sidebar and the floating panel read and change
// it. QML sees the section as its raw value ("training"). Main thread only.
#include "shell/AppSection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppNavigationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedSection READ selectedSectionRawValue WRITE setSelectedSectionRawValue NOTIFY
                   selectedSectionChanged)

public:
    explicit AppNavigationModel(AppSection initial = AppSection::healthMonitoring, QObject *parent = nullptr);
    explicit AppNavigationModel(QObject *parent) : AppNavigationModel(AppSection::healthMonitoring, parent) {}

    AppSection selectedSection() const { return m_selectedSection; }
    void setSelectedSection(AppSection section);

    QString selectedSectionRawValue() const { return m_selectedSection.rawValue(); }
    // An unknown raw value is refused with a warning and changes nothing.
    void setSelectedSectionRawValue(const QString &rawValue);

signals:
    void selectedSectionChanged();

private:
    AppSection m_selectedSection;
};
