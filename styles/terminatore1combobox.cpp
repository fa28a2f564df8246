#include "styles/terminatore1combobox.h"

Terminatore1ComboBox::Terminatore1ComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}
