#include "gamehost/GameWebEngineSetup.h"

#include "gamehost/GameWebSchemeHandler.h"

#include <QByteArray>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace GameWebEngineSetup {

void initialize()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains("--ignore-gpu-blocklist"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --ignore-gpu-blocklist").trimmed());
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    GameWebSchemeHandler::registerUrlScheme();
    QtWebEngineQuick::initialize();
}

} // namespace GameWebEngineSetup
