#pragma once

#include <QDialog>

class Documento;
class QGraphicsItem;

namespace Ui {
class DialogParametriTrasformazione;
}

// The rotation, the two scale coefficients and the opacity of one item,
// typed and shown on the item at once. A grouped object turns and scales
// about the chosen centre from its initial placement, any other item about
// its origin. Nothing goes through the history.
class DialogParametriTrasformazione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriTrasformazione(QWidget* parent);
    ~DialogParametriTrasformazione() override;

    // Before the dialog is shown.
    void InitDialog(QGraphicsItem* item);

    double rotazioneAttuale() const { return rotazioneattuale; }

private slots:
    void on_rotazione_editingFinished();
    void on_scalaX_editingFinished();
    void on_scalaY_editingFinished();
    void on_trasparenza_valueChanged(int value);
    void on_comboBox_Center_currentIndexChanged(int index);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void applica();
    void setTransform(bool compose);
    void mostraDimensioni(double width, double height);

    Ui::DialogParametriTrasformazione* ui = nullptr;
    Documento* win = nullptr;
    QGraphicsItem* mitem = nullptr;
    double scalax = 1;
    double scalay = 1;
    double rotazione = 0;
    double rotazioneattuale = 0;
    double scalaxIniziale = 1;
    double scalayIniziale = 1;
    double opacita = 1;
};
