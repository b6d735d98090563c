/*
 * Gives QML a view of the shared LocalizationManager and the localized text functions. No language
 * state is kept here: reads and setLanguageId() go straight to the manager, so separate instances
 * agree. The manager's languageChanged is passed on as this object's own signal.
 */
#include "localization/L10n.h"

#include "localization/LocalizationManager.h"

L10n::L10n(QObject *parent) : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, &L10n::languageChanged);
}

L10n *L10n::create(QQmlEngine *, QJSEngine *)
{
    // Made without a parent, since the QML engine calling this factory takes ownership; each call
    // gives a new object.
    return new L10n();
}

QString L10n::languageId() const
{
    return LocalizationManager::shared().languageId();
}

bool L10n::mirrored() const
{
    return LocalizationManager::shared().locale().textDirection() == Qt::RightToLeft;
}

QVariantList L10n::languages() const
{
    QVariantList list;
    for (AppLanguage language : AppLanguage::allCases()) {
        list.append(QVariantMap{{QStringLiteral("id"), language.id()},
                                {QStringLiteral("displayName"), language.displayName()}});
    }
    return list;
}

void L10n::setLanguageId(const QString &identifier)
{
    LocalizationManager::shared().setLanguageId(identifier);
}

QString L10n::tr(const QString &key) const
{
    return localized(key);
}

QString L10n::tr(const QString &key, const QString &disambiguation) const
{
    return localized(key, disambiguation);
}

QString L10n::format(const QString &key, const QVariantList &arguments) const
{
    QList<FormatArgument> typed;
    typed.reserve(arguments.size());
    for (const QVariant &argument : arguments) {
        // The variant's stored type decides, not its value: an int 3 is passed as an integer, a
        // double 3.0 stays floating point, and a bool falls to the default as the text "true". The
        // argument order is kept.
        switch (argument.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
            typed.append(argument.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            typed.append(argument.toDouble());
            break;
        default:
            typed.append(argument.toString());
        }
    }
    return localizedFormatList(key, typed);
}

QString L10n::number(double value, int decimals) const
{
    return localizedNumber(value, decimals);
}

QString L10n::formatCount(const QString &key, qint64 count) const
{
    return localizedCount(key, count);
}
