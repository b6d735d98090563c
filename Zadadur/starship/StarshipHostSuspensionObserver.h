#pragma once
// Tells the Starship game model when its host must halt, for three independent reasons: the application
// is not the active one, the screen's window cannot be seen (hidden, minimised or not exposed, as
// GameWindowActivityObserver reads a window), and the machine sleeps. An invisible item the screen
// places in its tree; on completion it applies the application's state at once. Main thread only.
#include "HeadControlledGameViewModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class GameActivityWindow;
class SystemSleepMonitor;

class StarshipHostSuspensionObserver : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HeadControlledGameViewModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit StarshipHostSuspensionObserver(QQuickItem *parent = nullptr);
    ~StarshipHostSuspensionObserver() override;

    HeadControlledGameViewModel *model() const { return m_model; }
    void setModel(HeadControlledGameViewModel *model);

    // The reports, for the application, the window and the sleep monitor (and tests).
    // A change of the application's activity; becoming active also rechecks the earbuds permissions.
    void applicationActivityChanged(bool active);
    void windowVisibilityChanged(bool visible);
    void systemSleepChanged(bool sleeping);
    // Watches this window instead of the item's (tests); none stops watching.
    void observeWindow(std::unique_ptr<GameActivityWindow> window);

signals:
    void modelChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void reportWindow();
    void applyApplicationActivity(bool active);
    void setSuspended(StarshipHostSuspensionReason reason, bool suspended);

    QPointer<HeadControlledGameViewModel> m_model;
    std::unique_ptr<GameActivityWindow> m_window;
};
