#include "TabularFigures.h"

#include "shell/AppFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    }
    return true;
}

void collect(QQuickItem *item, QList<QQuickItem *> &figures)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && item->property("text").toString().contains(digit))
        figures << item;
    for (QQuickItem *child : item->childItems())
        collect(child, figures);
}

} // namespace

QStringList expectTabularFigures(const QList<QQuickItem *> &below, const QSet<QString> &monospacedByDesign)
{
    const AppFonts fonts;
    QList<QQuickItem *> figures;
    for (QQuickItem *item : below) {
        if (!item) {
            ADD_FAILURE() << "an item to walk is missing";
            continue;
        }
        if (isShown(item))
            collect(item, figures);
    }
    QStringList checked;
    for (QQuickItem *figure : figures) {
        const QString name = figure->objectName().isEmpty() ? figure->property("text").toString() : figure->objectName();
        checked << name;
        const QFont font = figure->property("font").value<QFont>();
        const QFontInfo resolved(font);
        if (monospacedByDesign.contains(figure->objectName()))
            EXPECT_TRUE(resolved.fixedPitch()) << name.toStdString() << " in " << resolved.family().toStdString();
        else
            EXPECT_EQ(font.family().toStdString(), fonts.tabularDigitsFamily().toStdString()) << name.toStdString();
        EXPECT_TRUE(AppFonts::hasTabularDigits(resolved.family()))
            << name.toStdString() << " in " << resolved.family().toStdString();
    }
    return checked;
}
