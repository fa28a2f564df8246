#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametritegole.h"

namespace Ui {
class DialogRoofTiles;
}

// The covering of one roof pitch in flat and curved tiles, built on the
// current floor from the eaves up the screen; needs no selection.
class DialogRoofTiles : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogRoofTiles(QWidget* parent);
    ~DialogRoofTiles() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriTegole& parametri() const { return m_p; }

private slots:
    void on_checkBox_generategole_clicked(bool on);
    void on_checkBox_coppisuperiori_clicked(bool on);
    void on_checkBox_coppiinferiori_clicked(bool on);
    void on_checkBox_arrotonda_clicked(bool on);
    void on_checkBox_raggruppa_clicked(bool on);

protected:
    bool accettabile() override;
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }

private:
    Ui::DialogRoofTiles* ui = nullptr;
    ParametriTegole m_p;
};
