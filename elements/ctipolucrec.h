#pragma once

#include <QGraphicsRectItem>
#include <QList>
#include <QString>

#include "elements/ctipielementi.h"

// A floor sheet ("Piano"): one floor of the building or one layer of the
// drawing. A top-level item whose children are the floor's elements; it paints
// nothing itself. Imported blocks derive from it and store themselves with
// the block record.
class CTipoLucRec : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT

public:
    explicit CTipoLucRec(QGraphicsItem* parent = nullptr);
    ~CTipoLucRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_PIANI };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Floor record (documents and floor files) and block record (blocks and
    // the containers nested in them).
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void serializeDaDXF(QDataStream& out);
    // False when the block cannot be read whole: the user has been told and
    // the stream is marked corrupt, so that the reader stops there.
    bool deserializeDaDXF(QDataStream& in);

    // Makes container the child's parent again without geometry-change
    // notifications, keeping the child's flags.
    static void reparentChild(QGraphicsItem* child, QGraphicsItem* container);
    // The levels of the objects that hold an element, nested ones too, and
    // with floor the level of the floor they stand on.
    static double quotaContenitori(QGraphicsItem* parent, bool floor);

    QList<CTipiElementi*> listItem() override;
    // child as one of the elements listItem() gives: of a kind a block
    // holds and not deleted; null otherwise.
    static CTipiElementi* elementoElencato(QGraphicsItem* child);
    int NumOfElements() const;
    // The children the floor holds, known without asking the toolkit for
    // its list (which it sorts again after any child came).
    int numeroFigli() const { return m_numeroFigli; }
    // While out is set, the children the floor gains are appended to it
    // (and taken out again should they leave), so that an action finds what
    // it added without a pass over the floor. Null stops it.
    void annotaNuoviFigli(QVector<QGraphicsItem*>* out) { m_nuoviFigli = out; }
    int totObj() const;
    QList<QGraphicsItem*> visibileChildItems();
    QRectF getBoundingRect();
    void acceptMouseLayer(bool on);
    void setItemAcceptMouse(QList<QGraphicsItem*> items, bool on);
    bool pianoVisibileSu3D() const;
    bool contenutoSu3D() const override { return pianoVisibileSu3D(); }
    void printList() const;

    void setDeleted(bool d) override;
    // The floor's own deleted mark, as its record carries it.
    bool deletedLuc() const { return m_deletedLuc; }
    void removeFrom3D() override;
    void copia(QDataStream& out) override;
    CTipiElementi* newclone() override;
    void removeHandles() override {}
    void removeAllLabel() override {}
    void print() override {}

    qreal getRotazioneLuc() const { return m_rotazione; }
    void setRotazioneLuc(qreal r) { m_rotazione = r; }
    int getIxSfondo() const { return m_ixSfondo; }
    void setIxSfondo(int i) { m_ixSfondo = i; }
    bool getSfondoVis() const { return m_sfondoVis; }
    void setSfondoVis(bool b) { m_sfondoVis = b; }
    bool getLucAttenuato() const { return m_attenuato; }
    void setLucAttenuato(bool b) { m_attenuato = b; }
    bool getLcVis() const { return m_lcVis; }
    void setLcVis(bool b) { m_lcVis = b; }
    qreal getQuotaLuc() const { return m_quota; }
    void setQuotaLuc(qreal q) { m_quota = q; }
    int getMasterLuc() const { return m_master; }
    void setMasterLuc(int m) { m_master = m; }
    QString getNomeLuc() const { return m_nome; }
    void setNomeLuc(const QString& nome) { m_nome = nome; }
    bool visibile() const { return m_visibile; }
    // The flag and the item's visibility together.
    void setVisibile(bool b);
    bool getLcVis3D() const { return m_lcVis3D; }
    void setLcVis3D(bool b) { m_lcVis3D = b; }
    qreal quotaSezioneCLoud() const { return m_quotaSezioneCloud; }
    void setQuotaSezioneCloud(qreal q) { m_quotaSezioneCloud = q; }
    bool vediSezioneCloud() const { return m_vediSezioneCloud; }
    void setVediSezioneCloud(bool b) { m_vediSezioneCloud = b; }
    bool vediSezioneCLoud3D() const { return m_vediSezioneCloud3D; }
    void setVediSezioneCLoud3D(bool b) { m_vediSezioneCloud3D = b; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // The children part of the block record: the count, then each child's
    // type word and record. Reading stops, the stream marked, at a child
    // that cannot be read.
    void serializeFigliDaDXF(QDataStream& out);
    bool deserializeFigliDaDXF(QDataStream& in);

private:
    // A floor of a scene paints its subtree in one pass (FloorPaintEffect);
    // a block inside a floor, a floor out of any scene and the overlay
    // (whose markers follow the pointer at a fixed screen size) do not.
    void updatePaintEffect();

    // Fields 1-9 and 11-18, shared by the floor and the block record;
    // field 10 is the caller's.
    void writeHeadStart(QDataStream& out);
    void writeHeadEnd(QDataStream& out);
    void readHeadStart(QDataStream& in);
    void readHeadEnd(QDataStream& in);
    bool failBlock(QDataStream& in, int typeWord);

    qreal m_rotazione = 0;
    int m_ixSfondo = 0;
    bool m_sfondoVis = false;
    bool m_attenuato = true;
    bool m_lcVis = true;
    qreal m_quota = 0;
    int m_master = 0;
    QString m_nome;
    bool m_visibile = true;
    bool m_deletedLuc = false;
    bool m_lcVis3D = true;
    bool m_riservato = false;
    qreal m_quotaSezioneCloud = 150;
    bool m_vediSezioneCloud = true;
    bool m_vediSezioneCloud3D = true;
    int m_numeroFigli = 0;
    QVector<QGraphicsItem*>* m_nuoviFigli = nullptr;
};
