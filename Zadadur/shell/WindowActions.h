#pragma once
// Window actions of the main menu that reach beyond one window. Main thread only.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class WindowActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Brings every visible window of the application to the front.
    Q_INVOKABLE void arrangeInFront() const;
    // Hiding an application has no Linux counterpart: its visible windows are minimized instead.
    Q_INVOKABLE void hideApplication() const;
    // Restores the windows hideApplication() minimized.
    Q_INVOKABLE void showAll() const;
};
