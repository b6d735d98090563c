#pragma once
// Draws a symbol by its symbol name ("figure.run", "gearshape.fill") in one colour, fitted into the item
// keeping its aspect ratio. The names map to the open icon set under resources/icons through the one
// table resources/icons/symbols.json. Main thread only.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QSvgRenderer;

class SymbolIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY nameChanged)

public:
    explicit SymbolIcon(QQuickItem *parent = nullptr);
    ~SymbolIcon() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool isValid() const;

    // The icon file of a symbol name; empty for a name the table lacks.
    static QString filePath(const QString &symbolName);

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    void reload();

    QString m_name;
    QColor m_color = Qt::black;
    QByteArray m_svg;
    std::unique_ptr<QSvgRenderer> m_renderer;
};
