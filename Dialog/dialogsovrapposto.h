#pragma once

#include <QColor>
#include <QDialog>

class CTipoLucRec;
class Documento;

namespace Ui {
class DialogSovrapposto;
}

// "Genera sovrapposto": the original floor, its modified copy, the floor that
// receives the comparison, the colours of what is demolished and rebuilt and
// the precision that tells segments equal.
class DialogSovrapposto : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSovrapposto(QWidget* parent);
    ~DialogSovrapposto() override;

    double precisione = 1.0;
    bool precisioneValida = true;
    QColor coloreDemolizioni = Qt::yellow;
    QColor coloreRicostruzioni = Qt::red;
    CTipoLucRec* pianoOriginale = nullptr;
    CTipoLucRec* pianoModificato = nullptr;
    CTipoLucRec* pianoSovrapposto = nullptr;

private slots:
    void on_lineEdit_precisione_editingFinished();
    void on_buttonBox_accepted();

private:
    Ui::DialogSovrapposto* ui = nullptr;
    Documento* win = nullptr;
    // The precision text as last read, so OK reads only what changed since.
    QString m_testoLetto;
};
