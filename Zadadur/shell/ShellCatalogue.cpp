#include "shell/ShellCatalogue.h"

#include "shell/AppAppearance.h"
#include "shell/AppDisplayMode.h"
#include "shell/AppFeature.h"
#include "shell/AppSection.h"
#include "system/ResourceLocator.h"

#include <QDebug>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
QVariantList toList(const QList<AppFeature> &features)
{
    QVariantList list;
    for (const AppFeature &feature : features)
        list.append(feature.toVariantMap());
    return list;
}

QVariantMap sectionMap(AppSection section)
{
    return {{u"id"_s, section.rawValue()},
            {u"title"_s, section.title()},
            {u"systemImageName"_s, section.systemImageName()},
            {u"subtitle"_s, section.subtitle()}};
}
} // namespace

ShellCatalogue::ShellCatalogue(QQmlEngine *engine, QObject *parent) : QObject(parent), m_engine(engine)
{
}

ShellCatalogue *ShellCatalogue::create(QQmlEngine *engine, QJSEngine *)
{
    return new ShellCatalogue(engine);
}

QVariantList ShellCatalogue::sections() const
{
    QVariantList list;
    for (AppSection section : AppSection::allCases())
        list.append(sectionMap(section));
    return list;
}

QVariantMap ShellCatalogue::section(const QString &id) const
{
    const std::optional<AppSection> section = AppSection::fromRawValue(id);
    return section ? sectionMap(*section) : QVariantMap();
}

QVariantList ShellCatalogue::trainingFeatures() const
{
    return toList(AppFeature::trainingFeatures());
}

QVariantList ShellCatalogue::headMotionFeatures() const
{
    return toList(AppFeature::headMotionFeatures());
}

QVariantList ShellCatalogue::displayModes() const
{
    QVariantList list;
    for (AppDisplayMode mode : AppDisplayMode::allCases())
        list.append(QVariantMap{{u"id"_s, mode.rawValue()}, {u"title"_s, mode.pickerTitle()}});
    return list;
}

QVariantList ShellCatalogue::appearances() const
{
    QVariantList list;
    for (AppAppearance appearance : AppAppearance::allCases()) {
        list.append(QVariantMap{{u"id"_s, appearance.rawValue()},
                                {u"title"_s, appearance.title()},
                                {u"titleDisambiguation"_s, appearance.titleDisambiguation()},
                                {u"symbolName"_s, appearance.symbolName()},
                                {u"description"_s, appearance.descriptionText()}});
    }
    return list;
}

QObject *ShellCatalogue::createScreen(const QString &featureId)
{
    const AppFeature *feature = AppFeature::find(featureId);
    QQmlEngine *engine = m_engine ? m_engine : qmlEngine(this);
    if (!feature || !engine) {
        qWarning().noquote() << "ShellCatalogue: cannot open the feature" << featureId;
        return nullptr;
    }
    QObject *screen = feature->destination(*engine);
    if (screen) {
        QQmlEngine::setObjectOwnership(screen, QQmlEngine::JavaScriptOwnership);
        screen->setParent(this);
    }
    return screen;
}

QUrl ShellCatalogue::imageUrl(const QString &name) const
{
    return QUrl::fromLocalFile(ResourceLocator::resourcePath(u"images/%1.svg"_s.arg(name)));
}
