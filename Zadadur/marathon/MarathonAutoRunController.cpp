#include "marathon/MarathonAutoRunController.h"

#include <QQmlEngine>
#include <QQuickView>

MarathonAutoRunController::MarathonAutoRunController(QObject *parent) : QObject(parent)
{
}

MarathonAutoRunController::~MarathonAutoRunController() = default;

void MarathonAutoRunController::start()
{
    if (m_window)
        return;
    m_window = std::make_unique<QQuickView>();
    m_window->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setTitle(QStringLiteral("Marathon AutoRun"));
    m_window->resize(1280, 800);
    // The runner screen needs a model the harness prepares and drives; until then its window keeps the
    // placeholder.
    m_window->setInitialProperties({{QStringLiteral("titleKey"), QStringLiteral("zavir")}});
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zadadur/shell/GamePlaceholderScreen.qml")));
    m_window->show();
}
