#pragma once

#include <QGraphicsTextItem>

// A text item on a light yellow card: the measure tool's floating label.
class TextWithBackground : public QGraphicsTextItem
{
public:
    explicit TextWithBackground(const QString& text, QGraphicsItem* parent = nullptr);
    ~TextWithBackground() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
