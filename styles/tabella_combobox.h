#pragma once

#include <QComboBox>

class Documento;
class QTableWidget;

// The material-kind list in a row of the materials table: a choice made by
// the user selects the row and tells the dialog that holds the table.
class Tabella_combobox : public QComboBox
{
    Q_OBJECT

public:
    // parent is the dialog, which answers ProprietarioTabellaMateriali.
    Tabella_combobox(QTableWidget* table, int row, Documento* win, QWidget* parent);

    int row() const { return m_row; }
    // The window the dialog passed; the list itself has no use for it.
    Documento* finestra() const { return m_win; }

public slots:
    void myCurrentIndexActivated(int index);

private:
    QTableWidget* m_table;
    int m_row;
    Documento* m_win;
    QWidget* m_owner;
};
