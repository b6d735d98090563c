#pragma once
// The restart button of a game drawn by its page: the page is asked where its button is, as a rectangle
// in unit coordinates of the restart surface (x, y, width, height as fractions of its size), or none
// when it shows no button. GameRestartPageTarget asks through the page host's calls; the restart
// overlay polls it with GameRestartWebTargetPoller. Main thread only.
#include "gamehost/GameWebPageHosting.h"
#include "gamehost/GameWristRestartController.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class GameRestartWebTarget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game screen's C++ side makes the web target of its page.")

public:
    using Completion = std::function<void(std::optional<QRectF> unitRect)>;
    using QObject::QObject;

    // Answers once, later; a probe whose answer cannot be read answers none.
    virtual void probe(Completion completion) = 0;
};

// Calls `functionBody` in the page (see GameWebPageHosting::callPageFunction); the page answers an
// object with the numbers x, y, width and height, or null. Anything else, or a failed call, is none.
class GameRestartPageTarget : public GameRestartWebTarget
{
    Q_OBJECT

public:
    GameRestartPageTarget(GameWebPageHosting *host, QString functionBody, QObject *parent = nullptr);

    void probe(Completion completion) override;
    static std::optional<QRectF> unitRect(const GameWebCallResult &result);

private:
    GameWebPageHosting *m_host;
    QString m_functionBody;
};

// While active, probes the web target, writes the answer scaled to the surface into the controller
// (as updateTarget does: only a change is written, and it restarts the dwell), and probes again 0.15 s
// after each answer. A change of `active` or of the target starts over at once; answers of an earlier
// round are dropped.
class GameRestartWebTargetPoller : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameWristRestartController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(GameRestartWebTarget *webTarget READ webTarget WRITE setWebTarget NOTIFY webTargetChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QSizeF surfaceSize READ surfaceSize WRITE setSurfaceSize NOTIFY surfaceSizeChanged)

public:
    static constexpr int pauseMilliseconds = 150;

    explicit GameRestartWebTargetPoller(QObject *parent = nullptr);

    GameWristRestartController *controller() const { return m_controller; }
    void setController(GameWristRestartController *controller);
    GameRestartWebTarget *webTarget() const { return m_webTarget; }
    void setWebTarget(GameRestartWebTarget *target);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QSizeF surfaceSize() const { return m_surfaceSize; }
    void setSurfaceSize(const QSizeF &size);

    // Probes made so far.
    int probeCount() const { return m_probeCount; }

signals:
    void controllerChanged();
    void webTargetChanged();
    void activeChanged();
    void surfaceSizeChanged();

private:
    void restart();
    void probe(quint64 round);

    QPointer<GameWristRestartController> m_controller;
    QPointer<GameRestartWebTarget> m_webTarget;
    bool m_active = false;
    QSizeF m_surfaceSize{0, 0};
    quint64 m_round = 0;
    int m_probeCount = 0;
};
