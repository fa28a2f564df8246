#include "styles/terminatore2combobox.h"

Terminatore2ComboBox::Terminatore2ComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}
