#pragma once

#include <QDialog>
#include <QVector>

class CSpessoreLinee;
class Documento;
class QAbstractButton;
class QDataStream;
class QTableWidgetItem;

namespace Ui {
class DialogSpessori;
}

// The document's pen thicknesses, one row each: name, screen pixels and
// real millimetres. OK puts the rows in place of the window's table and the
// elements follow their rows; Save also writes the table as the thickness
// settings file; Restore Defaults takes that file, or the built-ins, at once.
class DialogSpessori : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSpessori(QWidget* parent);
    ~DialogSpessori() override;

    // The rows from the window's table.
    void initTable();
    // Every element's thickness index from its pen's width; no undo step.
    static void recalculateIndex(Documento* window);

private slots:
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                           int previousColumn);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_buttonBox_accepted();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_pushButton_recalulate_index_clicked();

private:
    void accetta();
    void saveParametriSpessori(QDataStream& out);
    bool salvaParametriDefault();
    void riapriCellaErrata();
    void aggiungiRiga(const QString& name, const QString& pixels, const QString& millimetres, int source);

    Ui::DialogSpessori* ui = nullptr;
    Documento* win = nullptr;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QVector<CSpessoreLinee*> spessorePenneLocale;
};
