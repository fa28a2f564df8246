#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrisuperpipe.h"

namespace Ui {
class DialogSuperPipe;
}

// The sweep along an outline: the selected lines, curves and polygons
// each follow the outline of the one selected slab or roof as a tube.
class DialogSuperPipe : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuperPipe(QWidget* parent);
    ~DialogSuperPipe() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriSuperPipe& parametri() const { return m_p; }

private slots:
    void on_radioButton_verticale_clicked();
    void on_radioButton_perpendicolare_clicked();
    void on_checkBox_chiusure_clicked(bool on);
    void on_checkBox_2_clicked(bool on);
    void on_checkBox_raggruppa_clicked(bool on);

protected:
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }

private:
    Ui::DialogSuperPipe* ui = nullptr;
    ParametriSuperPipe m_p;
};
