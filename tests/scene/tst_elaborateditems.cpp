// The old-state record of an undo command: what a new one holds, and that
// the commands keeping records stay apart in the history.
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "scene/elaborateditems.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "testenvironment.h"

class TestElaboratedItems : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord()
    {
        ElaboratedItems r;
        QCOMPARE(r.metaObject()->className(), "ElaboratedItems");
        QVERIFY(!r.parent());
        QVERIFY(!r.myItem.get());
        QVERIFY(!r.fill);
        QVERIFY(!r.mat);
        QVERIFY(!r.m_color.isValid());
        QVERIFY(!r.m_color2.isValid());
        QVERIFY(r.transf.isIdentity());
        QVERIFY(r.testo.isNull());
        QVERIFY(r.tMesh.isEmpty());
        QCOMPARE(r.v3D1, QVector3D());
        QCOMPARE(r.v3D2, QVector3D());
        QCOMPARE(r.rec, QRectF());
        QCOMPARE(r.pos, QPointF());
        QCOMPARE(r.line, QLineF());
        QCOMPARE(r.pen, QPen());
        QCOMPARE(r.brush, QBrush());
        QVERIFY(r.pmap.isNull());
    }

    // Two drags in a row are two steps: one undo takes back only the last.
    void movesNeverMerge()
    {
        DocumentoProva w;
        w.undoStack->clear();
        auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
        seg->setPos(600, 400);
        for (QPointF to : {QPointF(700, 400), QPointF(800, 400)}) {
            auto* move = new MoveCommand(w.scene(), QList<CTipiElementi*>{seg}, nullptr, false);
            QCOMPARE(move->id(), 1234);
            w.undoStack->push(move);
            seg->setPos(to);
        }
        QCOMPARE(w.undoStack->count(), 2);
        w.undoStack->undo();
        QCOMPARE(seg->pos(), QPointF(700, 400));
        w.undoStack->undo();
        QCOMPARE(seg->pos(), QPointF(600, 400));
    }
};

VELTOCAD_TEST_MAIN(TestElaboratedItems)
#include "tst_elaborateditems.moc"
