#include "statistics/CervicalStatisticsScreenModel.h"

#include "localization/Localized.h"
#include "statistics/CervicalDataStore.h"
#include "statistics/CervicalSessionRepository.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
template<typename Value>
QVariant optionalValue(const std::optional<Value> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

CervicalStatisticsScreenModel::CervicalStatisticsScreenModel(QObject *parent)
    : CervicalStatisticsScreenModel(std::make_shared<CervicalSessionRepository>(CervicalDataStore::shared()),
                                    &CervicalStatisticsCalendar::current, parent)
{
}

CervicalStatisticsScreenModel::CervicalStatisticsScreenModel(std::shared_ptr<CervicalSessionPersisting> repository,
                                                             CervicalStatisticsViewModel::CalendarProvider calendar,
                                                             QObject *parent)
    : QObject(parent), m_repository(repository), m_statisticsViewModel(std::move(repository), std::move(calendar))
{
}

CervicalStatisticsScreenModel::~CervicalStatisticsScreenModel() = default;

const std::array<CervicalStatisticsScreenModel::Timeframe, 4> &CervicalStatisticsScreenModel::allTimeframes()
{
    static const std::array<Timeframe, 4> timeframes{Timeframe::session, Timeframe::day, Timeframe::week,
                                                     Timeframe::month};
    return timeframes;
}

QString CervicalStatisticsScreenModel::timeframeTitle(Timeframe timeframe)
{
    switch (timeframe) {
    case Timeframe::session:
        return u"单次会话"_s;
    case Timeframe::day:
        return u"当天报告"_s;
    case Timeframe::week:
        return u"周报告"_s;
    case Timeframe::month:
        return u"月报告"_s;
    }
    return {};
}

QVariantList CervicalStatisticsScreenModel::timeframeList()
{
    QVariantList list;
    for (Timeframe timeframe : allTimeframes())
        list.append(int(timeframe));
    return list;
}

void CervicalStatisticsScreenModel::setSelectedTimeframe(Timeframe timeframe)
{
    if (timeframe == m_selectedTimeframe)
        return;
    m_selectedTimeframe = timeframe;
    emit selectedTimeframeChanged();
}

QList<CervicalSessionDisplayModel> CervicalStatisticsScreenModel::displayedSessions() const
{
    return m_sessions.size() <= displayedSessionLimit ? m_sessions : m_sessions.first(displayedSessionLimit);
}

bool CervicalStatisticsScreenModel::hasStatistics() const
{
    return !m_sessions.isEmpty() || m_todayStatistic || m_past7DaysStatistic || m_past30DaysStatistic;
}

void CervicalStatisticsScreenModel::reloadStatistics()
{
    m_isLoading = true;
    emit isLoadingChanged();
    QPointer<CervicalStatisticsScreenModel> self(this);
    m_statisticsViewModel.load([self](const CervicalStatisticsResult &result) {
        if (self)
            self->apply(result);
    });
}

void CervicalStatisticsScreenModel::apply(const CervicalStatisticsResult &result)
{
    const bool hadStatistics = hasStatistics();
    const auto assign = [this](auto &field, const auto &value, void (CervicalStatisticsScreenModel::*changed)()) {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    };
    assign(m_sessions, result.sessions, &CervicalStatisticsScreenModel::sessionsChanged);
    assign(m_todayStatistic, result.todayStatistic, &CervicalStatisticsScreenModel::todayStatisticChanged);
    assign(m_past7DaysStatistic, result.past7DaysStatistic, &CervicalStatisticsScreenModel::past7DaysStatisticChanged);
    assign(m_past30DaysStatistic, result.past30DaysStatistic,
           &CervicalStatisticsScreenModel::past30DaysStatisticChanged);
    assign(m_loadError, result.loadError, &CervicalStatisticsScreenModel::loadErrorChanged);
    if (hasStatistics() != hadStatistics)
        emit hasStatisticsChanged();
    if (m_isLoading) {
        m_isLoading = false;
        emit isLoadingChanged();
    }
}

QVariant CervicalStatisticsScreenModel::todayStatisticValue() const
{
    return optionalValue(m_todayStatistic);
}

QVariant CervicalStatisticsScreenModel::past7DaysStatisticValue() const
{
    return optionalValue(m_past7DaysStatistic);
}

QVariant CervicalStatisticsScreenModel::past30DaysStatisticValue() const
{
    return optionalValue(m_past30DaysStatistic);
}

QVariant CervicalStatisticsScreenModel::deleteSession(const QString &sessionID)
{
    try {
        m_repository->deleteSession(sessionID);
        return {};
    } catch (const CervicalDataStoreError &error) {
        return error.localizedDescription();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return localized(u"未知错误"_s);
    }
}
