#pragma once

#include <QDialog>
#include <QVector>

#include <memory>

class CtipoStrato;
class Documento;
class TabellaStrati;
class QAbstractButton;
class QIODevice;
class QTableWidgetItem;

namespace Ui {
class DialogStrati;
}

// The window's strata library as a table, one row per stratum. OK and Save
// rebuild the library from the rows; Save also writes the strata settings
// file; Restore Defaults reads it back. Selected rows travel to and from
// ".stra" files.
class DialogStrati : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStrati(QWidget* parent);
    ~DialogStrati() override;

    void initTable();
    // The rows into the library, every row checked first: false, with the
    // library untouched, when one is refused.
    bool accettaTabella();
    void leggiStratiDefault();
    bool salvaStratiDefault();

    // The strata of a ".stra" file, each made for window; false, with none
    // read, when the file is damaged.
    static bool leggiFileStra(Documento& window, QIODevice& file, QVector<CtipoStrato*>& read);
    // Texture swatches scaled by every dialog so far.
    static quint64 campioniScalati();

private slots:
    void on_pushButtonAggiungi_clicked();
    void on_pushButtonCancella_clicked();
    void on_pushButton_esporta_clicked();
    void on_pushButton_importa_clicked();
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    QList<int> righeSelezionate() const;
    void riapriCellaErrata();

    Ui::DialogStrati* ui = nullptr;
    Documento* win = nullptr;
    std::unique_ptr<TabellaStrati> m_righe;
};
