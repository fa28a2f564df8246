/*
 * Draws the current row's marker symbol over the face that QComboBox has already painted, taking
 * the kind from the row's user data.
 */
#include "styles/markercombobox.h"

#include <QPainter>

#include "styles/datidelegato.h"
#include "styles/simbolomarcatore.h"

MarkerComboBox::MarkerComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}

void MarkerComboBox::copy(MarkerComboBox* combo) const
{
    DatiDelegato::copiaVoci(this, combo, Qt::UserRole);
}

void MarkerComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    bool known = false;
    const int kind = itemData(currentIndex(), Qt::UserRole).toInt(&known);
    // With no current row, or data that is not a number, the conversion fails and the plain box
    // stays; testing kind for 0 could not tell this from a stored 0.
    if (!known)
        return;
    QPainter painter(this);
    // The box is lower than a list row: the cross's upright arm is shorter.
    SimboloMarcatore::disegna(&painter, QRect(0, 0, width(), height()), kind, SimboloMarcatore::Marcatore,
                              QPen(m_baseColor), 20.0 / 3);
}
