#pragma once

#include <QCheckBox>

class MainWindow;
class QTableWidget;

// The tick of one part of a cloud in the cloud page's table: it takes the
// part in or out of the plan slice and the section polygons. The part is
// the user data of the row's column 1; nothing is redrawn at once.
class TabellaCheckBoxCLOUD : public QCheckBox
{
    Q_OBJECT

public:
    TabellaCheckBoxCLOUD(QTableWidget* table, int row, MainWindow* window, QWidget* parent);

public slots:
    void mystateChangedChanged(int);

private:
    QTableWidget* m_table;
    MainWindow* m_window;
    int m_row;
};
