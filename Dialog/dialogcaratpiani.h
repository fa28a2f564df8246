#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class CTipoLucRec;
class Documento;
class QComboBox;

namespace Ui {
class DialogCaratPiani;
}

// The document's floors as a table: names, levels, visibility, background
// floors, new, deleted and reordered floors and the floor options. Nothing
// reaches the document before OK.
class DialogCaratPiani : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCaratPiani(QWidget* parent);
    ~DialogCaratPiani() override;

    void initTable();
    // 0 moves the selected row up, any other value down.
    void moveRow(int direction);
    // The background lists take the names as they are now, in the order shown.
    void aggiornaMenuPianiSfondo();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButton_add_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_move_up_clicked();
    void on_pushButton_move_down_clicked();
    void on_comboBox_operazioniselezione_activated(int index);
    void on_tableWidget_piani_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                 int previousColumn);

private:
    void aggiungiRiga(const QString& name, CTipoLucRec* floor);
    QComboBox* comboSfondo(int row) const;
    CTipoLucRec* pianoDellaRiga(int row) const;
    int chiaveDellaRiga(int row) const;
    // Rows as shown on screen, top to bottom.
    QList<int> righeVisive() const;
    QList<int> righeSelezionate() const;

    Ui::DialogCaratPiani* ui = nullptr;
    Documento* win = nullptr;
    int m_prossimaChiave = 0;
    // Deleted floors with the place they were shown at, in order of deletion.
    QList<QPair<CTipoLucRec*, int>> m_postiCancellati;

public:
    QList<CTipoLucRec*> lucidiLocal;
    QList<CTipoLucRec*> lucidiCacellati;
};
