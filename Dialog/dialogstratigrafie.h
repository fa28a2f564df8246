#pragma once

#include <QDialog>
#include <QList>
#include <QVector>

#include <memory>

#include "core/registrotipi.h"

class CTipoStratigrafia;
class CtipoStrato;
class Documento;
class QAbstractButton;
class QGraphicsItem;
class QTableWidgetItem;
class TabellaStrati;

namespace Ui {
class DialogStratigrafie;
}

// The document's stratigraphies: pick one, see its strata as table rows and
// as a picture, add copies of library strata, edit, reorder and remove rows,
// then store the rows as a new stratigraphy or into the chosen one. Every
// button changes the window's list at once; nothing enters the undo history.
class DialogStratigrafie : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStratigrafie(QWidget* parent);
    ~DialogStratigrafie() override;

    void initTable();
    // One row at the end of the table for s, which joins the working list.
    void aggiungi_riga_strato(CtipoStrato* s);
    // The walls and slabs whose stratigraphy is s, counted and, unless
    // soloConta, left without one.
    int rimuoviStratigrafia(CTipoStratigrafia* s, bool soloConta);
    bool leggiStratigrafieDefault();
    bool salvaStratigrafieDefault();

    // The working list: one stratum per row, in the order the rows show.
    QVector<CtipoStrato*> stratiCorrenti;

    // How many texture swatches the dialogs scaled so far.
    static quint64 campioniScalati();

    // How an element of a kind built on a stratigraphy is reached: the one
    // it is built on, what it rebuilds when that one changes, and how it is
    // left without it.
    struct Uso
    {
        const CTipoStratigrafia* (*di)(QGraphicsItem* item) = nullptr;
        void (*cambiata)(QGraphicsItem* item) = nullptr;
        void (*tolta)(QGraphicsItem* item) = nullptr;
    };
    // Walls and slabs; the other kinds have no stratigraphy.
    static const RegistroTipi<Uso>& usi();

private slots:
    void on_comboBoxStratigrafia_activated(int index);
    void on_pushButtonAggiungi_clicked();
    void on_pushButton_Cancella_clicked();
    void on_pushButton_Modifica_clicked();
    void on_pushButton_zoompiu_clicked();
    void on_pushButton_zoommeno_clicked();
    void on_pushButton_aggiorna_clicked();
    void on_pushButton_aggiungistrato_clicked();
    void on_pushButton_cancellastrati_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);

private:
    // True when the rows were stored into the chosen stratigraphy.
    bool modifica();
    bool nomeValido(const QString& name, int except);
    CtipoStrato* stratoDellaRiga(int row) const;
    void riapriCellaErrata();
    void mostra(const QVector<CtipoStrato*>* strata);
    // The walls and slabs of the drawing whose stratigraphy is s.
    QList<QGraphicsItem*> elementiCon(const CTipoStratigrafia* s) const;

    Ui::DialogStratigrafie* ui = nullptr;
    Documento* win = nullptr;
    std::unique_ptr<TabellaStrati> m_righe;
};
