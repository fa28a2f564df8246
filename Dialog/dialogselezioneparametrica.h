#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

#include "core/registrotipi.h"

class CTipiElementi;
class Documento;
class QGraphicsItem;
class QLineEdit;
class QToolButton;

namespace Ui {
class DialogSelezioneParametrica;
}

// Selects, among the current floor's elements, those of the chosen kinds
// whose properties match the criteria set here. It changes only the
// scene's selection, the plan view's zoom and, through the fill picker,
// the current fill: no element and no undo step.
class DialogSelezioneParametrica : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSelezioneParametrica(QWidget* parent);
    ~DialogSelezioneParametrica() override;

    // The match list for the current criteria, rebuilt.
    void creaListaSelezione();
    // Tests items and appends the matching ones, into imported drawings too.
    void createSelectionList(const QList<QGraphicsItem*>& items);
    bool confrontaColori(const QColor& colour) const;
    void zoomSuSelezione();

    const QList<QGraphicsItem*>& listaSelezione() const { return m_lista; }
    QColor coloreRiferimento() const { return m_colore; }

    // What the criteria may look at in one element.
    struct Parti;
    // How the selection takes one kind: its button and code field, what
    // its criteria look at, and whether the preload from the selection
    // counts it and what it takes from it.
    struct Tipo
    {
        QToolButton* Ui::DialogSelezioneParametrica::*pulsante = nullptr;
        QLineEdit* Ui::DialogSelezioneParametrica::*codice = nullptr;
        // Null: the common criteria alone.
        void (*parti)(QGraphicsItem* item, Parti& parts) = nullptr;
        // A test of the kind's own in place of the parts (texts).
        bool (DialogSelezioneParametrica::*proprio)(QGraphicsItem* item) const = nullptr;
        bool precaricato = false;
        void (*precarica)(Ui::DialogSelezioneParametrica& ui, QGraphicsItem* item) = nullptr;
    };
    // The kinds the dialog selects; the others it never selects.
    static const RegistroTipi<Tipo>& tipi();

private slots:
    void on_pushButton_nuovaselezione_clicked();
    void on_pushButton_aggiungi_clicked();
    void on_pushButton_togli_clicked();
    void on_pushButton_tutti_clicked();
    void on_pushButton_nessuno_clicked();
    void on_pushButton_colore_clicked();
    void on_pushButton_clicked();
    void on_pushButton_esci_clicked();
    void on_checkBox_spessori_clicked(bool checked);
    void on_checkBox_tipilinea_clicked(bool checked);
    void on_checkBox_materiale_clicked(bool checked);
    void on_checkBox_riempimento_clicked(bool checked);
    void on_checkBox_categoria_clicked(bool checked);
    void on_checkBox_insieme_clicked(bool checked);
    void on_checkBox_colore_clicked(bool checked);

private:
    void riempiListe();
    void precaricaDallaSelezione();
    QList<QToolButton*> pulsantiTipo() const;
    void selezionaLista(bool selected, bool ancheFigli);
    void aggiornaAllaFine(class BloccoSelezione& blocco);

    // dialogselezioneparametrica_criteri.cpp
    bool soddisfa(QGraphicsItem* item, CTipiElementi* element) const;
    bool soddisfaApertura(QGraphicsItem* opening, const CTipiElementi* wall) const;
    bool soddisfaComuni(CTipiElementi* element, const QString& code, bool locked) const;
    bool soddisfaTesto(QGraphicsItem* item) const;
    void aggiungiAperture(QGraphicsItem* wall);

    Ui::DialogSelezioneParametrica* ui = nullptr;
    Documento* win = nullptr;
    QList<QGraphicsItem*> m_lista;
    QColor m_colore;
};
