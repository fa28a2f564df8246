#pragma once

#include <QDialog>
#include <QPair>
#include <QVector>

class CTipoLuceRec;
class Documento;
class QAbstractButton;

namespace Ui {
class DialogPosizioneSole;
}

// The sun of a place, a date and a time: the places with their latitudes,
// the day, the hour and the plan's north, sunrise and sunset; OK makes a
// directional light pointed at that sun on the overlay sheet. Every choice
// is the document's own sun parameters, changed as they are made; Cancel
// gives back only the place list as it was on opening.
class DialogPosizioneSole : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPosizioneSole(QWidget* parent);
    ~DialogPosizioneSole() override;

    // The form from the sun parameters.
    void initDialog();
    // The day of the year from the form, the sun's place and the times.
    void GLSAggiornaDialog();
    // The latitude field checked and the form copied into the parameters.
    bool controllaDati();
    // The new sun light; null when none was made.
    CTipoLuceRec* calcola();

    void reject() override;

private slots:
    void on_comboBox_localita_currentIndexChanged(int index);
    void on_lineEdit_latitudine_editingFinished();
    void on_pushButton_piu_clicked();
    void on_pushButton_meno_clicked();
    void on_pushButton_modifica_clicked();
    void on_comboBox_mese_activated(int index);
    void on_comboBox_mese_currentIndexChanged(int index);
    void on_spinBox_giorno_valueChanged(int value);
    void on_spinBox_ora_valueChanged(int value);
    void on_spinBox_minuto_valueChanged(int value);
    void on_dial_direzione_valueChanged(int value);
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_buttonBox_accepted();

private:
    bool leggiLatitudine(double& gradi);
    void mostraNord(int dial);

    Ui::DialogPosizioneSole* ui = nullptr;
    Documento* win = nullptr;
    bool m_latitudineValida = true;
    // The places as they were on opening, for Cancel.
    QVector<QPair<QString, double>> m_localitaIniziali;
};
