// A floor drawn in the main window's plan view with the drawing tools (a
// wall with a door, a stair, a text, an arc and a circle) and exported as
// DXF: the file holds each element as its writer makes it, on the floor's
// layer, as our reader and the independent one read it, and the plan shown
// stays as it was.
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/myservices.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipotxtrec.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

#include "ezdxflettura.h"
#include "esportazionedxf.h"
#include "firstelement.h"
#include "menuclick.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : ms->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}
} // namespace

class TestEsportaDxfDisegno : public QObject
{
    Q_OBJECT

private slots:
    void pianoDisegnato();
    void estensioneDelDisegno();
};

void TestEsportaDxfDisegno::pianoDisegnato()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    quietDrawingWindow(w);
    w.view()->centerOn(400, 300);
    // The points below are inside the plan view.
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->mapFromScene(QPointF(200, 100))));
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->mapFromScene(QPointF(600, 500))));
    floor->setNomeLuc(QStringLiteral("Piano terra"));
    w.m_insert2Click = false;
    Scene* s = w.scene();

    // The wall, dragged along its axis.
    clickToolButton(&w, QStringLiteral("toolButton_Muri"));
    QCOMPARE(s->sceneMode, kDrawWall);
    viewDragPath(&w, {QPointF(200, 150), QPointF(300, 150), QPointF(450, 150), QPointF(600, 150)});
    QCOMPARE(liveChildrenOf<CTipoMurRec>(floor).size(), 1);
    CTipoMurRec* wall = liveChildrenOf<CTipoMurRec>(floor).first();

    // A door of fixed width, clicked on the wall.
    w.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    w.defaultOpening()->setPortaSI(true);
    clickToolButton(&w, QStringLiteral("toolButton_Aperture"));
    s->setMode(kDrawOpening);
    viewClickAt(&w, QPointF(300, 150));
    QCOMPARE(wall->getListOpening().size(), 1);

    clickToolButton(&w, QStringLiteral("toolButton_Scale"));
    QCOMPARE(s->sceneMode, kDrawStair);
    viewDragPath(&w, {QPointF(200, 250), QPointF(320, 290), QPointF(450, 330)});
    QCOMPARE(liveChildrenOf<CTipoScalaRec>(floor).size(), 1);

    clickToolButton(&w, QStringLiteral("toolButton_Testo"));
    QCOMPARE(s->sceneMode, kDrawText);
    viewClickAt(&w, QPointF(200, 420));
    QCOMPARE(liveChildrenOf<CTipoTxtRec>(floor).size(), 1);
    CTipoTxtRec* text = liveChildrenOf<CTipoTxtRec>(floor).first();
    QVERIFY(!text->toPlainText().isEmpty());

    clickToolButton(&w, QStringLiteral("toolButton_Archi"));
    QCoreApplication::processEvents();
    clickToolButton(&w, QStringLiteral("toolButton_archi3punti"));
    QCOMPARE(s->sceneMode, kDrawArc);
    viewClickAt(&w, QPointF(480, 280));
    viewClickAt(&w, QPointF(530, 230));
    viewMoveTo(&w, QPointF(580, 280));
    viewClickAt(&w, QPointF(580, 280));
    QCOMPARE(liveChildrenOf<CTipoArcoRec>(floor).size(), 1);

    clickToolButton(&w, QStringLiteral("toolButton_Cerchi"));
    QCoreApplication::processEvents();
    clickToolButton(&w, QStringLiteral("toolButton_cerchiraggio"));
    QCOMPARE(s->sceneMode, kDrawCircle);
    viewDragPath(&w, {QPointF(520, 480), QPointF(540, 480), QPointF(560, 480)});
    QCOMPARE(liveChildrenOf<CTipoEllisseRec>(floor).size(), 1);
    QCOMPARE(w.currentLayer(), floor);

    // The export, called as the menu will call it.
    QWidget* viewport = w.view()->viewport();
    settlePaint();
    const QImage prima = shownPixels(viewport);
    const QString path = dir.filePath(QStringLiteral("piano.dxf"));
    QVERIFY(esportaPianoDxf(&w, path));
    settlePaint();
    QCOMPARE(differingPixels(prima, shownPixels(viewport)), 0);

    // Every plan line of the wall (the door's among them) and of the stair.
    const int lineeAttese = wall->convertToLines().size() + liveChildrenOf<CTipoScalaRec>(floor).first()->convertToLines().size();
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QVERIFY(letto);
    QCOMPARE(di<OdDbLine>(letto.get()).size(), lineeAttese);
    QCOMPARE(di<OdDbArc>(letto.get()).size(), 1);
    QCOMPARE(di<OdDbCircle>(letto.get()).size(), 1);
    QCOMPARE(di<OdDbMText>(letto.get()).size(), 1);
    QVERIFY(di<OdDbMText>(letto.get()).first()->contents().toQString().contains(text->toPlainText()));
    const CTipoEllisseRec* circle = liveChildrenOf<CTipoEllisseRec>(floor).first();
    QVERIFY(std::fabs(di<OdDbCircle>(letto.get()).first()->radius()
                      - circle->rect().width() / 2 * w.FormatLunghezza()->fattoreConversione())
            < 1e-9);

    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject f = lettura.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QMap<QString, int> tipi;
    for (const QJsonValue& v : f.value(QStringLiteral("entities")).toArray()) {
        ++tipi[v.toObject().value(QStringLiteral("type")).toString()];
        QCOMPARE(v.toObject().value(QStringLiteral("layer")).toString(), QStringLiteral("Piano_terra"));
    }
    QCOMPARE(tipi, (QMap<QString, int>{{QStringLiteral("LINE"), lineeAttese},
                                       {QStringLiteral("ARC"), 1},
                                       {QStringLiteral("CIRCLE"), 1},
                                       {QStringLiteral("MTEXT"), 1}}));
    removePointerTestFloor(&w, floor);
}

// The extents the file gives are the drawing's own, the same whatever the
// zoom it is written at: the squares the grips show on screen are no part
// of them.
void TestEsportaDxfDisegno::estensioneDelDisegno()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    auto* rect = new CTipoRetRec(QRectF(-100, -50, 200, 100), floor);
    rect->setMyDocument(&w);
    rect->setPos(300, 200);
    rect->setSelectableMovable();
    rect->addHandles();
    const QRectF own = rect->mapRectToParent(rect->boundingRect());
    const auto esporta = [&](const QString& name) {
        const QString path = dir.filePath(name);
        if (!esportaPianoDxf(&w, path))
            return QRectF();
        // The header's two points, as the file has them.
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly))
            return QRectF();
        const QList<QByteArray> lines = written.readAll().split('\n');
        const auto point = [&lines](const QByteArray& name) {
            for (int i = 0; i + 4 < lines.size(); ++i) {
                if (lines.at(i).trimmed() == name)
                    return QPointF(lines.at(i + 2).trimmed().toDouble(), lines.at(i + 4).trimmed().toDouble());
            }
            return QPointF(qQNaN(), qQNaN());
        };
        return QRectF(point("$EXTMIN"), point("$EXTMAX"));
    };
    w.view()->setScala(1);
    settlePaint();
    const QRectF near = esporta(QStringLiteral("vicino.dxf"));
    w.view()->setScala(0.05);
    settlePaint();
    const QRectF far = esporta(QStringLiteral("lontano.dxf"));
    QVERIFY(!near.isNull());
    QCOMPARE(near, far);
    // The rectangle's own box, in the file's unit.
    QVERIFY(qFuzzyCompare(near.width() * own.height(), near.height() * own.width()));
    removePointerTestFloor(&w, floor);
}

VELTOCAD_TEST_MAIN(TestEsportaDxfDisegno)
#include "tst_esportadxfdisegno.moc"
