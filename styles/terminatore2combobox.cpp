#include "styles/terminatore2combobox.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

Terminatore2ComboBox::Terminatore2ComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}

void Terminatore2ComboBox::copy(Terminatore2ComboBox* combo) const
{
    DatiDelegato::copiaVoci(this, combo, Qt::UserRole);
}

void Terminatore2ComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    const int row = currentIndex();
    if (row <= 0)
        return;
    bool known = false;
    const int kind = itemData(row - 1, Qt::UserRole).toInt(&known);
    if (!known)
        return;
    QPainter painter(this);
    // The box is lower than a list row: the cross's upright arm is shorter.
    SimboloMarcatore::disegna(&painter, QRect(0, 0, width(), height()), kind, SimboloMarcatore::Fine,
                              QPen(m_baseColor), 20.0 / 3);
}
