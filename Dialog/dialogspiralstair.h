#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrispiralstair.h"

namespace Ui {
class DialogSpiralStair;
}

// A helical or corkscrew stair about the current floor's origin, with its
// structure, railing and plan symbols; needs no selection.
class DialogSpiralStair : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSpiralStair(QWidget* parent);
    ~DialogSpiralStair() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriSpiralStair& parametri() const { return m_p; }

private slots:
    void on_checkBox_clicked(bool on);
    void on_checkBox_raggruppaoggetto_clicked(bool on);
    void on_radioButton_orario_clicked();
    void on_radioButton_antiorario_clicked();

protected:
    bool accettabile() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }

private:
    // The combo boxes' current materials into the parameters.
    void leggiMateriali();

    Ui::DialogSpiralStair* ui = nullptr;
    ParametriSpiralStair m_p;
};
