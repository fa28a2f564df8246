#pragma once

#include <QCheckBox>

class Documento;
class QTableWidget;

// The texture switch in a row of the materials table: every change of state
// tells the dialog that holds the table.
class TabellaCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    // parent is the dialog, which answers ProprietarioTabellaMateriali.
    TabellaCheckBox(QTableWidget* table, int row, Documento* win, QWidget* parent);

    int row() const { return m_row; }
    QTableWidget* tabella() const { return m_table; }
    Documento* finestra() const { return m_win; }

public slots:
    void mystateChangedChanged(int state);

private:
    QTableWidget* m_table;
    int m_row;
    Documento* m_win;
    QWidget* m_owner;
};
