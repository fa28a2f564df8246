#pragma once

#include <QDialog>

class Documento;
class PrintLayoutWindow;

namespace Ui {
class DialogTavole;
}

// The print sheets as rows to rename, add and remove, written into the
// document on OK; or a copy of one made at once.
class DialogTavole : public QDialog
{
    Q_OBJECT

public:
    // parent: the print-layout window; row: the row shown first.
    DialogTavole(QWidget* parent, int row);
    ~DialogTavole() override;

    // The sheet index the current row holds: -1 for a sheet not yet stored.
    int getIndex() const;

    // A sheet was duplicated from the dialog and is the one shown.
    bool tavolaDuplicata = false;

private slots:
    void on_comboBoxTavole_currentIndexChanged(int index);
    void on_pushButtonCancellaTavola_clicked();
    void on_pushButtonModificaTavola_clicked();
    void on_pushButtonNuovaTavola_clicked();
    void on_pushButton_duplicaTavola_clicked();
    void on_buttonBox_accepted();

private:
    // The rows written into the sheet list; new rows take their index.
    void applicaRighe();

    Ui::DialogTavole* ui;
    PrintLayoutWindow* m_finestra = nullptr;
    Documento* mainWindow = nullptr;
};
