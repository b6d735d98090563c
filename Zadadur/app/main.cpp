#include "localization/LocalizationManager.h"
#include "app/AppDelegate.h"
#include "app/InstallationCheck.h"
#include "gamehost/GameWebEngineSetup.h"
#include "system/ResourceLocator.h"
#include "system/StandardSettings.h"
#include "system/TerminationSignals.h"
#include "threading/MainThread.h"

#include <QApplication>
#include <cstdio>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

int main(int argc, char *argv[])
{
    // No organisation name: the data folder is then ~/.local/share/Zadadur (settings name theirs explicitly).
    QCoreApplication::setApplicationName(QStringLiteral("Zadadur"));
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == InstallationCheck::checkArgument) {
        const QStringList problems = InstallationCheck::problems();
        for (const QString &problem : problems)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        if (problems.isEmpty())
            std::printf("resources complete: %s\n", qPrintable(ResourceLocator::resourcesDirectory()));
        return problems.isEmpty() ? 0 : 1;
    }
    {
        // The stored language must reach the settings before the application object reads them.
        auto defaults = openStandardSettings();
        LocalizationManager::applyStoredLanguagePreference(*defaults);
    }

    GameWebEngineSetup::initialize();
    QApplication app(argc, argv);
    // Wayland matches windows to the desktop entry by this name (X11 by the class, "Zadadur").
    QGuiApplication::setDesktopFileName(QStringLiteral("zadadur"));
    const QStringList arguments = QCoreApplication::arguments();
    // Starting the application again shows the running one's main window instead. The lock decides
    // which start runs even when two start at the same moment.
    std::unique_ptr<SingleInstance> singleInstance;
    if (!AppDelegate::isMarathonAutoRun(arguments)) {
        singleInstance = std::make_unique<SingleInstance>(AppDelegate::singleInstanceName());
        if (singleInstance->claim() == SingleInstance::Claim::taken) {
            AppDelegate::askRunningInstanceToReopen();
            return 0;
        }
    }

    AppDelegate delegate(std::move(singleInstance));
    TerminationSignals::quitApplicationOnTermination();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    postToMainThread(&delegate, [&delegate, arguments] { delegate.finishLaunching(arguments); });
    return app.exec();
}
