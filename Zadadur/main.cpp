#include "capture/LocalizationManager.h"
#include "system/StandardSettings.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZadadurPlugin)

int main(int argc, char *argv[])
{
    // No organisation name: the data folder is then ~/.local/share/Zadadur (settings name theirs explicitly).
    QCoreApplication::setApplicationName(QStringLiteral("Zadadur"));
    {
        // The stored language must reach the settings before the application object reads them.
        auto defaults = openStandardSettings();
        LocalizationManager::applyStoredLanguagePreference(*defaults);
    }

    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/shell/Main.qml")));
    return app.exec();
}
