#pragma once

#include <QPushButton>

// A push button that reports double clicks: the second click of a double
// click gives doubleClicked() instead of a second clicked().
class QDoubleClickPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QDoubleClickPushButton(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
