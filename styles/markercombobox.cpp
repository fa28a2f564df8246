#include "styles/markercombobox.h"

MarkerComboBox::MarkerComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}
