// The cleaning dialog on a document without a window: the region and its
// height band, hiding and thinning inside or outside it, the groups, and
// what Reset, Cancel and OK leave of the points.
#include "Dialog/dialogdeletepointscloud.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Dialog/dialognomegruppocloud.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "messaggimostrati.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

using Punti = std::vector<float>;
using Tenuti = QVector<bool>;

// The reference height is added to the floor's level to place the points: on a floor at 300 with a
// reference of 50, a point of height 50 lies at 400.
CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, const QVector<Punti>& parts, double reference = 0)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    cloud->setQuotaRIferimento(reference);
    int n = 0;
    for (const Punti& xyz : parts) {
        auto* part = new RAzEDPointcloud(doc);
        // One colour per point, hence a third of the number of floats. The groups test later
        // checks that colours travel with their points.
        part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff00ff00u));
        // Parts are named P0, P1 and so on in the order given, which is also their order in the
        // cloud.
        part->setNome(QStringLiteral("P%1").arg(n++));
        cloud->aggiungiParte(part);
    }
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// Selected as the user's click would: the document lets it be.
void seleziona(Documento* doc, QGraphicsItem* item)
{
    // Qt ignores setSelected on an item that is not selectable, so the tests call
    // setSelectableMovable before coming here.
    doc->selezionaTutto = true;
    item->setSelected(true);
    doc->selezionaTutto = false;
}

// One flag per point, running through the parts in order, hidden points included: in a cloud of
// parts with 4 and 2 points, index 4 is the first point of the second part.
Tenuti tenuti(const CTipoCloudRec* cloud)
{
    Tenuti kept;
    for (const RAzEDPointcloud* part : cloud->parti())
        for (std::uint64_t i = 0; i < part->size(); ++i)
            kept.append(part->tenuto(i));
    return kept;
}

QPushButton* pulsante(DialogDeletePointsCloud& dialog, QDialogButtonBox::StandardButton which)
{
    // Found by its standard role, so the tests do not depend on the label or its language.
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

template <typename T>
T* campo(DialogDeletePointsCloud& dialog, const char* name)
{
    // The name has to be the widget's object name and T its class or a base of it, since findChild
    // gives null otherwise.
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Answers the group-name dialog with name, accepted.
struct NomeGruppo
{
    // Create it before the click that opens the name dialog: that click does not return until the
    // dialog is answered, so the answer must already be waiting.
    explicit NomeGruppo(const QString& name)
        : watch(DialogNomeGruppoCLoud::staticMetaObject,
                [name](QDialog* d) {
                    // The name is captured by value, as this runs after the constructor and its
                    // argument are gone.
                    d->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(name);
                    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                },
                true)
    {
    }
    ModalWatch watch;
};

// The corners frame the cloud: (0..100) in plan and in height.
const Punti kCornici{0, 0, 0, 100, 100, 100};

// The corners go first, so the first two flags of an expected list belong to them. With an empty
// list the cloud holds just the corners.
Punti con(Punti more)
{
    more.insert(more.begin(), kCornici.begin(), kCornici.end());
    return more;
}

} // namespace

// Each test builds the floor, the cloud and any region shape, selects what it needs and then
// creates the dialog, which takes its clouds and the height limits from what it finds at that
// moment. Apply merely hides points; OK makes the change lasting, while Reset and Cancel draw
// everything again.
class TestDialogDeletePointsCloudRegioni : public QObject
{
    Q_OBJECT

    DocumentoProva* m_doc = nullptr;
    CTipoLucRec* m_floor = nullptr;

    // Writes a length as the document's own formatter does, so texts are compared and typed in the
    // form the fields use.
    QString lunghezza(double v) { return m_doc->FormatLunghezza()->formatReal(v); }

private slots:
    void init()
    {
        m_doc = new DocumentoProva;
        m_floor = addActiveTestFloor(m_doc);
        // A known starting value; apply() later checks that the flag follows the inside or outside
        // choice.
        m_doc->puliziaPuntiInterni = true;
    }
    void cleanup()
    {
        delete m_doc;
        m_doc = nullptr;
    }

    void apply_data()
    {
        QTest::addColumn<Punti>("points");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("reference");
        // 0 none, 1 a slab, 2 a flat polygon over (20..80); 4 a cylinder and
        // 5 a flat circle, 6 a box and 7 a flat rectangle over the same.
        QTest::addColumn<int>("region");
        // True acts on the points inside the region and band, false on those outside.
        QTest::addColumn<bool>("inner");
        QTest::addColumn<double>("distance");
        // Typed band, empty for "Ingombro"'s.
        QTest::addColumn<QString>("band");
        // What is still drawn after Apply, one flag per point, the corners first.
        QTest::addColumn<Tenuti>("kept");

        // Two points at the centre of the plan, at heights 50 and 10. The height is the middle
        // number of each triple.
        const Punti mid{50, 50, 50, 50, 10, 50};
        // The band runs from 0 to 100 and the corners lie exactly on those limits, so they stay
        // while 50 and 10 go.
        QTest::newRow("extent band excludes its limits") << con(mid) << 0.0 << 0.0 << 0 << true << 0.0 << QString()
                                                         << Tenuti{true, true, false, false};
        QTest::newRow("outer gives the complement") << con(mid) << 0.0 << 0.0 << 0 << false << 0.0 << QString()
                                                    << Tenuti{false, false, true, true};
        // The fields read 350 to 450, that is 300 + 50 and 100 more, and the points are compared
        // at the same absolute heights: 50 lies at 400 and goes.
        QTest::newRow("extent in absolute heights") << con(mid) << 300.0 << 50.0 << 0 << true << 0.0 << QString()
                                                    << Tenuti{true, true, false, false};
        // Three points on one vertical at heights 50, 10 and 30. The solid regions span 20 to 40,
        // so only the last lies within them.
        const Punti slab{50, 50, 50, 50, 10, 50, 50, 30, 50};
        QTest::newRow("a slab hides between bottom and top") << con(slab) << 0.0 << 0.0 << 1 << true << 0.0
                                                             << QString() << Tenuti{true, true, true, true, false};
        // Slab and cloud both rise with the floor: the slab spans 320 to 340 and the point at 330
        // goes, as it does on the ground.
        QTest::newRow("a slab on a raised floor") << con(slab) << 300.0 << 0.0 << 1 << true << 0.0 << QString()
                                                  << Tenuti{true, true, true, true, false};
        // A flat shape brings no heights of its own, so the fields' band of 0 to 100 decides and
        // all three points go.
        QTest::newRow("a flat polygon at every height") << con(slab) << 0.0 << 0.0 << 2 << true << 0.0 << QString()
                                                        << Tenuti{true, true, false, false, false};
        QTest::newRow("a cylinder hides between its base and top")
            << con(slab) << 0.0 << 0.0 << 4 << true << 0.0 << QString() << Tenuti{true, true, true, true, false};
        // The circle has a base and height set as well, but as long as it is not made a cylinder
        // they must not narrow the band.
        QTest::newRow("a flat circle at every height")
            << con(slab) << 0.0 << 0.0 << 5 << true << 0.0 << QString() << Tenuti{true, true, false, false, false};
        QTest::newRow("a box on a raised floor")
            << con(slab) << 300.0 << 0.0 << 6 << true << 0.0 << QString() << Tenuti{true, true, true, true, false};
        QTest::newRow("a flat rectangle at every height")
            << con(slab) << 0.0 << 0.0 << 7 << true << 0.0 << QString() << Tenuti{true, true, false, false, false};
        // The second of two near points in a cell goes though it lies above
        // the slab: the fields' band holds.
        const Punti near{50, 50, 50, 50, 10, 50, 50, 30, 50, 51, 51, 51};
        // The points at 50 and 51 are about 1.7 apart, under the distance of 10. Heights 10 and 30
        // are 20 away from their nearest neighbours, so they have nothing to be thinned against.
        QTest::newRow("thinning takes the fields' band") << con(near) << 0.0 << 0.0 << 1 << true << 10.0 << QString()
                                                         << Tenuti{true, true, true, true, true, false};
        // The close pair lies inside the polygon and is left alone. Outside there are just the two
        // corners, far more than 10 apart.
        QTest::newRow("thinning outside keeps the inside whole")
            << con(near) << 0.0 << 0.0 << 2 << false << 10.0 << QString()
            << Tenuti{true, true, true, true, true, true};
        // With cells of 10, -1 and 1 both truncate to cell 0, and being about 3.5 apart the second
        // goes. The point at 9 shares the cell but is about 10.4 from the first, so it stays; 11
        // falls in the next cell and stays although it is 2 from 9. Rounding down would part -1
        // from 1 and change the result. The band is typed because the extent, -1 to 1, excludes
        // its own limits and with them every point.
        QTest::newRow("cells truncated toward zero")
            << Punti{-1, -1, -1, 1, 1, 1, 9, 1, 1, 11, 1, 1} << 0.0 << 0.0 << 3 << true << 10.0
            << QStringLiteral("-1000 1000") << Tenuti{true, false, true, true};
    }

    void apply()
    {
        QFETCH(Punti, points);
        QFETCH(double, level);
        QFETCH(double, reference);
        QFETCH(int, region);
        QFETCH(bool, inner);
        QFETCH(double, distance);
        QFETCH(QString, band);
        QFETCH(Tenuti, kept);
        // Set before the dialog is built, since the band fields are filled from the floor's level.
        m_floor->setQuotaLuc(level);
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {points}, reference);
        seleziona(m_doc, cloud);
        if (region >= 4) {
            // Generic because the circle and the rectangle are set alike: base 20 and height 20,
            // so 20 to 40 once they are made solid.
            const auto heights = [](auto* solid) {
                solid->setQuota(20);
                solid->setAltezza(20);
                return solid;
            };
            CTipiElementi* shape = nullptr;
            if (region <= 5) {
                // Drawn around its own origin and then moved to (50, 50), which puts it over
                // 20..80 in plan like the other shapes. It also checks that the region is read
                // where the item stands.
                auto* circle = heights(new CTipoEllisseRec(QRectF(-30, -30, 60, 60), m_floor));
                circle->setRadius(30);
                circle->setRadius2(30);
                circle->setPos(50, 50);
                if (region == 4)
                    circle->setTipo3D(cilindro);
                shape = circle;
            } else {
                auto* rect = heights(new CTipoRetRec(QRectF(20, 20, 60, 60), m_floor));
                if (region == 6)
                    rect->setTipo3D(prisma);
                shape = rect;
            }
            shape->setMyDocument(m_doc);
            shape->setSelectableMovable();
            // The shape is held as CTipiElementi here, so reaching its graphics item takes a
            // run-time cast.
            seleziona(m_doc, dynamic_cast<QGraphicsItem*>(shape));
        } else if (region > 0) {
            // Region 3 lies around the origin, so that it holds the points on both sides of zero.
            const QRectF area = region == 3 ? QRectF(-20, -20, 40, 40) : QRectF(20, 20, 60, 60);
            auto* polygon = new CTipoSolSpezRec(QPolygonF(area), m_floor);
            polygon->setMyDocument(m_doc);
            polygon->setSelectableMovable();
            if (region == 1) {
                polygon->setTipo3D(solaio);
                // This is the top of the slab: with a thickness of 20 it reaches down to 20.
                polygon->quota = 40;
                polygon->spessoreSolaio = 20;
            }
            seleziona(m_doc, polygon);
        }
        // The cloud and the shape are selected by now. The dialog works from the document alone,
        // with no window given.
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        QCOMPARE(dialog.nuvole().size(), 1);
        if (!band.isEmpty()) {
            // The two limits are split at the blank and typed as plain text.
            campo<QLineEdit>(dialog, "lineEdit_min")->setText(band.section(QLatin1Char(' '), 0, 0));
            campo<QLineEdit>(dialog, "lineEdit_max")->setText(band.section(QLatin1Char(' '), 1, 1));
        } else {
            QCOMPARE(campo<QLineEdit>(dialog, "lineEdit_min")->text(), lunghezza(level + reference));
            // The cloud is 100 high, from one corner to the other.
            QCOMPARE(campo<QLineEdit>(dialog, "lineEdit_max")->text(), lunghezza(level + reference + 100));
        }
        (inner ? campo<QRadioButton>(dialog, "radioButton_Int") : campo<QRadioButton>(dialog, "radioButton_Ext"))
            ->click();
        // Without this click the dialog stays in its hiding mode; a positive distance switches it
        // to thinning.
        if (distance > 0) {
            campo<QRadioButton>(dialog, "radioButton_semplifica")->click();
            campo<QLineEdit>(dialog, "lineEdit_distanzaMinima")->setText(lunghezza(distance));
        }
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), kept);
        QCOMPARE(dialog.rimanenti(), std::uint64_t(kept.count(true)));
        // Apply leaves the inside or outside choice in the document.
        QCOMPARE(m_doc->puliziaPuntiInterni, inner);
        // Nothing leaves the cloud before OK.
        QCOMPARE(cloud->numeroPunti64(), std::uint64_t(kept.size()));
    }

    // A smaller region redraws what it no longer holds; the extent twice
    // holds each cloud once.
    void secondApplyStartsAgain()
    {
        // Both inner points lie in the first region, 20..80. The second, 60..80, holds just the
        // one at 70.
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({30, 50, 30, 70, 50, 70})});
        auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(20, 20, 60, 60)), m_floor);
        polygon->setMyDocument(m_doc);
        polygon->setSelectableMovable();
        seleziona(m_doc, polygon);
        seleziona(m_doc, cloud);
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        // Clicked twice on purpose: four points in all, not eight, show that the cloud was not
        // added a second time.
        campo<QPushButton>(dialog, "pushButton_ingombro")->click();
        campo<QPushButton>(dialog, "pushButton_ingombro")->click();
        QCOMPARE(dialog.nuvole().size(), 1);
        QCOMPARE(dialog.numeroPunti(), std::uint64_t(4));
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, false, false}));
        // The shape is changed while the dialog is open. Apply reads it afresh and starts from
        // everything drawn, so the point at 30 comes back and the one at 70 stays hidden.
        polygon->setPolygon(QPolygonF(QRectF(60, 60, 20, 20)));
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, true, false}));
    }

    void resetAndCancelDrawEverything_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("reset") << false;
        QTest::newRow("cancel") << true;
    }

    void resetAndCancelDrawEverything()
    {
        QFETCH(bool, cancel);
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50})});
        // Nothing is selected: the dialog takes the cloud by itself when it is the only one in the
        // drawing.
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, false}));
        auto* label = campo<QLabel>(dialog, "label_4");
        // The count is written with the locale's digit grouping, hence %L1 here too.
        QVERIFY(label->text().contains(QStringLiteral("Punti rimanenti: %L1").arg(2)));
        pulsante(dialog, cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Reset)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, true}));
        // The part's own tally of drawn points has to agree with the flags.
        QCOMPARE(cloud->parti().front()->mostrati(), std::uint64_t(3));
        if (cancel) {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            return;
        }
        QVERIFY(label->text().contains(QStringLiteral("Punti rimanenti: %L1").arg(3)));
        // Applied before the reset: OK applies nothing again and deletes nothing.
        ModalAnswer ok(QMessageBox::Ok);
        pulsante(dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(ok.seen());
        QCOMPARE(cloud->numeroPunti64(), std::uint64_t(3));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void escapeDrawsEverything()
    {
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50})});
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        dialog.show();
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, false}));
        // Escape goes through reject and must restore the points as the Cancel button does. The
        // dialog is shown first so that it can receive the key.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, true}));
        QVERIFY(!dialog.isVisible());
    }

    void okDeletesWhatTheLastApplyHid()
    {
        // The last point has height 0, on the limit of the band, so it is the one of the second
        // part that stays.
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50, 40, 40, 40}), {60, 60, 60, 50, 0, 50}});
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, false, false, false, true}));
        // Building the cloud may have marked the document, so the mark is cleared to show what OK
        // alone does to it.
        m_doc->finestra()->setModificato(false);
        {
            // Cancel in the confirmation leaves all as it is.
            ModalAnswer no(QMessageBox::Cancel);
            // The click returns after the confirmation has been answered, so the answering object
            // must exist before it. The block ends its life before the next one is created.
            pulsante(dialog, QDialogButtonBox::Ok)->click();
            QVERIFY(no.seen());
            QCOMPARE(no.text(), QStringLiteral("<b>Operazione:</b> Cancellazione / Semplificazione"));
            QCOMPARE(no.defaultButton(), QMessageBox::Cancel);
            QCOMPARE(cloud->numeroPunti64(), std::uint64_t(6));
        }
        QVERIFY(!m_doc->finestra()->modificato());
        ModalAnswer ok(QMessageBox::Ok);
        pulsante(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(cloud->parti().at(0)->getPointsarray(), kCornici);
        QCOMPARE(cloud->parti().at(1)->getPointsarray(), (Punti{50, 0, 50}));
        // The cloud's total is brought up to date with the deletion: two points left in the first
        // part and one in the second.
        QCOMPARE(cloud->totalePunti, 3);
        QVERIFY(m_doc->finestra()->modificato());
    }

    void zeroDistanceRefused()
    {
        // The last two points are half a unit apart, so any thinning at a larger distance could
        // hide one of them; all four flags must stay true.
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50, 50.5f, 50, 50})});
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        campo<QRadioButton>(dialog, "radioButton_semplifica")->click();
        campo<QLineEdit>(dialog, "lineEdit_distanzaMinima")->setText(lunghezza(0));
        // Collects the texts of the messages shown, so it too has to stand before the click.
        MessaggiMostrati shown;
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(shown.texts, QStringList{QStringLiteral("La distanza minima fra i punti deve essere maggiore di zero")});
        QCOMPARE(tenuti(cloud), (Tenuti{true, true, true, true}));
    }

    void groups()
    {
        // Five points, three in the first part and two in the second.
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50}), {20, 20, 20, 60, 60, 60}});
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        {
            // Without an Apply every point goes to the group, the parts left empty.
            NomeGruppo name(QStringLiteral("Tutti"));
            MessaggiMostrati shown;
            campo<QPushButton>(dialog, "pushButton_creaGruppo")->click();
            QCOMPARE(name.watch.shown(), 1);
            QCOMPARE(shown.texts, QStringList{QStringLiteral("Uno o più gruppi sono privi di punti")});
        }
        // One size per group, the original parts first and new groups after them. Emptied parts
        // keep their place, which is why the message about empty groups appears.
        QCOMPARE(dialog.dimensioniGruppi(), (QVector<std::uint64_t>{0, 0, 5}));
        // The band hides the points at 50, 20 and 60 and leaves the two corners drawn; the next
        // group takes what is drawn.
        pulsante(dialog, QDialogButtonBox::Apply)->click();
        {
            NomeGruppo name(QStringLiteral("Bordo"));
            MessaggiMostrati shown;
            campo<QPushButton>(dialog, "pushButton_creaGruppo")->click();
            QCOMPARE(shown.texts, QStringList{QStringLiteral("Uno o più gruppi sono privi di punti")});
        }
        // The corners, drawn both times, end in the second group.
        QCOMPARE(dialog.dimensioniGruppi(), (QVector<std::uint64_t>{0, 0, 3, 2}));
        ModalAnswer ok(QMessageBox::Ok);
        pulsante(dialog, QDialogButtonBox::Ok)->click();
        // Creating groups is a different operation from deleting: the three hidden points are kept
        // in their group, and the total below is still 5.
        QCOMPARE(ok.text(), QStringLiteral("<b>Operazione:</b> Creazione gruppi"));
        const auto& parts = cloud->parti();
        QCOMPARE(int(parts.size()), 4);
        QCOMPARE(parts.at(2)->nome(), QStringLiteral("Tutti"));
        // The group holds its points in the order they had, first part before second.
        QCOMPARE(parts.at(2)->getPointsarray(), (Punti{50, 50, 50, 20, 20, 20, 60, 60, 60}));
        QCOMPARE(parts.at(3)->nome(), QStringLiteral("Bordo"));
        QCOMPARE(parts.at(3)->getPointsarray(), kCornici);
        QCOMPARE(parts.at(3)->getColorsarray(), (std::vector<quint32>(2, 0xff00ff00u)));
        // A part created by the dialog must know the cloud it belongs to, as the original ones do.
        QCOMPARE(parts.at(3)->itemCloud(), cloud);
        QCOMPARE(cloud->totalePunti, 5);
    }

    void groupsNeedOneCloud()
    {
        CTipoCloudRec* one = nuvola(m_doc, m_floor, {con({})});
        CTipoCloudRec* two = nuvola(m_doc, m_floor, {con({})});
        {
            seleziona(m_doc, one);
            seleziona(m_doc, two);
            DialogDeletePointsCloud both(nullptr, m_doc);
            QVERIFY(both.windowTitle().endsWith(QStringLiteral(" (2)")));
            MessaggiMostrati shown;
            campo<QPushButton>(both, "pushButton_creaGruppo")->click();
            QCOMPARE(shown.texts, QStringList{QStringLiteral(
                                      "Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti")});
            // Ends the first dialog before the selection it was built from is cleared.
            both.reject();
            m_doc->scene()->clearSelection();
        }
        // With two clouds and none selected the dialog picks neither, so its fields stay empty and
        // the buttons that act on points are off. Cancel still has to work.
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        QVERIFY(dialog.windowTitle().endsWith(QStringLiteral(" (0)")));
        QVERIFY(campo<QLineEdit>(dialog, "lineEdit_min")->text().isEmpty());
        QVERIFY(campo<QLineEdit>(dialog, "lineEdit_max")->text().isEmpty());
        QVERIFY(!pulsante(dialog, QDialogButtonBox::Apply)->isEnabled());
        QVERIFY(!pulsante(dialog, QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!campo<QPushButton>(dialog, "pushButton_creaGruppo")->isEnabled());
        QVERIFY(pulsante(dialog, QDialogButtonBox::Cancel)->isEnabled());
        QVERIFY(campo<QCheckBox>(dialog, "checkBox_riduci_finestra")->isEnabled());
    }

    // The band of the floor's section: its level, the section height on it
    // and the window's thickness.
    void sectionBand()
    {
        m_floor->setQuotaLuc(300);
        m_floor->setQuotaSezioneCloud(150);
        m_doc->gPOE.spessoreSezione = 5;
        nuvola(m_doc, m_floor, {con({})});
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        campo<QPushButton>(dialog, "pushButton_spessoresez")->click();
        // The section lies at 300 + 150 = 450 and its thickness of 5 is split evenly: 2.5 below
        // and 2.5 above.
        QCOMPARE(campo<QLineEdit>(dialog, "lineEdit_min")->text(), lunghezza(447.5));
        QCOMPARE(campo<QLineEdit>(dialog, "lineEdit_max")->text(), lunghezza(452.5));
    }

    void groupBeyondTheLastRefused()
    {
        // Fills the cloud to the limit, one point per part, so the next group would be one too
        // many.
        QVector<Punti> parts(DialogDeletePointsCloud::kMassimoGruppi, Punti{1, 1, 1});
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, parts);
        DialogDeletePointsCloud dialog(nullptr, m_doc);
        MessaggiMostrati shown;
        // The refusal comes before any name is asked for, so nothing here stands ready to answer a
        // name dialog.
        campo<QPushButton>(dialog, "pushButton_creaGruppo")->click();
        QCOMPARE(shown.texts, QStringList{QStringLiteral("Una nuvola può avere al massimo 256 gruppi")});
        QCOMPARE(dialog.dimensioniGruppi().size(), DialogDeletePointsCloud::kMassimoGruppi);
        QCOMPARE(int(cloud->parti().size()), DialogDeletePointsCloud::kMassimoGruppi);
    }

    // The dialog holds no cloud that left the drawing: it closes as Cancel.
    void closesWhenItsCloudGoes_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("deleted") << false;
        QTest::newRow("destroyed") << true;
    }

    void closesWhenItsCloudGoes()
    {
        QFETCH(bool, destroyed);
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {con({50, 50, 50})});
        CTipoCloudRec* other = nuvola(m_doc, m_floor, {con({50, 50, 50})});
        seleziona(m_doc, cloud);
        seleziona(m_doc, other);
        // On the heap and watched by a QPointer, because the dialog is to delete itself on closing
        // and the test has to see that happen.
        QPointer<DialogDeletePointsCloud> dialog = new DialogDeletePointsCloud(nullptr, m_doc);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QCOMPARE(dialog->nuvole().size(), 2);
        pulsante(*dialog, QDialogButtonBox::Apply)->click();
        QCOMPARE(tenuti(other), (Tenuti{true, true, false}));
        if (destroyed) {
            m_doc->scene()->removeItem(cloud);
            delete cloud;
        } else {
            // The item is marked deleted but still exists, unlike in the other row, where the
            // object itself is gone. The dialog must notice both.
            cloud->setDeleted(true);
        }
        // The close waits for events to run, then the deletion.
        QCoreApplication::processEvents();
        // Processing events from a test function leaves a deferred deletion pending, so it is
        // delivered explicitly; the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        // Closing counts as Cancel, so the cloud that remains has its hidden point drawn again.
        QCOMPARE(tenuti(other), (Tenuti{true, true, true}));
    }
};

VELTOCAD_TEST_MAIN(TestDialogDeletePointsCloudRegioni)
#include "tst_dialogdeletepointscloud_regioni.moc"
