#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrisuperrot.h"

namespace Ui {
class DialogSuperRot;
}

// The solid of revolution: the selected lines, curves and polygons turned
// about an axis through the global or the local origin, one grid mesh each.
class DialogSuperRot : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuperRot(QWidget* parent);
    ~DialogSuperRot() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriSuperRot& parametri() const { return m_p; }

private slots:
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_radioButton_3_clicked();
    void on_checkBox_clicked(bool on);
    void on_checkBox_raggruppa_clicked(bool on);

protected:
    bool accettabile() override;
    bool verificaIngresso() override;
    void costruisci() override;
    bool raggruppa() const override { return m_p.raggruppa; }
    void posiziona() override;

private:
    // The centre of the turn: the local origin when it is on.
    QPointF centro() const;

    Ui::DialogSuperRot* ui = nullptr;
    ParametriSuperRot m_p;
};
