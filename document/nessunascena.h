/*
 * Stands in for a drawing scene where a document has none, so that elements can call the scene
 * without testing for null first. Questions get a neutral answer (null, false, zero or an empty
 * list) and orders are dropped, so a value that is set can't be read back through its getter. The
 * three public fields inherited from the base are still ordinary storage and keep what is written
 * to them.
 */
#pragma once

#include <QImage>

#include "document/scenadocumento.h"

// The scene of a document that has none: no tool at work, nothing picked or
// selected, and no step made.
class NessunaScena : public ScenaDocumento
{
public:
    bool presente() const override { return false; }
    // Null here makes graficaDi() give null for this object too, just as it does for a null scene
    // pointer.
    QGraphicsScene* grafica() const override { return nullptr; }
    Documento* mainWin() const override { return nullptr; }
    TipoScena getType() const override { return kImage; }
    CTipoSegRec* getSegToDraw() const override { return nullptr; }
    void setSegToDraw(CTipoSegRec*) override {}
    QGraphicsItem* getPolyToDraw() const override { return nullptr; }
    QGraphicsItem* getMurToDraw() const override { return nullptr; }
    void setMurToDraw(QGraphicsItem*) override {}
    void setAperToDraw(CTipoAperturaRec*) override {}
    void setSelectedLine(QLineF) override {}
    void setPreviousPoint(QPointF) override {}
    bool stocreandoOggetto() const override { return false; }
    void setStocreandoOggetto(bool) override {}
    bool faseTracRect() const override { return false; }
    void setFaseTracRect(bool) override {}
    bool undoEndMuoviElementi() const override { return false; }
    void setUndoMuoviElementi(bool) override {}
    // Stays 0 whatever the setters receive: after setzValueMassimo(5), zValueMassimo() still
    // returns 0.
    double zValueMinimo() const override { return 0; }
    void setzValueMinimo(double) override {}
    double zValueMassimo() const override { return 0; }
    void setzValueMassimo(double) override {}
    QCursor AggEstremitaCur() const override { return QCursor(); }
    void checkScroll(QPointF) override {}
    void aggiornaCampi(QPointF) override {}
    void clear_list_originWallSelection() override {}
    void resetMisure() override {}
    void setModoDisegno(bool) override {}
    bool accendiLuci(bool) override { return false; }
    MyPuntoGraphicItem* markerAdd(CTipoLucRec*) override { return nullptr; }
    // The end point comes back unsnapped: a pend of (3, 4) returns (3, 4) wherever pstart lies.
    // The selection type passed by reference is not written, so the caller keeps the value it had
    // set.
    QPointF aggiustaPunto(QPointF, QPointF pend, TipoSelezione&, QGraphicsItem*, int) override
    {
        return pend;
    }
    QGraphicsItem* primoAlPick(QPointF, const QGraphicsItem*) override { return nullptr; }
    QList<QGraphicsItem*> itemsAt(QPointF, Qt::ItemSelectionMode, Qt::SortOrder, const QTransform&) override
    {
        return {};
    }
    QList<QGraphicsItem*> selectedItems() const override { return {}; }
    bool selezioneInCorso() const override { return false; }
    QList<CTipiElementi*> listSelectedItem(bool, bool) override { return {}; }
    void programmaControlloManiglie(CTipiElementi*) override {}
    void riempiPannelloDopoSelezione(const QGraphicsItem*, int) override {}
    bool maniglieDellaBanda(CTipiElementi*) override { return false; }
    void togliNascosto(QGraphicsItem*) override {}
    // Nothing is detached or freed here, nor in liberaAnnullato(), so the item stays with whoever
    // holds it.
    void scarta(QGraphicsItem*) override {}
    void liberaAnnullato(QGraphicsItem*) override {}
    void usciranno(const QVector<QGraphicsItem*>&) override {}
    // The area function is not called, so nothing is spent on computing it.
    bool ridisegnaTuttoPer(qint64, const std::function<QRectF()>&) override { return false; }
    // Like the other step makers, it returns null: a caller must check for that before pushing the
    // step or using it.
    QUndoCommand* passoAggiungi(QGraphicsItem*, QGraphicsScene*, QGraphicsItem*, bool) override
    {
        return nullptr;
    }
    QUndoCommand* passoCancella(QGraphicsItem*) override { return nullptr; }
    QUndoCommand* passoMuovi(const QList<CTipiElementi*>&) override { return nullptr; }
    QUndoCommand* passoMateriale(ParteMateriale, QGraphicsItem*, int, CTipoMateriale*) override
    {
        return nullptr;
    }
    QUndoCommand* passoLinea(CTipoSegRec*, QLineF) override { return nullptr; }
    QUndoCommand* passoAggiorna3D(CTipiElementi*) override { return nullptr; }
    // The same false that a stopped compaction gives, so a caller can't tell the two apart by the
    // result alone.
    bool compatta(const QList<QLineFEx>&) override { return false; }
    bool soloPredefinito(const QUndoCommand*) const override { return false; }
    // Returns a null image, for which isNull() is true, so its width and height are 0.
    QImage immagineOggetto(CTipoObjRec*, double, double, double, double, double, double, QPointF) override
    {
        return QImage();
    }
};
