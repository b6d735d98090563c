// GoogleTest entry point with the Qt application object the code under test expects.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#if ZADADUR_TEST_WEBENGINE
#include "gamehost/GameWebEngineSetup.h"
#endif
#if ZADADUR_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    TestEnvironment::isolate();
    // No organisation name: the data folder is then ~/.local/share/Zadadur (settings name theirs explicitly).
    QCoreApplication::setApplicationName(QStringLiteral("Zadadur"));
#if ZADADUR_TEST_WEBENGINE
    GameWebEngineSetup::initialize();
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
