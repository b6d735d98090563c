#pragma once
// The messages one logging category writes while the object lives, at every level, each also passed on
// to the handler installed before. One at a time; messages may come from any thread.
#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

class CategoryLog
{
public:
    explicit CategoryLog(const char *category) : m_category(category)
    {
        s_current = this;
        QLoggingCategory::setFilterRules(QString::fromLatin1(category) + QStringLiteral(".debug=true"));
        m_previous = qInstallMessageHandler(&CategoryLog::handle);
    }
    ~CategoryLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    CategoryLog(const CategoryLog &) = delete;
    CategoryLog &operator=(const CategoryLog &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        CategoryLog *log = s_current;
        if (log && context.category && QByteArrayView(context.category) == QByteArrayView(log->m_category)) {
            QMutexLocker lock(&log->m_mutex);
            log->m_lines << message;
        }
        if (log && log->m_previous)
            log->m_previous(type, context, message);
    }

    static inline CategoryLog *s_current = nullptr;
    const char *m_category;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
