#pragma once
// The text lookup for QML. Bindings re-evaluate on a language change when they read `refresh`
// (always empty):  text: L10n.tr("设置") + L10n.refresh
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class L10n : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString refresh READ refresh NOTIFY languageChanged)
    Q_PROPERTY(QString languageId READ languageId NOTIFY languageChanged)
    // Whether the chosen language is written right to left: windows then mirror their layouts.
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY languageChanged)
    // {id, displayName} per language choice, in picker order.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY languageChanged)

public:
    explicit L10n(QObject *parent = nullptr);
    static L10n *create(QQmlEngine *, QJSEngine *);

    QString refresh() const { return {}; }
    QString languageId() const;
    bool mirrored() const;
    QVariantList languages() const;
    // Stores and publishes the choice; an unknown identifier selects "system".
    Q_INVOKABLE void setLanguageId(const QString &identifier);

    Q_INVOKABLE QString tr(const QString &key) const;
    // A key that means two things: the meaning's own entry (see localized()).
    Q_INVOKABLE QString tr(const QString &key, const QString &disambiguation) const;
    // Numbers in `arguments` fill integer or number placeholders, anything else text placeholders.
    Q_INVOKABLE QString format(const QString &key, const QVariantList &arguments) const;
    // A figure shown on its own, with `decimals` digits after the language's decimal separator.
    Q_INVOKABLE QString number(double value, int decimals) const;
    // A counted text ("%d次") in the plural form the language gives the count.
    Q_INVOKABLE QString formatCount(const QString &key, qint64 count) const;

signals:
    void languageChanged();
};
