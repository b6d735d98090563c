#pragma once
// What the shell's QML views list: the sections, the training catalogue, the display sizes, the
// appearances and the artwork, as plain maps (fake models in tests are plain JavaScript objects of the
// same shape), and the creation of a feature's root screen. Texts are untranslated keys. Main thread only.
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class ShellCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {id, title, systemImageName, subtitle} per section, in sidebar order.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // {id, title, description, tags, iconKind, iconName} per feature.
    Q_PROPERTY(QVariantList trainingFeatures READ trainingFeatures CONSTANT)
    Q_PROPERTY(QVariantList headMotionFeatures READ headMotionFeatures CONSTANT)
    // {id, title} per display size.
    Q_PROPERTY(QVariantList displayModes READ displayModes CONSTANT)
    // {id, title, symbolName, description} per appearance.
    Q_PROPERTY(QVariantList appearances READ appearances CONSTANT)

public:
    explicit ShellCatalogue(QQmlEngine *engine = nullptr, QObject *parent = nullptr);
    static ShellCatalogue *create(QQmlEngine *engine, QJSEngine *);

    QVariantList sections() const;
    QVariantList trainingFeatures() const;
    QVariantList headMotionFeatures() const;
    QVariantList displayModes() const;
    QVariantList appearances() const;

    Q_INVOKABLE QVariantMap section(const QString &id) const;
    // A new root screen of the feature, a child of the catalogue; null for an unknown id or a screen that
    // cannot be created. A stack view does not destroy items it did not create, so screens destroy
    // themselves when removed from the stack (StackView.onRemoved), which releases the camera and
    // whatever else the game holds at once. Being a child keeps the garbage collector off it: a screen
    // with only a visual parent was collected while shown, or in the middle of its own destruction.
    Q_INVOKABLE QObject *createScreen(const QString &featureId);
    // The file of an image of resources/images ("head-starship" → .../images/head-starship.svg).
    Q_INVOKABLE QUrl imageUrl(const QString &name) const;

private:
    QQmlEngine *m_engine;
};
