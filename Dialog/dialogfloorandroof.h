#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrifloor.h"

namespace Ui {
class DialogFloorAndRoof;
}

// The timber structure of a roof or floor over a rectangle of the current
// floor: main beams, rafters and upper elements following one slope. Needs
// no selection.
class DialogFloorAndRoof : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogFloorAndRoof(QWidget* parent);
    ~DialogFloorAndRoof() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriFloor& parametri() const { return m_p; }

protected:
    bool accettabile() override;
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }
    void posiziona() override;

private:
    // The switches and lists as they stand.
    void leggiScelte();

    Ui::DialogFloorAndRoof* ui = nullptr;
    ParametriFloor m_p;
};
