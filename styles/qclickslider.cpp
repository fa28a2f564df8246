#include "styles/qclickslider.h"

QClickSlider::QClickSlider(QWidget* parent)
    : QSlider(parent)
{
}
