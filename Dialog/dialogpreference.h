#pragma once

#include <QColor>
#include <QDialog>
#include <QRectF>

class Documento;
class QLineEdit;
class MyFormatter;

namespace Ui {
class DialogPreference;
}

// The working preferences of the running program: background, autosave,
// undo levels, backup, grid, work area, arrow step, panel side and the
// switches. Everything is edited on copies and applied together by OK, which
// first checks every field.
class DialogPreference : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window.
    explicit DialogPreference(QWidget* parent);
    ~DialogPreference() override;

    void initDialog();

private slots:
    void on_sceltaColore_clicked();
    void on_checkBox_attivasalvataggioautomatico_stateChanged(int state);
    void on_lineEdit_numerooperazioni_editingFinished();
    void on_lineEdit_tempo_editingFinished();
    void on_comboBox_numeroivelli_currentIndexChanged(int index);
    void on_pushButton_sfoglia_clicked();
    void on_lineEdit_maxBackup_editingFinished();
    void on_lineEdit_passogrigliax_editingFinished();
    void on_lineEdit_passogrigliay_editingFinished();
    void on_lineEdit_larghezzaarea_editingFinished();
    void on_lineEdit_altezzaarea_editingFinished();
    void on_lineEdit_centrodisegnox_editingFinished();
    void on_lineEdit_centrodisegnoy_editingFinished();
    void on_pushButton_calculate_workArea_clicked();
    void on_lineEdit_passotraslazione_editingFinished();
    void on_pushButton_clicked();
    void on_buttonBox_accepted();

private:
    // A real field into value when it converts; silent on text that is no
    // number, as the user may still be typing elsewhere.
    void leggiReale(MyFormatter* formatter, QLineEdit* field, double& value);
    // Every field again, with its message and the focus on the first one
    // refused; the values are written only when all convert.
    bool verificaCampi();

    Ui::DialogPreference* ui = nullptr;
    Documento* win = nullptr;

    QColor m_colore;
    QRectF m_areaLavoro;
    double m_passoFreccia = 1;
    double m_grigliaX = 10;
    double m_grigliaY = 10;
    bool m_grigliaVisibile = true;
    double m_larghezza = 0;
    double m_altezza = 0;
    double m_centroX = 0;
    double m_centroY = 0;
    int m_pannello = 0;
    int m_livelliAnnulla = 20;
    // The undo levels chosen and confirmed; the stack changes only on OK.
    bool m_livelliCambiati = false;
    int m_numeroOperazioni = 0;
    int m_minuti = 0;
    int m_maxBackup = 10;
};
