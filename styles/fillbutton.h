#pragma once

#include <QPushButton>

// A push button painted as a swatch of a fill.
class FillButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FillButton(QWidget* parent = nullptr);

    QWidget* owner() const { return mparent; }
    bool isPressedDown() const { return mpressed; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mpressed = false;
    QWidget* mparent = nullptr;
};
