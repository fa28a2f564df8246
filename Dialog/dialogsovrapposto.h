#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>

class CTipoLucRec;
class CTipoMurRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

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

    // The overlay of the chosen floors: what both states share unchanged,
    // what only the original has in coloreDemolizioni, what only the
    // modified has in coloreRicostruzioni, the walls as their outlines and
    // coloured bands. One undo step; false when the user kept the overlay
    // floor's elements.
    bool SubGeneraSovraposto();

private slots:
    void on_lineEdit_precisione_editingFinished();
    void on_buttonBox_accepted();

private:
    // The working floors: copies waiting for their verdict lie on them,
    // never in the document's floor list.
    void creaPianiTemporanei();
    void eliminaPianiTemporanei();
    // The elements of both states sorted by kind; the modified ones are
    // copies on pianoModificatoTemp. Kinds not sorted go straight to the
    // working floors, the original ones as demolished copies.
    void copiaEOrdina();
    // Each sorted kind matched in turn, then the working floors emptied
    // onto the overlay floor.
    void abbinaTipi();
    void abbinaSegmenti();
    void abbinaPoligoni();
    void abbinaGenerico(int codice);
    void spostaSulSovrapposto();
    // The walls split at their openings, compared, and the stretches of
    // one state only marked by bands.
    void confrontaMuri();
    void spezzaMuri(CTipoLucRec* piano, CTipoLucRec* temporaneo, QList<CTipoMurRec*>& pezzi);
    void aggiungiFasce(const QList<CTipoMurRec*>& pezzi, const QColor& colore);
    void contorniMuri();
    // The scene keeps the items added since the event loop last ran in a
    // list it walks at every removal: handed its queued work before a
    // phase that takes thousands of elements out, it forgets them.
    void consegnaScena();
    // A copy that has had its verdict: out of the scene and freed.
    static void elimina(QGraphicsItem* item);
    // Elements the removals took out of the scene, freed at the end.
    template <class T>
    void raccogliTolti(const QList<T*>& prima, const QList<T*>& dopo);

    CTipoLucRec* pianoOriginaleTemp = nullptr;
    CTipoLucRec* pianoModificatoTemp = nullptr;
    // By type code, in floor order.
    QMap<int, QList<QGraphicsItem*>> m_originali;
    QMap<int, QList<QGraphicsItem*>> m_modificati;
    QList<CTipoSegRec*> m_segmentiDemoliti;
    QList<CTipoMurRec*> m_muriOriginali;
    QList<CTipoMurRec*> m_muriModificati;
    QList<QGraphicsItem*> m_tolti;

    Ui::DialogSovrapposto* ui = nullptr;
    Documento* win = nullptr;
    // The precision text as last read, so OK reads only what changed since.
    QString m_testoLetto;
};
