#include "app/panels/tabellacheckboxdxf.h"

#include <QTableWidget>

#include "elements/ctipolucrec.h"

TabellaCheckBoxDXF::TabellaCheckBoxDXF(QTableWidget* table, int row, MainWindow* window, QWidget* parent)
    : QCheckBox(parent)
    , m_table(table)
    , m_window(window)
    , m_row(row)
{
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBoxDXF::mystateChangedChanged);
}

void TabellaCheckBoxDXF::mystateChangedChanged(int)
{
    if (!m_table)
        return;
    auto* box = qobject_cast<QCheckBox*>(m_table->cellWidget(m_row, 0));
    if (!box)
        return;
    const QTableWidgetItem* cell = m_table->item(m_row, 1);
    if (!cell)
        return;
    const QVariant data = cell->data(Qt::UserRole);
    if (!data.canConvert<void*>())
        return;
    if (auto* layer = static_cast<CTipoLucRec*>(data.value<void*>()))
        layer->setVisibile(box->isChecked());
}
