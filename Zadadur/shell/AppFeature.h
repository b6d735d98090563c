#pragma once
// One training feature of the catalogue (texts, tags, artwork) and how to create its game's root screen,
// plus the catalogue itself: ten entries, of which the training grid lists the four head-motion games.
// Titles, descriptions and tags are untranslated lookup keys (see trainingFeatures() for the one
// exception). Main thread only (destinations create QML items).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QObject;
class QQmlEngine;

struct AppFeatureIcon
{
    enum Kind {
        system,        // a symbol name (SymbolIcon)
        asset,         // an image of resources/images
        trainingAsset, // training artwork of resources/images, drawn on a black tile
    };
    Kind kind = system;
    QString name;

    QString kindName() const;
};

// Creates a new root screen (a QML item with fresh state) on every call; nullptr when the view cannot be
// created (the reason is logged). The caller owns the result.
using AppFeatureDestination = std::function<QObject *(QQmlEngine &engine)>;

struct AppFeature
{
    QString id;
    QString title;
    QString description;
    QStringList tags;
    AppFeatureIcon icon;
    AppFeatureDestination destination;

    // Identity is the id alone.
    bool operator==(const AppFeature &other) const { return id == other.id; }

    // The catalogue, built once on first use. The first entry's description is stored already looked
    // up, in the language chosen at that moment.
    static const QList<AppFeature> &trainingFeatures();
    // headGame, zodiac2048, marathonRunner and skiGame, in catalogue order.
    static QList<AppFeature> headMotionFeatures();
    static const AppFeature *find(const QString &id);

    // What a QML card reads: id, title, description, tags, iconKind, iconName.
    QVariantMap toVariantMap() const;
};

size_t qHash(const AppFeature &feature, size_t seed = 0);

// Creates a view of the application's QML module ("starship/HeadGameOnboardingView.qml") with initial
// properties; nullptr with the errors logged when it fails.
QObject *createModuleView(QQmlEngine &engine, const QString &modulePath, const QVariantMap &initialProperties = {});
// The runner screen with a production model of its own; tests without a web engine add a stub
// "pageLayer".
QObject *createMarathonRunnerScreen(QQmlEngine &engine, QVariantMap initialProperties = {});
