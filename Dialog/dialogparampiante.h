#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogParamPiante;
}

// How the plan is drawn: the height that parts low walls from full ones,
// the lines and labels of doors and windows, and when stratigraphies and
// tiles are drawn in detail.
class DialogParamPiante : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window.
    explicit DialogParamPiante(QWidget* parent);
    ~DialogParamPiante() override;

    // The labels of every opening of every floor built again.
    void aggiornaLabelFinestre();

private slots:
    void on_buttonBox_accepted();
    void on_comboScalaminima_activated(int index);
    void on_lineEdit_scalastratigrafia_editingFinished();

private:
    Ui::DialogParamPiante* ui = nullptr;
    Documento* win = nullptr;
};
