#include "styles/qdoubleclickpushbutton.h"

#include <QMouseEvent>

QDoubleClickPushButton::QDoubleClickPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

void QDoubleClickPushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}
