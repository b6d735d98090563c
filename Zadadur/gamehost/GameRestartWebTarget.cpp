#include "gamehost/GameRestartWebTarget.h"

#include "gamehost/GameWristRestartController.h"

#include <QJsonObject>
#include <QTimer>

#include <cmath>

GameRestartPageTarget::GameRestartPageTarget(GameWebPageHosting *host, QString functionBody, QObject *parent)
    : GameRestartWebTarget(parent)
    , m_host(host)
    , m_functionBody(std::move(functionBody))
{
}

void GameRestartPageTarget::probe(Completion completion)
{
    if (!m_host) {
        QTimer::singleShot(0, this, [completion] { completion(std::nullopt); });
        return;
    }
    m_host->callPageFunction(m_functionBody, QJsonValue(),
                             [completion](const GameWebCallResult &result) { completion(unitRect(result)); });
}

std::optional<QRectF> GameRestartPageTarget::unitRect(const GameWebCallResult &result)
{
    if (!result.ok || !result.value.isObject())
        return std::nullopt;
    const QJsonObject object = result.value.toObject();
    double numbers[4];
    const char *keys[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = object.value(QLatin1String(keys[i]));
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            return std::nullopt;
        numbers[i] = value.toDouble();
    }
    return QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
}

GameRestartWebTargetPoller::GameRestartWebTargetPoller(QObject *parent) : QObject(parent)
{
}

void GameRestartWebTargetPoller::setController(GameWristRestartController *controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit controllerChanged();
    restart();
}

void GameRestartWebTargetPoller::setWebTarget(GameRestartWebTarget *target)
{
    if (target == m_webTarget)
        return;
    m_webTarget = target;
    emit webTargetChanged();
    restart();
}

void GameRestartWebTargetPoller::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    restart();
}

void GameRestartWebTargetPoller::setSurfaceSize(const QSizeF &size)
{
    if (size == m_surfaceSize)
        return;
    m_surfaceSize = size;
    emit surfaceSizeChanged();
}

void GameRestartWebTargetPoller::restart()
{
    const quint64 round = ++m_round;
    if (m_active && m_webTarget && m_controller)
        probe(round);
}

void GameRestartWebTargetPoller::probe(quint64 round)
{
    ++m_probeCount;
    m_webTarget->probe([self = QPointer<GameRestartWebTargetPoller>(this), round](std::optional<QRectF> unit) {
        if (!self || round != self->m_round || !self->m_controller || !self->m_webTarget)
            return;
        const QSizeF size = self->m_surfaceSize;
        const QRectF target = unit ? QRectF(unit->x() * size.width(), unit->y() * size.height(),
                                            unit->width() * size.width(), unit->height() * size.height())
                                   : QRectF();
        self->m_controller->updateTarget(target, size);
        QTimer::singleShot(pauseMilliseconds, Qt::PreciseTimer, self.data(), [self, round] {
            if (self && round == self->m_round && self->m_webTarget && self->m_controller)
                self->probe(round);
        });
    });
}
