#include "styles/tabella_combobox.h"

#include <QDebug>
#include <QTableWidget>

#include "styles/proprietariotabellamateriali.h"
#include "core/tracce.h"

Tabella_combobox::Tabella_combobox(QTableWidget* table, int row, Documento* win, QWidget* parent)
    : QComboBox(parent)
    , m_table(table)
    , m_row(row)
    , m_win(win)
    , m_owner(parent)
{
    // Activation, not change: choosing the item shown still calls back, a
    // current item set by code does not.
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &Tabella_combobox::myCurrentIndexActivated);
}

void Tabella_combobox::myCurrentIndexActivated(int index)
{
    qCDebug(lcTraccia) << "myCurrentIndexChanged " << index << m_row;
    if (m_table)
        m_table->selectRow(m_row);
    if (auto* owner = dynamic_cast<ProprietarioTabellaMateriali*>(m_owner))
        owner->aggiustaPannello(index, m_row);
}
