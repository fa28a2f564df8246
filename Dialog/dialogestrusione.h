#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametriestrusione.h"

namespace Ui {
class DialogEstrusione;
}

// The selected polygons, segments, arcs, circles and rectangles swept into
// surfaces in space; they are replaced by what is built.
class DialogEstrusione : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogEstrusione(QWidget* parent);
    ~DialogEstrusione() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriEstrusione& parametri() const { return m_p; }

protected:
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }
    // Brought to the height asked, the lowest point of all on it.
    void posiziona() override;

private:
    void leggiInterruttori();

    Ui::DialogEstrusione* ui = nullptr;
    ParametriEstrusione m_p;
    QList<QGraphicsItem*> m_sorgenti;
};
