#pragma once
// The state behind the statistics screen: the report the user chose, whether a load runs, and the
// stored sessions and the today, past-7-days and past-30-days figures as its own aggregation model last
// computed them. The screen reloads it each time it is shown and after each deletion of a session.
//
// isLoading is true from creation and from the start of every reload until that reload's completion;
// the figures keep their previous values meanwhile. Reloads may overlap: they run one after the other,
// and each completion publishes its own result and clears isLoading. A failed read of the stored sessions
// publishes empty figures and loadError (the error's description, shown as plain text under
// loadErrorTitle instead of the empty state); the next load that succeeds clears it.
//
// QML: sessions and displayedSessions are lists of cervicalSessionDisplayModel; the three statistics are
// a todayStatistic / pastDaysStatistic value, or undefined when absent; selectedTimeframe is a
// Timeframe by its number (session 0, day 1, week 2, month 3); timeframeTitle() gives its lookup key.
//
// Threading: create, use and destroy on the main thread. A completion that arrives after the model has
// gone does nothing.
#include "statistics/CervicalStatisticsViewModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

class CervicalSessionPersisting;

class CervicalStatisticsScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Timeframe selectedTimeframe READ selectedTimeframe WRITE setSelectedTimeframe NOTIFY selectedTimeframeChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QList<CervicalSessionDisplayModel> sessions READ sessions NOTIFY sessionsChanged)
    Q_PROPERTY(QList<CervicalSessionDisplayModel> displayedSessions READ displayedSessions NOTIFY sessionsChanged)
    Q_PROPERTY(QVariant todayStatistic READ todayStatisticValue NOTIFY todayStatisticChanged)
    Q_PROPERTY(QVariant past7DaysStatistic READ past7DaysStatisticValue NOTIFY past7DaysStatisticChanged)
    Q_PROPERTY(QVariant past30DaysStatistic READ past30DaysStatisticValue NOTIFY past30DaysStatisticChanged)
    Q_PROPERTY(bool hasStatistics READ hasStatistics NOTIFY hasStatisticsChanged)
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged)
    // The heading the screen shows above loadError, in place of its empty state: a lookup key.
    Q_PROPERTY(QString loadErrorTitle READ loadErrorTitle CONSTANT)
    // The timeframes in picker order, as numbers.
    Q_PROPERTY(QVariantList timeframes READ timeframeList CONSTANT)

public:
    // The reports, in the order of the screen's picker.
    enum class Timeframe { session, day, week, month };
    Q_ENUM(Timeframe)

    static constexpr qsizetype displayedSessionLimit = 20;
    static QString loadErrorTitle() { return QStringLiteral("无法读取监测数据"); }

    // Over a repository on the process's session database, with the system's calendar.
    explicit CervicalStatisticsScreenModel(QObject *parent = nullptr);
    CervicalStatisticsScreenModel(std::shared_ptr<CervicalSessionPersisting> repository,
                                  CervicalStatisticsViewModel::CalendarProvider calendar, QObject *parent = nullptr);
    ~CervicalStatisticsScreenModel() override;

    static const std::array<Timeframe, 4> &allTimeframes();
    // "单次会话", "当天报告", "周报告", "月报告": lookup keys.
    Q_INVOKABLE static QString timeframeTitle(CervicalStatisticsScreenModel::Timeframe timeframe);

    Timeframe selectedTimeframe() const { return m_selectedTimeframe; }
    void setSelectedTimeframe(Timeframe timeframe);
    bool isLoading() const { return m_isLoading; }
    const QList<CervicalSessionDisplayModel> &sessions() const { return m_sessions; }
    // The first displayedSessionLimit sessions: the most recent ones.
    QList<CervicalSessionDisplayModel> displayedSessions() const;
    const std::optional<TodayStatistic> &todayStatistic() const { return m_todayStatistic; }
    const std::optional<Past7DaysStatistic> &past7DaysStatistic() const { return m_past7DaysStatistic; }
    const std::optional<Past30DaysStatistic> &past30DaysStatistic() const { return m_past30DaysStatistic; }
    // Any session, or any of the three statistics.
    bool hasStatistics() const;
    const std::optional<QString> &loadError() const { return m_loadError; }

    // Sets isLoading (and says so even when it already was) and starts a load; the figures follow in
    // its completion.
    Q_INVOKABLE void reloadStatistics();

    // Deletes the stored session through the repository, on the calling (main) thread, waiting for the
    // store. Returns nothing on success (also when no such session is stored), else the error's
    // description. Reloads nothing: the caller does.
    Q_INVOKABLE QVariant deleteSession(const QString &sessionID);

    const CervicalStatisticsViewModel &statisticsViewModel() const { return m_statisticsViewModel; }

signals:
    void selectedTimeframeChanged();
    void isLoadingChanged();
    void sessionsChanged();
    void todayStatisticChanged();
    void past7DaysStatisticChanged();
    void past30DaysStatisticChanged();
    void hasStatisticsChanged();
    void loadErrorChanged();

private:
    void apply(const CervicalStatisticsResult &result);
    QVariant todayStatisticValue() const;
    QVariant past7DaysStatisticValue() const;
    QVariant past30DaysStatisticValue() const;
    QString loadErrorText() const { return m_loadError.value_or(QString()); }
    static QVariantList timeframeList();

    Timeframe m_selectedTimeframe = Timeframe::session;
    bool m_isLoading = true;
    QList<CervicalSessionDisplayModel> m_sessions;
    std::optional<TodayStatistic> m_todayStatistic;
    std::optional<Past7DaysStatistic> m_past7DaysStatistic;
    std::optional<Past30DaysStatistic> m_past30DaysStatistic;
    std::optional<QString> m_loadError;
    std::shared_ptr<CervicalSessionPersisting> m_repository;
    CervicalStatisticsViewModel m_statisticsViewModel;
};
