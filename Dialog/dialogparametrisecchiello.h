#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogParametriSecchiello;
}

// The paint bucket's settings: how the area is given, the inclusion radius
// and the two switches for high walls. It writes them itself on OK.
class DialogParametriSecchiello : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriSecchiello(QWidget* parent);
    ~DialogParametriSecchiello() override;

    void accept() override;

private slots:
    void on_radioButton_singoloclick_toggled(bool on);
    void on_radioButton_rettangoloinclusione_toggled(bool on);
    void on_radioButton_entrambi_toggled(bool on);
    void on_checkBox_generapoligono_toggled(bool on);
    void on_checkBox_generasolaio_toggled(bool on);

private:
    void mostraRaggio(bool shown);
    bool leggiRaggio();

    Ui::DialogParametriSecchiello* ui = nullptr;
    Documento* win = nullptr;
    int modo = 0;
    double raggio = 0;
};
