// A termination signal ends the event loop in order, so that quitting work runs.
#include "system/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignals, SigtermAndSighupQuitTheEventLoop)
{
    TerminationSignals::quitApplicationOnTermination();
    TerminationSignals::quitApplicationOnTermination(); // a second call changes nothing
    for (int signal : {SIGTERM, SIGHUP}) {
        bool quitting = false;
        const auto connection = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitting = true; });
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // The watchdog fails the test instead of hanging it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        watchdog.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "signal " << signal;
        EXPECT_TRUE(quitting);
        QObject::disconnect(connection);
    }
}

} // namespace
