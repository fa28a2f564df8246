#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrisuper2dto3d.h"

namespace Ui {
class DialogSuper2Dto3D;
}

// The 2D-to-3D converter: the selected lines, curves and polygons become
// tubes of the section their pen thickness's row gives.
class DialogSuper2Dto3D : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuper2Dto3D(QWidget* parent);
    ~DialogSuper2Dto3D() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    // One row per pen thickness of the drawing (at most 20), the orientation
    // and the grouping shown.
    void initTable();
    const ParametriSuper2Dto3D& parametri() const { return m_p; }
    bool valido() const { return m_valido; }

    // A table that holds a refused value closes and builds nothing.
    void accept() override;

private slots:
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_radioButton_orizzontale_clicked();
    void on_radioButton_verticale_clicked();
    void on_checkBox_raggruppa_clicked(bool on);

protected:
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }

private:
    Ui::DialogSuper2Dto3D* ui = nullptr;
    ParametriSuper2Dto3D m_p;
    bool m_valido = true;
    // Set while the table goes back to a refused cell.
    bool m_riporta = false;
};
