#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogSeguiPercorso;
}

// The settings of a walk along the selected polygon, or of an orbit about
// the observed point, and of the film made of it. The walk reads them once
// the dialog has closed with OK; a new dialog starts from the defaults.
class DialogSeguiPercorso : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSeguiPercorso(QWidget* parent);
    ~DialogSeguiPercorso() override;

    // The fields from the values, the groups from the selection.
    void initDialog();

    bool valid() const { return m_valid; }
    // Distance per second along the path, and eye height, cm.
    double velocita() const { return m_velocita; }
    double altezza() const { return m_altezza; }
    bool filmato() const { return m_filmato; }
    int framesPerSecondo() const { return m_fps; }
    // Into the list "480p (954 x 480)" ... "8k (7680 x 4320)".
    int formato() const { return m_formato; }
    // A portrait film: width and height swapped.
    bool verticale() const { return m_verticale; }

private slots:
    void on_lineEdit_velocita_editingFinished();
    void on_lineEdit_altezza_editingFinished();
    void on_buttonBox_accepted();

private:
    bool leggiVelocita();
    bool leggiAltezza();

    Ui::DialogSeguiPercorso* ui = nullptr;
    Documento* win = nullptr;
    bool m_valid = true;
    double m_velocita = 100;
    double m_altezza = 180;
    bool m_filmato = false;
    int m_fps = 30;
    int m_formato = 1;
    bool m_verticale = false;
};
