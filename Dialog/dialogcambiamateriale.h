#pragma once

#include <QDialog>
#include <QSet>
#include <QVector>

#include <functional>

#include "core/registrotipi.h"

class CTipoMateriale;
class Documento;
class QGraphicsItem;

namespace Ui {
class DialogCambiaMateriale;
}

// Every material in use on the floors shown in 3D, one row each, with a
// list of the library's materials (or none) to replace it by. OK replaces
// the rows one after the other, straight in the elements' slots; only the
// frames of doors and windows take their new material through undo steps.
class DialogCambiaMateriale : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCambiaMateriale(QWidget* parent);
    ~DialogCambiaMateriale() override;

    // Fills the table; called once before the dialog shows.
    void initTable();
    // The materials in use, found anew.
    void trovaMateriali();
    void findMatLayer(QGraphicsItem* item);
    void changeMatLayer(QGraphicsItem* item, CTipoMateriale* from, CTipoMateriale* to);
    void cambiaMateriali(CTipoMateriale* from, CTipoMateriale* to);

    // The materials found by the last search, in the table's order.
    QVector<CTipoMateriale*> materialiUsati() const;

    Ui::DialogCambiaMateriale* ui;

    using Visita = std::function<void(QGraphicsItem* item, int slot)>;
    using Figlio = std::function<void(QGraphicsItem* child)>;
    // How the walk over the material slots goes into an item of the kind:
    // its own slots, what it holds (each through figlio) or both. A kind
    // with no row has its own slots only.
    using Entrata = void (*)(QGraphicsItem* item, const Figlio& figlio, const Visita& f);
    static const RegistroTipi<Entrata>& entrate();

private slots:
    void on_buttonBox_accepted();

private:
    // Calls f for every material slot of the item and of what it holds.
    static void visita(QGraphicsItem* item, const Visita& f);
    void perOgniPiano(const std::function<void(QGraphicsItem*)>& f) const;

    Documento* win;
    QSet<CTipoMateriale*> m_usati;
    // The order they were found in, for those out of the library.
    QVector<CTipoMateriale*> m_trovati;
};
