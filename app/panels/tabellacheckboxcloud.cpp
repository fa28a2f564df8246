#include "app/panels/tabellacheckboxcloud.h"

#include <QTableWidget>

#include "elements/razedpointcloud.h"

TabellaCheckBoxCLOUD::TabellaCheckBoxCLOUD(QTableWidget* table, int row, MainWindow* window, QWidget* parent)
    : QCheckBox(parent)
    , m_table(table)
    , m_window(window)
    , m_row(row)
{
    Q_UNUSED(m_window)
    connect(this, &QCheckBox::stateChanged, this, &TabellaCheckBoxCLOUD::mystateChangedChanged);
}

void TabellaCheckBoxCLOUD::mystateChangedChanged(int)
{
    if (!m_table)
        return;
    auto* box = qobject_cast<QCheckBox*>(m_table->cellWidget(m_row, 0));
    QTableWidgetItem* item = m_table->item(m_row, 1);
    if (!box || !item)
        return;
    auto* part = static_cast<RAzEDPointcloud*>(item->data(Qt::UserRole).value<void*>());
    if (part)
        part->setVisibilePianta(box->isChecked());
}
