#pragma once

#include <QDialog>
#include <memory>

class CTipoInfissoRec;
class Documento;
class QLineEdit;

namespace Ui {
class DialogParametriInfissi;
}

// The sections and counts of a parametric frame. The fields edit a copy of
// the record, written back only on OK, so that Cancel leaves the record (the
// one selected window's own frame, say) as it was.
class DialogParametriInfissi : public QDialog
{
    Q_OBJECT

public:
    DialogParametriInfissi(CTipoInfissoRec* infisso, QWidget* parent);
    ~DialogParametriInfissi() override;

    // The record given, owned by the caller.
    CTipoInfissoRec* m_infisso = nullptr;

private slots:
    void on_lineEdit_baseesterno_editingFinished();
    void on_lineEdit_altezzaesterno_editingFinished();
    void on_lineEdit_baseverticali_editingFinished();
    void on_lineEdit_altezzaeverticali_editingFinished();
    void on_lineEdit_baseorizzontali_editingFinished();
    void on_lineEdit_altezzaorizzontali_editingFinished();
    void on_spinBox_numeroante_valueChanged(int value);
    void on_spinBox_numelementiorizzontali_valueChanged(int value);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    // The six lengths in form order.
    enum Misura { BaseEsterno, AltezzaEsterno, BaseVerticali, AltezzaVerticali, BaseOrizzontali, AltezzaOrizzontali };
    QLineEdit* campo(Misura m) const;
    double valore(Misura m) const;
    void imposta(Misura m, double v);
    void mostra(Misura m);
    // The field read into the copy; false, after the formatter's message,
    // when it holds no length.
    bool leggi(Misura m);

    Ui::DialogParametriInfissi* ui = nullptr;
    Documento* win = nullptr;
    std::unique_ptr<CTipoInfissoRec> m_copia;
};
