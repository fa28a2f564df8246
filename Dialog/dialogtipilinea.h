#pragma once

#include <QDialog>
#include <QVector>

class CTipoLinea;
class Documento;
class QAbstractButton;
class QTableWidgetItem;

namespace Ui {
class DialogTipiLinea;
}

// The document's line types edited on a working copy: a type's dashes as
// rows of (dash, gap) with a drawn preview, stored into the type shown, into
// a new type, or the type deleted. OK puts the copy in place of the window's
// list and every index that pointed at a type follows it.
class DialogTipiLinea : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTipiLinea(QWidget* parent);
    ~DialogTipiLinea() override;

    // Empties target and fills it with copies of source, children of parent.
    static void copiaTipoLinea(const QVector<CTipoLinea*>& source, QVector<CTipoLinea*>& target,
                               QObject* parent);

private slots:
    void on_comboTipoLinea_currentIndexChanged(int index);
    void on_aggiungiriga_clicked();
    void on_cancellariga_clicked();
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                           int previousColumn);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_modifica_clicked();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void riempiCombo();
    void riempiTabella(const QVector<double>& pattern);
    void mostraTipo(int index);
    void riapriCellaErrata();
    // The table's values, dash then gap row by row; false at the first bad cell.
    bool leggiTabella(QVector<double>& values);
    void aggiornaAnteprima();

    Ui::DialogTipiLinea* ui = nullptr;
    Documento* win = nullptr;
    int mcurrentTipoLinea = 0;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QVector<CTipoLinea*> tipoLineaLocale;
    // For each working entry, the window's entry it stands for; -1 for a new one.
    QVector<int> sorgenteLocale;
    CTipoLinea* tipoLineaCorrente = nullptr;
    // Restore Defaults put the built-ins in the place of the entries.
    bool ripristinati = false;
};
