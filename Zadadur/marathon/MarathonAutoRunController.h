#pragma once
// The Marathon soak harness started by the "-MarathonAutoRun" launch argument: it shows the Marathon
// game in a window of its own, 1280 × 800, titled "Marathon AutoRun". Until the harness prepares and
// drives a model of its own, the window shows the game's placeholder. Main thread only.
#include <QObject>
#include <memory>

class QQuickView;

class MarathonAutoRunController : public QObject
{
    Q_OBJECT

public:
    explicit MarathonAutoRunController(QObject *parent = nullptr);
    ~MarathonAutoRunController() override;

    // Builds and shows the window once; later calls do nothing.
    void start();

    QQuickView *window() const { return m_window.get(); }

private:
    std::unique_ptr<QQuickView> m_window;
};
