/*
 * Loads an SVG by symbol name, tints it and paints it centred in the item. setName() reads the
 * file's bytes into m_svg, reload() builds a tinted renderer from them, and paint() draws that
 * renderer. Keeping the untinted bytes lets setColor() rebuild without reading the file again.
 */
#include "shell/SymbolIcon.h"

#include "system/ResourceLocator.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcSymbols, "zadadur.shell.symbols")

namespace {
const QHash<QString, QString> &symbolTable()
{
    // Built on first use and kept for the life of the process, so a failed read leaves the table
    // empty from then on and lookups return no path.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> result;
        QFile file(ResourceLocator::resourcePath(QStringLiteral("icons/symbols.json")));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcSymbols) << "cannot read the symbol table" << file.fileName();
            return result;
        }
        const QJsonObject symbols = QJsonDocument::fromJson(file.readAll()).object().value(u"symbols").toObject();
        for (auto it = symbols.begin(); it != symbols.end(); ++it)
            result.insert(it.key(), it.value().toString());
        return result;
    }();
    return table;
}
} // namespace

SymbolIcon::SymbolIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

SymbolIcon::~SymbolIcon() = default;

QString SymbolIcon::filePath(const QString &symbolName)
{
    const QString file = symbolTable().value(symbolName);
    if (file.isEmpty())
        return {};
    return ResourceLocator::resourcePath(QStringLiteral("icons/tabler/%1.svg").arg(file));
}

void SymbolIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    QFile file(filePath(name));
    // Cleared first, so an unknown or empty name leaves no old icon behind; only the unknown one
    // logs a warning.
    m_svg.clear();
    if (!name.isEmpty() && !file.open(QIODevice::ReadOnly))
        qCWarning(lcSymbols).noquote() << "no icon for the symbol" << name;
    else if (file.isOpen())
        m_svg = file.readAll();
    reload();
    emit nameChanged();
}

void SymbolIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    reload();
    emit colorChanged();
}

bool SymbolIcon::isValid() const
{
    return m_renderer && m_renderer->isValid();
}

void SymbolIcon::reload()
{
    m_renderer.reset();
    if (!m_svg.isEmpty()) {
        // The icon set draws in "currentColor"; the alpha goes through the painter's opacity.
        QByteArray svg = m_svg;
        svg.replace("currentColor", m_color.name(QColor::HexRgb).toLatin1());
        m_renderer = std::make_unique<QSvgRenderer>(svg);
    }
    update();
}

void SymbolIcon::paint(QPainter *painter)
{
    if (!isValid() || width() <= 0 || height() <= 0)
        return;
    // Scales the view box to fit: a 24 by 24 icon in a 48 by 30 item becomes 30 by 30, drawn 9
    // from the left edge.
    QSizeF size = m_renderer->viewBoxF().size();
    size.scale(boundingRect().size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter->setOpacity(m_color.alphaF());
    m_renderer->render(painter, target);
}
