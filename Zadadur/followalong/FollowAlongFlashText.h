#pragma once
// The combo flash of a follow-along screen: its text as outlines filled with a vertical yellow, orange
// and red gradient over a dark shadow. Its size follows the text.
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class FollowAlongFlashText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double pixelSize READ pixelSize WRITE setPixelSize NOTIFY textChanged)

public:
    explicit FollowAlongFlashText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    double pixelSize() const { return m_pixelSize; }
    void setPixelSize(double size);

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    QFont font() const;
    void updateSize();

    QString m_text;
    double m_pixelSize = 64;
};
