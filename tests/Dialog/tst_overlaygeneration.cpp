// The overlay of two floors: what both share shows once, what only the
// original has in the demolition colour, what only the modified has in the
// new-work colour; walls as bands and outlines; one undo step.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogsovrapposto.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "ui_mainwindow.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"

namespace {

// Yellow marks what is demolished, red what is new. The two tests that go through the dialog's
// buttons compare with entries 6 and 1 of coloriPreferiti instead.
const QColor kGiallo = Qt::yellow;
const QColor kRosso = Qt::red;

// Direct children that are drawing elements, visible and not marked deleted. The last test matters
// because a cleared element stays a child of its floor, only marked and hidden. A child of an
// invisible item is itself invisible to Qt, so an invisible floor yields an empty list.
QList<QGraphicsItem*> mostrati(CTipoLucRec* floor)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (e && item->isVisible() && !e->deleted())
            out.append(item);
    }
    return out;
}

// Goes by the exact type() value, which is what makes the static_cast valid. The order is that of
// the floor's children.
template <class T>
QList<T*> diTipo(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* item : mostrati(floor)) {
        if (item->type() == T::Type)
            out.append(static_cast<T*>(item));
    }
    return out;
}

// A wall band as found on a floor: its fill colour and its bounding rectangle in scene
// coordinates.
struct Fascia
{
    QColor colore;
    QRectF riquadro;
};

// Tells bands from ordinary polygons by their hidden edges. They come out from left to right, so a
// test can address them by index.
QList<Fascia> fasce(CTipoLucRec* floor)
{
    QList<Fascia> out;
    for (CTipoSolSpezRec* p : diTipo<CTipoSolSpezRec>(floor)) {
        if (!p->bordiVisibili())
            out.append({p->coloreArea(), p->mapToScene(p->polygon()).boundingRect()});
    }
    std::sort(out.begin(), out.end(),
              [](const Fascia& a, const Fascia& b) { return a.riquadro.left() < b.riquadro.left(); });
    return out;
}

// Compares the four edges, each to less than 1e-6, so a band that is shifted and one that is
// stretched both fail.
bool vicino(const QRectF& a, const QRectF& b)
{
    return std::fabs(a.left() - b.left()) < 1e-6 && std::fabs(a.top() - b.top()) < 1e-6
           && std::fabs(a.right() - b.right()) < 1e-6 && std::fabs(a.bottom() - b.bottom()) < 1e-6;
}

// Elements of the overlay floor by colour: demolished, new and the rest.
struct Conto
{
    int gialli = 0;
    int rossi = 0;
    int altri = 0;
    bool operator==(const Conto& o) const
    {
        return gialli == o.gialli && rossi == o.rossi && altri == o.altri;
    }
};

// The item must be a drawing element, as those from mostrati() are, since the cast at the end is
// used unchecked. For an object the first hatch rectangle in yellow or red decides; with none it
// counts as black, which conta() puts among the rest.
QColor coloreDi(QGraphicsItem* item)
{
    // An object's own pens stay: its hatch rectangle tells.
    if (item->type() == CTipoObjRec::Type) {
        for (QGraphicsItem* child : item->childItems()) {
            if (child->type() != CTipoRetRec::Type)
                continue;
            const QColor colore = static_cast<CTipoRetRec*>(child)->getColorItem();
            if (colore == kGiallo || colore == kRosso)
                return colore;
        }
        return Qt::black;
    }
    return dynamic_cast<CTipiElementi*>(item)->getColorItem();
}

// The tipo argument is a TYPE_ constant, counted from QGraphicsItem::UserType; elements of other
// types are passed over. A colour that is neither yellow nor red goes to altri, whatever it is.
Conto conta(CTipoLucRec* floor, int tipo)
{
    Conto c;
    for (QGraphicsItem* item : mostrati(floor)) {
        if (item->type() != QGraphicsItem::UserType + tipo)
            continue;
        const QColor colore = coloreDi(item);
        if (colore == kGiallo)
            ++c.gialli;
        else if (colore == kRosso)
            ++c.rossi;
        else
            ++c.altri;
    }
    return c;
}

} // namespace

// Lets Conto be a column of a data table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Conto)

namespace QTest {
// QCOMPARE prints a Conto through this. QtTest frees the text with delete[], hence the copy made
// by qstrdup.
template <>
char* toString(const Conto& c)
{
    return qstrdup(QStringLiteral("demoliti %1, nuovi %2, altri %3")
                       .arg(c.gialli)
                       .arg(c.rossi)
                       .arg(c.altri)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestOverlayGeneration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wallsThroughTheDialog();
    void bandsShowInThePlanView();
    void wallBands_data();
    void wallBands();
    void kinds_data();
    void kinds();
    void slabEnlargedKeepsItsLookAndSlope();
    void differenceInTwoPartsAndHoles_data();
    void differenceInTwoPartsAndHoles();
    void originalLessEveryModifiedOverIt();
    void cancelLeavesTheDrawing();
    void clearedElementsComeBackWithUndo();
    void hiddenAndUnsortedElements();
    void modifiedFloorIsLeftAlone();

private:
    // Runs the generation without showing the dialog or using its combo boxes; false when the user
    // cancels.
    bool genera();
    CTipoMurRec* muro(CTipoLucRec* floor, QLineF axis);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_originale = nullptr;
    CTipoLucRec* m_modificato = nullptr;
    CTipoLucRec* m_sovrapposto = nullptr;
};

void TestOverlayGeneration::init()
{
    m_w = m_fixture.window();
    m_originale = m_fixture.begin();
    m_modificato = m_fixture.addFloor();
    m_sovrapposto = m_fixture.addFloor();
    // Adding the floors may have left steps behind. Tests that count steps still take their own
    // starting count, as building elements can add more.
    m_w->undoStack->clear();
}

void TestOverlayGeneration::cleanup()
{
    m_fixture.end();
}

// The three floors are set directly on a dialog that lives only for this call. What it generates
// belongs to the overlay floor and is read from there afterwards.
bool TestOverlayGeneration::genera()
{
    DialogSovrapposto dialog(m_w);
    dialog.pianoOriginale = m_originale;
    dialog.pianoModificato = m_modificato;
    dialog.pianoSovrapposto = m_sovrapposto;
    return dialog.SubGeneraSovraposto();
}

// With 15 the expected bands run from -15 to 15 across the axis, 30 in all.
CTipoMurRec* TestOverlayGeneration::muro(CTipoLucRec* floor, QLineF axis)
{
    return addTestWall(floor, m_w, axis, 15);
}

// The whole path as a user takes it, from the combo boxes to the OK button. The walls share
// 40-100, so the bands are 0-40 for the original alone and 100-160 for the modified alone.
void TestOverlayGeneration::wallsThroughTheDialog()
{
    CTipoMurRec* vecchio = muro(m_originale, QLineF(0, 0, 100, 0));
    CTipoMurRec* nuovo = muro(m_modificato, QLineF(40, 0, 160, 0));
    // The outlines the two walls make, for comparison.
    CTipoLucRec* prova = m_fixture.addFloor();
    // The trial outlines are made with undo suspended, so that they add nothing to the history.
    m_w->setSospendiUndoRedo(true);
    vecchio->convertToSegments(prova);
    nuovo->convertToSegments(prova);
    m_w->setSospendiUndoRedo(false);
    const int contorni = diTipo<CTipoSegRec>(prova).size();
    // Without this, an outline count of zero on both sides would pass further down.
    QVERIFY(contorni > 0);
    // Cleared here so that the check after the generation shows the dialog's own doing.
    m_w->setWindowModified(false);
    const int passi = m_w->undoStack->count();

    DialogSovrapposto dialog(m_w);
    dialog.show();
    // The index in the combo box is the floor's position in mainHdl; the same holds for the other
    // two boxes.
    dialog.findChild<QComboBox*>(QStringLiteral("comboBox_pianooriginale"))
        ->setCurrentIndex(m_w->mainHdl.indexOf(m_originale));
    dialog.findChild<QComboBox*>(QStringLiteral("comboBox_pianomodificato"))
        ->setCurrentIndex(m_w->mainHdl.indexOf(m_modificato));
    dialog.findChild<QComboBox*>(QStringLiteral("comboBox_pianosovrapposto"))
        ->setCurrentIndex(m_w->mainHdl.indexOf(m_sovrapposto));
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);

    const QList<Fascia> bande = fasce(m_sovrapposto);
    QCOMPARE(bande.size(), 2);
    QCOMPARE(bande.at(0).colore, m_w->coloriPreferiti.at(6));
    QVERIFY(vicino(bande.at(0).riquadro, QRectF(0, -15, 40, 30)));
    QCOMPARE(bande.at(1).colore, m_w->coloriPreferiti.at(1));
    QVERIFY(vicino(bande.at(1).riquadro, QRectF(100, -15, 60, 30)));
    for (CTipoSolSpezRec* p : diTipo<CTipoSolSpezRec>(m_sovrapposto)) {
        QCOMPARE(p->indexFill(), 0);
        QCOMPARE(p->tipoFill(), int(bitmap));
    }
    // The bands cover only the differences, but the outlines are those of both walls in full, the
    // shared stretch included.
    QCOMPARE(diTipo<CTipoSegRec>(m_sovrapposto).size(), contorni);
    QCOMPARE(m_w->currentLayer(), m_sovrapposto);
    QVERIFY(m_w->isWindowModified());
    // The two states stay as they were.
    QCOMPARE(mostrati(m_originale), QList<QGraphicsItem*>({vecchio}));
    QCOMPARE(mostrati(m_modificato), QList<QGraphicsItem*>({nuovo}));

    // Bands and outlines together are one step: a single undo empties the overlay floor and a redo
    // brings both bands back.
    QCOMPARE(m_w->undoStack->count(), passi + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Genera sovrapposto"));
    m_w->undoStack->undo();
    QVERIFY(mostrati(m_sovrapposto).isEmpty());
    m_w->undoStack->redo();
    QCOMPARE(fasce(m_sovrapposto).size(), 2);
}

// Checks the pixels on screen, since a band may exist on the floor and still not be painted.
void TestOverlayGeneration::bandsShowInThePlanView()
{
    muro(m_originale, QLineF(0, 0, 100, 0));
    muro(m_modificato, QLineF(40, 0, 160, 0));
    m_w->resize(1200, 800);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // With the identity transform one scene unit is one pixel, which makes the probe below about
    // 30 by 20 pixels.
    m_w->view()->resetTransform();
    m_w->view()->centerOn(QPointF(80, 0));
    // The two states out of sight: what shows is the overlay floor.
    m_originale->setVisibile(false);
    m_modificato->setVisibile(false);
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    // Well inside the expected band of 0-40 by -15 to 15, so the outlines along its edges stay out
    // of the count.
    const QRect gialla = m_w->view()->mapFromScene(QRectF(5, -10, 30, 20)).boundingRect();
    // Counts the pixels of exactly the demolition colour. QRect includes its right and bottom
    // pixels, hence the <= in the loops.
    auto gialli = [&](const QImage& image) {
        int n = 0;
        for (int x = gialla.left(); x <= gialla.right(); ++x) {
            for (int y = gialla.top(); y <= gialla.bottom(); ++y)
                n += QColor(image.pixel(x, y)) == m_w->coloriPreferiti.at(6) ? 1 : 0;
        }
        return n;
    };
    // Nothing of that colour may be there beforehand, or the later count would prove nothing.
    QCOMPARE(gialli(shownPixels(viewport)), 0);

    const int originale = m_w->mainHdl.indexOf(m_originale);
    const int modificato = m_w->mainHdl.indexOf(m_modificato);
    const int sovrapposto = m_w->mainHdl.indexOf(m_sovrapposto);
    // Set up before the action is triggered, because a modal dialog holds the caller until it is
    // closed; the function given here fills it in and presses OK.
    ModalWatch watch(DialogSovrapposto::staticMetaObject, [&](QDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_pianooriginale"))->setCurrentIndex(originale);
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_pianomodificato"))
            ->setCurrentIndex(modificato);
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_pianosovrapposto"))
            ->setCurrentIndex(sovrapposto);
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    m_w->ui->actionGenera_Stato_Sovrapposto->trigger();
    QCOMPARE(watch.shown(), 1);
    settlePaint();
    const int dopo = gialli(shownPixels(viewport));
    // About 600 pixels are probed, so some 300 must match. The rest is left as margin for whatever
    // else is painted there.
    QVERIFY2(dopo > gialla.width() * gialla.height() / 2, qPrintable(QString::number(dopo)));
    m_w->undoStack->undo();
    settlePaint();
    QCOMPARE(gialli(shownPixels(viewport)), 0);
    m_originale->setVisibile(true);
    m_modificato->setVisibile(true);
    m_w->hide();
}

// The first list is what only the original has, the second what only the modified has. Each is
// written from left to right, the order fasce() gives.
void TestOverlayGeneration::wallBands_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QList<QRectF>>("gialle");
    QTest::addColumn<QList<QRectF>>("rosse");
    QTest::newRow("unchanged") << 0 << QList<QRectF>() << QList<QRectF>();
    // The opening starts at 50 and is 90 wide. The wall between 50 and 140 is there only in the
    // original, so it shows as demolished; walling up a door is the mirror case.
    QTest::newRow("window added") << 1 << QList<QRectF>({QRectF(50, -15, 90, 30)}) << QList<QRectF>();
    QTest::newRow("door walled up") << 2 << QList<QRectF>() << QList<QRectF>({QRectF(50, -15, 90, 30)});
    // The opening goes from 50-140 to 100-190. Wall is lost at 140-190 and gained at 50-100, while
    // 100-140 is open in both states and gets no band.
    QTest::newRow("door moved 50") << 3 << QList<QRectF>({QRectF(140, -15, 50, 30)})
                                   << QList<QRectF>({QRectF(50, -15, 50, 30)});
    // A wall of another height matches nowhere, so its full length appears in both colours.
    QTest::newRow("height changed") << 4 << QList<QRectF>({QRectF(0, -15, 300, 30)})
                                    << QList<QRectF>({QRectF(0, -15, 300, 30)});
}

// Both walls start out equal on the same axis; the case number says which of them gets openings or
// another height.
void TestOverlayGeneration::wallBands()
{
    QFETCH(int, caso);
    QFETCH(QList<QRectF>, gialle);
    QFETCH(QList<QRectF>, rosse);
    CTipoMurRec* vecchio = muro(m_originale, QLineF(0, 0, 300, 0));
    CTipoMurRec* nuovo = muro(m_modificato, QLineF(0, 0, 300, 0));
    if (caso == 1)
        nuovo->addOpeningNew(50, 90, m_w->defaultOpening());
    if (caso == 2 || caso == 3)
        vecchio->addOpeningNew(50, 90, m_w->defaultOpening());
    if (caso == 3)
        nuovo->addOpeningNew(100, 90, m_w->defaultOpening());
    if (caso == 4)
        nuovo->setAltezP(250, 250);
    QVERIFY(genera());
    // Any band that is not yellow is put with the red ones, so one in an unexpected colour upsets
    // the count.
    QList<QRectF> trovateG, trovateR;
    for (const Fascia& f : fasce(m_sovrapposto))
        (f.colore == kGiallo ? trovateG : trovateR).append(f.riquadro);
    // The sizes come first, so that the indexes below stay within the lists that were found.
    QCOMPARE(trovateG.size(), gialle.size());
    QCOMPARE(trovateR.size(), rosse.size());
    for (int i = 0; i < gialle.size(); ++i)
        QVERIFY2(vicino(trovateG.at(i), gialle.at(i)), qPrintable(QString::number(trovateG.at(i).left())));
    for (int i = 0; i < rosse.size(); ++i)
        QVERIFY2(vicino(trovateR.at(i), rosse.at(i)), qPrintable(QString::number(trovateR.at(i).left())));
}

// The case number selects the branch in kinds(), so the two must be changed together. A Conto
// reads demolished, new, rest: {1, 1, 0} is an element replaced, {0, 0, 1} one that is shared and
// shown once.
void TestOverlayGeneration::kinds_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Conto>("atteso");
    QTest::newRow("text reworded") << 0 << TYPE_TEXT << Conto{1, 1, 0};
    QTest::newRow("text unchanged") << 1 << TYPE_TEXT << Conto{0, 0, 1};
    // Elements are paired one to one: the single modified text accounts for one original, and the
    // second original is demolished.
    QTest::newRow("two equal texts against one") << 2 << TYPE_TEXT << Conto{1, 0, 1};
    QTest::newRow("rectangle at another level") << 3 << TYPE_RECT << Conto{1, 1, 0};
    QTest::newRow("point moved") << 4 << TYPE_PUNTO << Conto{1, 1, 0};
    QTest::newRow("object changed") << 5 << TYPE_OGGETTI << Conto{1, 1, 0};
    QTest::newRow("stair changed") << 6 << TYPE_STAIRS << Conto{1, 1, 0};
    QTest::newRow("mesh changed") << 7 << TYPE_MESH << Conto{1, 1, 0};
    QTest::newRow("arc against a sector") << 8 << TYPE_ARC << Conto{1, 1, 0};
    // The ends are off by at most 0.5 in each coordinate, and that must still count as the same
    // segment.
    QTest::newRow("segment moved within precision") << 9 << TYPE_SEGMENTI << Conto{0, 0, 1};
    // The shared part 0-100 goes with the rest and only 100-160 is new; nothing is demolished.
    QTest::newRow("segment lengthened") << 10 << TYPE_SEGMENTI << Conto{0, 1, 1};
    // The cut at 40 is no change to the drawing, but the shared line comes out as its two pieces,
    // hence 2.
    QTest::newRow("segment cut in two") << 11 << TYPE_SEGMENTI << Conto{0, 0, 2};
    // The segments overlap on 0-100, yet with different thickness they are not cut against each
    // other: each is kept whole in its own colour.
    QTest::newRow("segment of another thickness") << 12 << TYPE_SEGMENTI << Conto{1, 1, 0};
    QTest::newRow("circle unchanged") << 13 << TYPE_CIRCLE << Conto{0, 0, 1};
    QTest::newRow("segment reversed") << 14 << TYPE_SEGMENTI << Conto{0, 0, 1};
    QTest::newRow("dimension unchanged") << 15 << TYPE_DIMENSION << Conto{0, 0, 1};
    QTest::newRow("dimension with another marker") << 16 << TYPE_DIMENSION << Conto{1, 1, 0};
    QTest::newRow("polygon at another level") << 17 << TYPE_POLYGON << Conto{1, 1, 0};
}

void TestOverlayGeneration::kinds()
{
    QFETCH(int, caso);
    QFETCH(int, tipo);
    QFETCH(Conto, atteso);
    CTipoLucRec* o = m_originale;
    CTipoLucRec* m = m_modificato;
    // Both floors' texts keep the position they are created with, so only the wording can differ.
    auto testo = [this](CTipoLucRec* floor, const QString& s) {
        auto* t = new CTipoTxtRec(floor, m_w);
        t->setPlainText(s);
        return t;
    };
    auto segmento = [this](CTipoLucRec* floor, QLineF l) { return new CTipoSegRec(l, floor, m_w); };
    // Builds an object from a single rectangle. That rectangle is the child coloreDi() later reads
    // the colour from.
    auto oggetto = [this](CTipoLucRec* floor, QRectF r) {
        auto* rect = new CTipoRetRec(r, floor);
        rect->setMyDocument(m_w);
        return CTipoObjRec::createObjFromList(m_w, {rect}, floor, true);
    };
    // Radius and angles are the same for both arcs, so the kind alone tells them apart. The path
    // is rebuilt once all the values are set.
    auto nuovoArco = [this](CTipoLucRec* floor, ArcType kind) {
        auto* a = new CTipoArcoRec(floor, m_w);
        a->setRadius(50);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(180);
        a->setTipoArco(kind);
        a->rebuildPath();
        return a;
    };
    switch (caso) {
    case 0:
        testo(o, QStringLiteral("Cucina"));
        testo(m, QStringLiteral("Bagno"));
        break;
    case 1:
        testo(o, QStringLiteral("Cucina"));
        testo(m, QStringLiteral("Cucina"));
        break;
    case 2:
        testo(o, QStringLiteral("Cucina"));
        testo(o, QStringLiteral("Cucina"));
        testo(m, QStringLiteral("Cucina"));
        break;
    case 3: {
        new CTipoRetRec(QRectF(0, 0, 100, 50), o);
        auto* r = new CTipoRetRec(QRectF(0, 0, 100, 50), m);
        r->setQuotaELemento(30);
        break;
    }
    case 4:
        new MyPuntoGraphicItem(0, asterisco, QPointF(10, 10), o);
        new MyPuntoGraphicItem(0, asterisco, QPointF(60, 10), m);
        break;
    case 5:
        QVERIFY(oggetto(o, QRectF(0, 0, 50, 50)));
        QVERIFY(oggetto(m, QRectF(0, 0, 80, 50)));
        break;
    case 6: {
        new CTipoScalaRec(QRectF(0, 0, 100, 300), o);
        auto* s = new CTipoScalaRec(QRectF(0, 0, 100, 300), m);
        s->setDislivello(200);
        break;
    }
    case 7: {
        addTestMesh(o, m_w, kGridMesh);
        CTipoMeshRec* mesh = addTestMesh(m, m_w, kGridMesh);
        // Raised from its own level, so the two meshes differ by 50 wherever the first one lies.
        mesh->setQuotaELemento(mesh->quotaElemento() + 50);
        break;
    }
    case 8:
        nuovoArco(o, settore);
        nuovoArco(m, ArcType::arco);
        break;
    case 9:
        segmento(o, QLineF(0, 0, 100, 0));
        segmento(m, QLineF(0.5, 0.4, 100.3, -0.2));
        break;
    case 10:
        segmento(o, QLineF(0, 0, 100, 0));
        segmento(m, QLineF(0, 0, 160, 0));
        break;
    case 11:
        segmento(o, QLineF(0, 0, 100, 0));
        segmento(m, QLineF(0, 0, 40, 0));
        segmento(m, QLineF(40, 0, 100, 0));
        break;
    case 12: {
        segmento(o, QLineF(0, 0, 100, 0));
        segmento(m, QLineF(0, 0, 160, 0))->setPenSpessore(3);
        break;
    }
    case 13:
        new CTipoEllisseRec(QRectF(0, 0, 80, 40), o);
        new CTipoEllisseRec(QRectF(0, 0, 80, 40), m);
        break;
    case 14:
        segmento(o, QLineF(0, 0, 100, 50));
        segmento(m, QLineF(100, 50, 0, 0));
        break;
    case 15:
    case 16: {
        const QPolygonF catena({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)});
        new CTipoQuoteRec(catena, o);
        auto* q = new CTipoQuoteRec(catena, m);
        if (caso == 16)
            q->setMarker(asterisco);
        break;
    }
    case 17: {
        const QPolygonF quadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        new CTipoSolSpezRec(quadrato, o);
        auto* p = new CTipoSolSpezRec(quadrato, m);
        p->quota = 40;
        break;
    }
    }
    // Several of the constructors above are not given the document, so each element receives it
    // here before the generation runs.
    for (CTipoLucRec* floor : {o, m}) {
        for (QGraphicsItem* item : floor->childItems()) {
            if (auto* e = dynamic_cast<CTipiElementi*>(item))
                e->setMyDocument(m_w);
        }
    }
    QVERIFY(genera());
    QCOMPARE(conta(m_sovrapposto, tipo), atteso);
    // Shared segments are drawn in black. Any that is not red is tested, so a yellow one would
    // fail here too; case 9 is left out of the colour check.
    if (tipo == TYPE_SEGMENTI && atteso.altri > 0) {
        for (CTipoSegRec* s : diTipo<CTipoSegRec>(m_sovrapposto)) {
            if (s->getColorItem() != kRosso && caso != 9)
                QCOMPARE(s->getColorItem(), QColor(Qt::black));
        }
    }
    if (caso == 10) {
        for (CTipoSegRec* s : diTipo<CTipoSegRec>(m_sovrapposto)) {
            // The ends are put in order first, so x1 is the left end whichever way the piece was
            // drawn: 100 for the new part, 0 for the shared one.
            QLineF l = s->getLineaScene();
            OrdinaSegmentoCm(l);
            QCOMPARE(l.x1(), s->getColorItem() == kRosso ? 100.0 : 0.0);
        }
    }
}

// The shared part must keep the fill, line colour and heights of the slab, and only the added
// strip turns red.
void TestOverlayGeneration::slabEnlargedKeepsItsLookAndSlope()
{
    // A slab rising 0.1 per cm along x, enlarged by 50 cm on the right.
    auto solaio = [this](CTipoLucRec* floor, double larghezza) {
        auto* p = new CTipoSolSpezRec(
            QPolygonF({QPointF(0, 0), QPointF(larghezza, 0), QPointF(larghezza, 100), QPointF(0, 100)}),
            floor);
        p->setMyDocument(m_w);
        // One height for each corner, in the order of the polygon: 0, 10, 10, 0 for the width of
        // 100 and 0, 15, 15, 0 for 150. Both slabs lie in the same plane, so they differ in extent
        // alone.
        p->mz = {0, 0.1 * larghezza, 0.1 * larghezza, 0};
        p->setColoreArea(Qt::blue);
        p->setColorItem(Qt::darkGreen);
        return p;
    };
    solaio(m_originale, 100);
    solaio(m_modificato, 150);
    QVERIFY(genera());
    const QList<CTipoSolSpezRec*> poligoni = diTipo<CTipoSolSpezRec>(m_sovrapposto);
    QCOMPARE(poligoni.size(), 2);
    int comuni = 0, nuovi = 0;
    for (CTipoSolSpezRec* p : poligoni) {
        const QRectF r = p->mapToScene(p->polygon()).boundingRect();
        if (p->getColorItem() == kRosso) {
            ++nuovi;
            QCOMPARE(p->coloreArea(), kRosso);
            QVERIFY(vicino(r, QRectF(100, 0, 50, 100)));
        } else {
            ++comuni;
            QCOMPARE(p->coloreArea(), QColor(Qt::blue));
            QCOMPARE(p->getColorItem(), QColor(Qt::darkGreen));
            QVERIFY(vicino(r, QRectF(0, 0, 100, 100)));
        }
        // A polygon made by cutting needs a height for each of its own corners. At x 100 the wider
        // slab has no corner, so its strip must get the value 10 from the slope; at 150 it is 15.
        QCOMPARE(p->mz.size(), p->polygon().size());
        for (int i = 0; i < p->polygon().size(); ++i)
            QVERIFY(std::fabs(p->mz.at(i) - 0.1 * p->mapToScene(p->polygon().at(i)).x()) < 1e-6);
    }
    QCOMPARE(comuni, 1);
    QCOMPARE(nuovi, 1);
}

void TestOverlayGeneration::differenceInTwoPartsAndHoles_data()
{
    QTest::addColumn<QPointF>("origine");
    QTest::newRow("near the origin") << QPointF();
    // Doubles are still finer than 1e-8 at this size, well within the 1e-6 of vicino(), whereas
    // floats would be 4 apart.
    QTest::newRow("survey coordinates") << QPointF(4.5e7, -1.2e7);
}

// The modified slab sticks out above and below the original. That gives two demolished parts, at x
// 0-100 and 200-300, two new ones at y -50 to 0 and 100 to 150, and one shared square between
// them.
void TestOverlayGeneration::differenceInTwoPartsAndHoles()
{
    QFETCH(QPointF, origine);
    const QPointF& d = origine;
    // The original 0-300 with a hole at 20-60; the modified crosses it at 100-200.
    auto* o = new CTipoSolSpezRec(
        QPolygonF({d + QPointF(0, 0), d + QPointF(300, 0), d + QPointF(300, 100), d + QPointF(0, 100)}),
        m_originale);
    o->setMyDocument(m_w);
    o->mz = QVector<qreal>(4, 0);
    auto* foro = new CTipoSolSpezRec(
        QPolygonF({d + QPointF(20, 20), d + QPointF(60, 20), d + QPointF(60, 60), d + QPointF(20, 60)}),
        m_originale);
    foro->mz = QVector<qreal>(4, 0);
    // The hole is handed to the slab and has to come back as a hole of the part that contains it.
    o->addHole(foro);
    auto* m = new CTipoSolSpezRec(QPolygonF({d + QPointF(100, -50), d + QPointF(200, -50),
                                             d + QPointF(200, 150), d + QPointF(100, 150)}),
                                  m_modificato);
    m->setMyDocument(m_w);
    m->mz = QVector<qreal>(4, 0);
    QVERIFY(genera());
    QList<CTipoSolSpezRec*> gialli, rossi, altri;
    for (CTipoSolSpezRec* p : diTipo<CTipoSolSpezRec>(m_sovrapposto))
        (p->getColorItem() == kGiallo ? gialli : p->getColorItem() == kRosso ? rossi : altri).append(p);
    QCOMPARE(gialli.size(), 2);
    QCOMPARE(rossi.size(), 2);
    QCOMPARE(altri.size(), 1);
    // The order in which the parts are generated is not assumed; after sorting, the first one is
    // the left part, the one around the hole.
    std::sort(gialli.begin(), gialli.end(), [](CTipoSolSpezRec* a, CTipoSolSpezRec* b) {
        return a->mapToScene(a->polygon()).boundingRect().left()
               < b->mapToScene(b->polygon()).boundingRect().left();
    });
    QCOMPARE(gialli.at(0)->holes().size(), 1);
    QVERIFY(vicino(
        gialli.at(0)->holes().first()->mapToScene(gialli.at(0)->holes().first()->polygon()).boundingRect(),
        QRectF(d + QPointF(20, 20), QSizeF(40, 40))));
    QVERIFY(gialli.at(1)->holes().isEmpty());
    QVERIFY(vicino(altri.first()->mapToScene(altri.first()->polygon()).boundingRect(),
                   QRectF(d + QPointF(100, 0), QSizeF(100, 100))));
}

// Each modified slab has to be taken from what the one before it left. Subtracting them from the
// whole original separately would give 100-300 and 0-200 in place of 100-200.
void TestOverlayGeneration::originalLessEveryModifiedOverIt()
{
    // Two modified slabs cover the original's two ends: only the middle is demolished.
    auto rett = [this](CTipoLucRec* floor, double x0, double x1) {
        auto* p = new CTipoSolSpezRec(
            QPolygonF({QPointF(x0, 0), QPointF(x1, 0), QPointF(x1, 100), QPointF(x0, 100)}), floor);
        p->setMyDocument(m_w);
        p->mz = QVector<qreal>(4, 0);
        return p;
    };
    rett(m_originale, 0, 300);
    rett(m_modificato, -50, 100);
    rett(m_modificato, 200, 350);
    QVERIFY(genera());
    QList<QRectF> gialli, rossi, altri;
    for (CTipoSolSpezRec* p : diTipo<CTipoSolSpezRec>(m_sovrapposto)) {
        const QRectF r = p->mapToScene(p->polygon()).boundingRect();
        (p->getColorItem() == kGiallo ? gialli : p->getColorItem() == kRosso ? rossi : altri).append(r);
    }
    QCOMPARE(gialli.size(), 1);
    QVERIFY(vicino(gialli.first(), QRectF(100, 0, 100, 100)));
    // The new parts are -50 to 0 and 300 to 350, the shared ones 0-100 and 200-300.
    QCOMPARE(rossi.size(), 2);
    QCOMPARE(altri.size(), 2);
}

void TestOverlayGeneration::cancelLeavesTheDrawing()
{
    // One visible element on the overlay floor is enough to bring up the question.
    auto* presente = new CTipoSegRec(QLineF(0, 0, 10, 0), m_sovrapposto, m_w);
    new CTipoSegRec(QLineF(0, 0, 100, 0), m_modificato, m_w);
    // Counted over the whole scene, so that anything left behind on another floor would show as
    // well.
    const int oggettiScena = m_w->scene()->items().size();
    const int passi = m_w->undoStack->count();
    // Made before the call, because the message box appears and has to be answered while genera()
    // is running.
    ModalAnswer answer(QMessageBox::Cancel);
    QVERIFY(!genera());
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Il piano sovrapposto contiene elementi"));
    QCOMPARE(answer.informativeText(), QStringLiteral("Li vuoi cancellare?"));
    QCOMPARE(answer.defaultButton(), QMessageBox::Cancel);
    QCOMPARE(mostrati(m_sovrapposto), QList<QGraphicsItem*>({presente}));
    QCOMPARE(m_w->scene()->items().size(), oggettiScena);
    QCOMPARE(m_w->undoStack->count(), passi);
}

// Clearing the overlay floor marks its elements deleted and hides them but does not destroy them,
// so the pointers held here stay usable and undo can show the element again.
void TestOverlayGeneration::clearedElementsComeBackWithUndo()
{
    auto* presente = new CTipoSegRec(QLineF(0, 500, 10, 500), m_sovrapposto, m_w);
    auto* nascosto = new CTipoSegRec(QLineF(0, 600, 10, 600), m_sovrapposto, m_w);
    nascosto->setVisible(false);
    new CTipoSegRec(QLineF(0, 0, 100, 0), m_modificato, m_w);
    {
        ModalAnswer answer(QMessageBox::Ok);
        QVERIFY(genera());
        QVERIFY(answer.seen());
    }
    QVERIFY(presente->deleted());
    QVERIFY(!presente->isVisible());
    // A hidden element was not counted and is left as it was.
    QVERIFY(!nascosto->deleted());
    // Only the newly generated segment counts: the cleared one is deleted and the other one
    // hidden.
    QCOMPARE(conta(m_sovrapposto, TYPE_SEGMENTI), (Conto{0, 1, 0}));
    // Clearing and generating are undone together: one undo removes the new segment and returns
    // the old one.
    m_w->undoStack->undo();
    QCOMPARE(mostrati(m_sovrapposto), QList<QGraphicsItem*>({presente}));
    QVERIFY(!nascosto->isVisible());
}

void TestOverlayGeneration::hiddenAndUnsortedElements()
{
    // A hidden text of the original floor takes no part, as on the modified side.
    auto* nascosto = new CTipoTxtRec(m_originale, m_w);
    nascosto->setPlainText(QStringLiteral("Cucina"));
    nascosto->setVisible(false);
    auto* visibile = new CTipoTxtRec(m_modificato, m_w);
    // The same wording on purpose: if the hidden text took part, the two would pair up and the
    // count would be {0, 0, 1}.
    visibile->setPlainText(QStringLiteral("Cucina"));
    // A picture on each floor: the original's is demolished, the modified's new.
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::green);
    // The same picture on both floors, 200 apart. Both must reach the overlay, each at the place
    // it had.
    auto* vecchia = new CTipoPixmapRec(pixmap, m_originale);
    vecchia->setMyDocument(m_w);
    auto* nuova = new CTipoPixmapRec(pixmap, m_modificato);
    nuova->setMyDocument(m_w);
    nuova->setPos(200, 0);
    QVERIFY(genera());
    QCOMPARE(conta(m_sovrapposto, TYPE_TEXT), (Conto{0, 1, 0}));
    QList<QPointF> immagini;
    for (QGraphicsItem* item : mostrati(m_sovrapposto)) {
        if (item->type() == CTipoPixmapRec::Type)
            immagini.append(item->scenePos());
    }
    // The order of the children is not part of what is tested, so the positions are sorted before
    // they are compared.
    std::sort(immagini.begin(), immagini.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    QCOMPARE(immagini, QList<QPointF>({QPointF(0, 0), QPointF(200, 0)}));
}

// The generation has to cut and compare without touching the elements of the modified floor
// itself.
void TestOverlayGeneration::modifiedFloorIsLeftAlone()
{
    auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), m_modificato, m_w);
    CTipoMurRec* w = muro(m_modificato, QLineF(0, 100, 200, 100));
    w->addOpeningNew(50, 90, m_w->defaultOpening());
    // Overlaps the modified segment on 0-40, so there is something to cut; a cut made on the
    // floor's own segment would change its line.
    new CTipoSegRec(QLineF(0, 0, 40, 0), m_originale, m_w);
    // The pointers in their order: an element replaced by an equal copy would fail the comparison
    // too.
    const QList<QGraphicsItem*> prima = m_modificato->childItems();
    // No working floor stays in the scene.
    auto piani = [this] {
        int n = 0;
        for (QGraphicsItem* item : m_w->scene()->items())
            n += item->type() == CTipoLucRec::Type ? 1 : 0;
        return n;
    };
    // Counted before the call and again after it, so a floor added to the scene and left there
    // would show.
    const int pianiPrima = piani();
    QVERIFY(genera());
    QCOMPARE(m_modificato->childItems(), prima);
    QCOMPARE(s->line(), QLineF(0, 0, 100, 0));
    QCOMPARE(w->getListOpening().size(), 1);
    QCOMPARE(piani(), pianiPrima);
}

VELTOCAD_TEST_MAIN(TestOverlayGeneration)
#include "tst_overlaygeneration.moc"
