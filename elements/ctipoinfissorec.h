#pragma once

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QRectF>

#include "elements/ctipielementi.h"

class CTipoObjRec;

// The frame of a door or window: an invisible child of the opening that
// keeps the frame's parameters and owns the object whose 3D model is the
// frame (window frame, door leaf or glazing). Its rectangle and transform
// are the frame generator's; it draws nothing in plan.
class CTipoInfissoRec : public QGraphicsRectItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoInfissoRec)

public:
    enum { Type = QGraphicsItem::UserType + TYPE_INFISSO };
    enum TipoInfisso { kNessunInfisso = 0, kSoloVetro = 1, kParametrico = 2, kApplicaInfisso = 3 };

    CTipoInfissoRec(QGraphicsItem* parent, Documento* owner = nullptr);
    // The parameters of src; neither its object nor its offset.
    CTipoInfissoRec(CTipoInfissoRec* src, Documento* owner = nullptr, QGraphicsItem* parent = nullptr);
    ~CTipoInfissoRec() override;

    int type() const override { return Type; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    int tipo() const { return m_tipo; }
    void SetTipo(int kind) { m_tipo = kind; }
    QRectF sezioneLaterale() const { return m_sezioneLaterale; }
    void setSezioneLaterale(const QRectF& r) { m_sezioneLaterale = r; }
    QRectF sezioneCebtrale() const { return m_sezioneCentrale; }
    void setSezioneCentrale(const QRectF& r) { m_sezioneCentrale = r; }
    QRectF sezioneOrizzontale() const { return m_sezioneOrizzontale; }
    void setSezioneOrizzontale(const QRectF& r) { m_sezioneOrizzontale = r; }
    int numeroAnte() const { return m_numeroAnte; }
    void setNumeroAnte(int n) { m_numeroAnte = n; }
    int numeroVerticali() const { return m_numeroVerticali; }
    void setNumeroVerticali(int n) { m_numeroVerticali = n; }
    double spessoreSoglia() const { return m_spessoreSoglia; }
    void setSpessoreSoglia(double s) { m_spessoreSoglia = s; }
    double aggettoSoglia() const { return m_aggettoSoglia; }
    void setAggeooSoglia(double a) { m_aggettoSoglia = a; }
    CTipoObjRec* idOggetto() const { return m_idOggetto; }
    void setIdOggetto(CTipoObjRec* object) { m_idOggetto = object; }

    // Across the wall from its centre line; set by the frame generator and
    // never stored.
    double offsetCentroY = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_tipo = kSoloVetro;
    QRectF m_sezioneLaterale = QRectF(0, 0, 10, 10);
    QRectF m_sezioneCentrale = QRectF(0, 0, 10, 10);
    QRectF m_sezioneOrizzontale = QRectF(0, 0, 5, 5);
    int m_numeroAnte = 2;
    int m_numeroVerticali = 2;
    double m_spessoreSoglia = 4;
    double m_aggettoSoglia = 3;
    CTipoObjRec* m_idOggetto = nullptr;
};
