#include "styles/tabellacheckbox.h"

#include "styles/proprietariotabellamateriali.h"

TabellaCheckBox::TabellaCheckBox(QTableWidget* table, int row, Documento* win, QWidget* parent)
    : QCheckBox(parent)
    , m_table(table)
    , m_row(row)
    , m_win(win)
    , m_owner(parent)
{
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBox::mystateChangedChanged);
}

void TabellaCheckBox::mystateChangedChanged(int state)
{
    if (auto* owner = dynamic_cast<ProprietarioTabellaMateriali*>(m_owner))
        owner->aggiornaPannelloTexture(state == Qt::Checked, m_row);
}
