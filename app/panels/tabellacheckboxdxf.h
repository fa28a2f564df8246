#pragma once

#include <QCheckBox>

class MainWindow;
class QTableWidget;

// The check box of a row of the drawing page's layer table: ticking or
// clearing it shows or hides the layer sheet the row's second column holds.
class TabellaCheckBoxDXF : public QCheckBox
{
    Q_OBJECT

public:
    TabellaCheckBoxDXF(QTableWidget* table, int row, MainWindow* window, QWidget* parent = nullptr);

    // The window the panel passed; the box itself has no use for it.
    MainWindow* finestra() const { return m_window; }

public slots:
    void mystateChangedChanged(int);

private:
    QTableWidget* m_table;
    MainWindow* m_window;
    int m_row;
};
