// The soak harness: its window over the runner screen and the harness's own model, and a whole short
// run of the application in harness mode, which writes its log and summary files into a folder of this
// run's own.
#include "QmlTestHarness.h"
#include "marathon/MarathonAutoRunController.h"
#include "marathon/MarathonRunnerGameViewModel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MarathonAutoRunDisplay, ShowsTheRunnerScreenOverItsOwnModelInItsOwnWindowOnce)
{
    QmlTestHarness harness; // fails on QML warnings of the harness window too
    MarathonAutoRunController controller;
    EXPECT_EQ(controller.window(), nullptr);
    controller.start();
    QQuickView *window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Marathon AutoRun");
    EXPECT_EQ(window->size(), QSize(1280, 800));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(harness.waitFor([&] { return window->isExposed(); }, 15000));
    ASSERT_NE(controller.viewModel(), nullptr);
    QObject *root = window->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("viewModel").value<QObject *>(), controller.viewModel());
    // Nothing drives the game before the driving phase.
    EXPECT_FALSE(controller.viewModel()->isSessionActive());
    controller.start();
    EXPECT_EQ(controller.window(), window);
}

QStringList lines(const QByteArray &text)
{
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

// The message of a harness line, or nothing for a line of another kind.
std::optional<QString> messageOf(const QString &line)
{
    static const QRegularExpression form(QStringLiteral(R"(^\[\d+(\.\d+)?\] (.*)$)"));
    const QRegularExpressionMatch match = form.match(line);
    return match.hasMatch() ? std::optional(match.captured(2)) : std::nullopt;
}

TEST(MarathonAutoRunDisplay, AThirtySecondRunLogsItsPhasesAndWritesAMeasuredSummary)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString log = folder.filePath("marathon_auto_run.log");
    const QString summary = folder.filePath("marathon_auto_run_performance_threejs.json");

    QProcess zadadur;
    zadadur.setProgram(QStringLiteral(ZADADUR_EXECUTABLE));
    zadadur.setArguments({"-MarathonAutoRun", "-MarathonPerformance", "-MarathonAutoRunSeconds", "30",
                          MarathonAutoRunController::outputDirectoryArgument, folder.path()});
    zadadur.setProcessChannelMode(QProcess::SeparateChannels);
    zadadur.start();
    ASSERT_TRUE(zadadur.waitForStarted(30000));
    // 94 s of harness schedule, with slack for a slow machine drawing with software GL.
    QByteArray output;
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (!output.contains("summary written to") && !output.contains("summary write failed")
           && zadadur.state() == QProcess::Running && !deadline.hasExpired()) {
        zadadur.waitForReadyRead(1000);
        output += zadadur.readAllStandardOutput();
        zadadur.readAllStandardError(); // drained so the child never blocks on it
    }
    // The harness never quits by itself: it is ended by its process id.
    const bool ranToTheEnd = zadadur.state() == QProcess::Running;
    zadadur.terminate();
    if (!zadadur.waitForFinished(30000))
        zadadur.kill();
    zadadur.waitForFinished(10000);
    ASSERT_TRUE(ranToTheEnd) << "the harness ended by itself:\n" << output.toStdString();
    ASSERT_TRUE(output.contains(("summary written to " + summary).toUtf8()))
        << output.toStdString();

    // The log holds the harness's lines in order, each also written to standard output.
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QStringList logged = lines(logFile.readAll());
    QStringList messages;
    for (const QString &line : logged) {
        const std::optional<QString> message = messageOf(line);
        ASSERT_TRUE(message.has_value()) << line.toStdString();
        messages << *message;
    }
    ASSERT_GE(messages.size(), 4);
    EXPECT_EQ(messages.first(), "driving session started");
    EXPECT_EQ(messages.at(messages.size() - 2).left(19), "finished: restarts=");
    EXPECT_EQ(messages.last(), "summary written to " + summary);
    const qsizetype warmup = messages.indexOf("60 second warmup complete; measurement window started");
    ASSERT_GT(warmup, 0);
    static const QRegularExpression status(QStringLiteral(
        R"(^t=\d+s phase=\w+ distance=-?\d+m run=\d+\.\ds restarts=\d+ longest=\d+\.\ds action=\w+$)"));
    static const QRegularExpression gameOver(QStringLiteral(R"(^game over -> restart #\d+ \(last run \d+\.\ds\)$)"));
    int statusLines = 0;
    for (qsizetype i = 1; i < messages.size() - 2; ++i) {
        if (i == warmup)
            continue;
        const bool known = status.match(messages.at(i)).hasMatch() || gameOver.match(messages.at(i)).hasMatch();
        EXPECT_TRUE(known) << messages.at(i).toStdString();
        statusLines += status.match(messages.at(i)).hasMatch() ? 1 : 0;
    }
    EXPECT_GT(statusLines, 0) << "a status line every 5 s over 90 s";
    const QStringList printed = lines(output);
    for (const QString &line : logged)
        EXPECT_TRUE(printed.contains(line)) << line.toStdString();

    QFile summaryFile(summary);
    ASSERT_TRUE(summaryFile.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(summaryFile.readAll()).object();
    EXPECT_EQ(root.value("enabled"), QJsonValue(true));
    EXPECT_TRUE(root.contains("endedAt"));
    EXPECT_EQ(root.value("windowSeconds"), QJsonValue(30));
    EXPECT_GT(root.value("renderedFPS").toDouble(), 0);
    const QJsonObject counts = root.value("counts").toObject();
    for (const char *event : {"engineTick", "payloadSubmitted", "renderedSequenceAck"})
        EXPECT_GT(counts.value(QLatin1String(event)).toInteger(), 0) << event;
}

} // namespace
