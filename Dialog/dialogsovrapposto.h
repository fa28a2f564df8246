#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

class CTipoLucRec;
class CTipoMurRec;
class CTipoSegRec;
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

    // The comparison of the two states, on plain lists. The cuts split the
    // elements of a at the ends of the collinear, equally built elements of
    // b, the new pieces children of floor and appended to a; b stays as it
    // is. The removals take each pair of a and b with the same ends and the
    // same build out of the scene and out of both lists, without deleting
    // them; a pair of segments first leaves a black copy on overlay.
    static bool ConfrontaETagliaMur(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b, CTipoLucRec* floor,
                                    Documento* win);
    static bool ConfrontaETagliaSeg(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b, CTipoLucRec* floor,
                                    double tolleranza);
    static bool EliminaMurConcidenti(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b);
    static bool EliminaSegConcidenti(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b, CTipoLucRec* overlay);

private slots:
    void on_lineEdit_precisione_editingFinished();
    void on_buttonBox_accepted();

private:
    Ui::DialogSovrapposto* ui = nullptr;
    Documento* win = nullptr;
    // The precision text as last read, so OK reads only what changed since.
    QString m_testoLetto;
};
