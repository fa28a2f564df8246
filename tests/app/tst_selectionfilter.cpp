// Which items the palette lets the user pick, the element kind it has
// chosen, and the edit menu's texts for each selection kind.
#include <QAction>
#include <QGraphicsRectItem>
#include <QMessageBox>
#include <QToolButton>

#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// QTest::addColumn and QFETCH carry the kind through Qt's metatype system, so the enum is declared
// here, at namespace scope and ahead of menuTexts_data, which uses it as a column type.
Q_DECLARE_METATYPE(TipoSelezioneMultipla)

namespace {

// An item of any type code, for the codes no element class answers yet.
class Finto : public QGraphicsRectItem
{
public:
    // The code is the complete value type() returns, so callers add QGraphicsItem::UserType
    // themselves, as in UserType + TYPE_SECTOR.
    explicit Finto(int code)
        : QGraphicsRectItem(0, 0, 10, 10)
        , m_type(code)
    {
    }
    // Only code that goes by type() takes a Finto for the element; a dynamic_cast to an element
    // class still fails on it.
    int type() const override { return m_type; }

private:
    int m_type;
};

} // namespace

// Each test drives a real MainWindow and reads back its answer. paletteFilter clicks the palette's
// buttons and asks currentStateId about one item, itemTypeOutOfRangeIsReported probes the upper
// limit of the type codes, and menuTexts calls aggiustaMenu and reads the edit actions. Every run
// builds its own window, so the tool, the selezionaTutto flag and the menu texts never carry over
// from one row to the next.
class TestSelectionFilter : public QObject
{
    Q_OBJECT

private slots:
    void paletteFilter_data()
    {
        // The button's objectName, which paletteFilter looks up with findChild; a misspelt name
        // finds no button to click.
        QTest::addColumn<QString>("tool");
        // False makes the test click toolButton_Freccia after the tool, which ends drawing mode
        // but keeps the element kind the tool chose.
        QTest::addColumn<bool>("drawing");
        // A label that paletteFilter turns into an item; a new label needs a branch there too, or
        // the row fails at QVERIFY(it).
        QTest::addColumn<QString>("item");
        // The answer expected while selezionaTutto is off; the answer with it on is worked out in
        // the test body from the label.
        QTest::addColumn<bool>("picked");
        QTest::newRow("segment, segment tool") << "toolButton_Linea" << false << "segment" << true;
        // Differs from the row before only in the drawing column, so the refusal can come from
        // nothing but the drawing mode.
        QTest::newRow("segment, drawing") << "toolButton_Linea" << true << "segment" << false;
        QTest::newRow("wall, segment tool") << "toolButton_Linea" << false << "wall" << false;
        QTest::newRow("wall, wall tool") << "toolButton_Muri" << false << "wall" << true;
        QTest::newRow("opening, opening tool") << "toolButton_Aperture" << false << "opening" << true;
        // Openings take dimensions, so the dimension tool lets them be picked.
        QTest::newRow("opening, dimension tool") << "toolButton_Dimension" << false << "opening" << true;
        QTest::newRow("wall, dimension tool") << "toolButton_Dimension" << false << "wall" << false;
        QTest::newRow("sector, arc tool") << "toolButton_Archi" << false << "sector" << true;
        QTest::newRow("sector, segment tool") << "toolButton_Linea" << false << "sector" << false;
        QTest::newRow("picture, picture tool") << "toolButton_Immagini" << false << "picture" << true;
        // Pictures come under two type codes, TYPE_IMMAGINI and TYPE_PICT, and the picture tool
        // has to accept both.
        QTest::newRow("print picture, picture tool")
            << "toolButton_Immagini" << false << "print picture" << true;
        QTest::newRow("print picture, text tool") << "toolButton_Testo" << false << "print picture" << false;
        QTest::newRow("dimension, dimension tool") << "toolButton_Dimension" << false << "dimension" << true;
        QTest::newRow("dimension, wall tool") << "toolButton_Muri" << false << "dimension" << false;
        QTest::newRow("text, text tool") << "toolButton_Testo" << false << "text" << true;
        QTest::newRow("polygon, text tool") << "toolButton_Testo" << false << "polygon" << false;
        // The camera does not depend on the tool chosen, yet drawing mode still blocks it, as the
        // next row shows.
        QTest::newRow("camera, any tool") << "toolButton_Testo" << false << "camera" << true;
        QTest::newRow("camera, drawing") << "toolButton_Testo" << true << "camera" << false;
        QTest::newRow("camera, camera tool") << "toolButton_3D" << false << "camera" << true;
        QTest::newRow("segment, camera tool") << "toolButton_3D" << false << "segment" << false;
        // A frame is refused even under the tool that picks openings, and selezionaTutto does not
        // let it through either.
        QTest::newRow("frame, opening tool") << "toolButton_Aperture" << false << "frame" << false;
        // The marker that shows a position is never picked; another marker
        // is an element like the others.
        QTest::newRow("position marker, text tool") << "toolButton_Testo" << false << "position marker" << false;
        // Refused here because of the text tool, not because of its kind: with selezionaTutto on,
        // the same marker is expected to pass, while the position marker is still refused.
        QTest::newRow("snap marker, text tool") << "toolButton_Testo" << false << "snap marker" << false;
    }
    // Builds the item the row names, sets the palette by real clicks, then asks currentStateId
    // twice: once under the palette's rules and once with selezionaTutto on.
    void paletteFilter()
    {
        QFETCH(QString, tool);
        QFETCH(bool, drawing);
        QFETCH(QString, item);
        QFETCH(bool, picked);
        MainWindow w;
        CTipoLucRec* floor = w.currentLayer();
        // Made for every row, because an opening needs a wall to sit in; the axis is set before
        // the opening is constructed on it. In the wall rows this same object is the item under
        // test.
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setAxe(QPointF(0, 0), QPointF(300, 0));
        // Stays null when no branch matches the label, which the QVERIFY after the chain turns
        // into a failure instead of a null item reaching currentStateId.
        QGraphicsItem* it = nullptr;
        if (item == QLatin1String("segment"))
            it = new CTipoSegRec(QLineF(0, 0, 100, 0), floor, &w);
        else if (item == QLatin1String("wall"))
            it = wall;
        else if (item == QLatin1String("opening"))
            it = new CTipoAperturaRec(100, 80, w.defaultOpening(), &w, wall);
        else if (item == QLatin1String("sector"))
            it = new Finto(QGraphicsItem::UserType + TYPE_SECTOR);
        else if (item == QLatin1String("text"))
            it = new CTipoTxtRec(w.defaultText(), floor);
        else if (item == QLatin1String("polygon"))
            it = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), floor);
        else if (item == QLatin1String("camera"))
            it = w.mycamera;
        else if (item == QLatin1String("picture"))
            it = new Finto(QGraphicsItem::UserType + TYPE_IMMAGINI);
        else if (item == QLatin1String("print picture"))
            it = new Finto(QGraphicsItem::UserType + TYPE_PICT);
        else if (item == QLatin1String("dimension"))
            it = new Finto(QGraphicsItem::UserType + TYPE_DIMENSION);
        else if (item == QLatin1String("frame"))
            it = new Finto(QGraphicsItem::UserType + TYPE_INFISSO);
        else if (item == QLatin1String("position marker"))
            it = new MyMarkerGraphicItem(0, posizione, QPointF(10, 10), floor);
        else if (item == QLatin1String("snap marker"))
            it = new MyMarkerGraphicItem(0, attacco, QPointF(10, 10), floor);
        QVERIFY(it);
        // The order matters: the tool click chooses the kind, and the arrow click after it leaves
        // drawing mode. With toolButton_Linea and then the arrow, a segment can be picked but a
        // wall cannot.
        QTest::mouseClick(w.findChild<QToolButton*>(tool), Qt::LeftButton);
        if (!drawing)
            QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        // Checks the starting state first, so that a button which fails to switch the mode is not
        // mistaken for a wrong answer of the filter.
        QCOMPARE(w.modoDisegno, drawing);
        QCOMPARE(w.currentStateId(it), picked);
        // Commands that select their own results pass any kind but frames
        // and the position marker.
        w.selezionaTutto = true;
        // Neither tool nor drawing mode counts now: "segment, drawing" expects false in the check
        // before and true in this one.
        QCOMPARE(w.currentStateId(it), item != QLatin1String("frame") && item != QLatin1String("position marker"));
        w.selezionaTutto = false;
        // The Finto items are given neither parent nor scene, so nothing else would delete them.
        // An item that has either is left to its owner.
        if (!it->scene() && !it->parentItem())
            delete it;
    }

    // Tests both sides of the limit: UserType + 50 is refused with a message box, UserType + 49 is
    // accepted without one.
    void itemTypeOutOfRangeIsReported()
    {
        MainWindow w;
        auto* odd = new Finto(QGraphicsItem::UserType + 50);
        w.scene()->addItem(odd);
        QString message;
        // Must be in place before the call, since the box is modal and would wait for a user; the
        // handler keeps the text and closes the box.
        ModalWatch watch(QMessageBox::staticMetaObject, [&](QDialog* box) {
            message = static_cast<QMessageBox*>(box)->text();
            box->accept();
        });
        QVERIFY(!w.myGraphicsItemValid(odd));
        QCOMPARE(watch.shown(), 1);
        QCOMPARE(message, QStringLiteral("GraphicItem non valido"));
        auto* last = new Finto(QGraphicsItem::UserType + 49);
        w.scene()->addItem(last);
        QVERIFY(w.myGraphicsItemValid(last));
        // Still one, the box from the refused item: the accepted code raised no second one.
        QCOMPARE(watch.shown(), 1);
    }

    // Each row gives a selection kind and the five texts expected after aggiustaMenu has run for
    // it.
    void menuTexts_data()
    {
        QTest::addColumn<TipoSelezioneMultipla>("kind");
        QTest::addColumn<int>("solid"); // of a selected polygon, -1 for none
        QTest::addColumn<QString>("trasla");
        QTest::addColumn<QString>("ruota");
        QTest::addColumn<QString>("duplica");
        QTest::addColumn<QString>("espandi");
        QTest::addColumn<QString>("stira");

        // Stands for "text left alone". It has to equal the string menuTexts writes into the
        // actions beforehand.
        const QString prima = QStringLiteral("(before)");
        QTest::newRow("nothing") << kNessuna << -1 << "Trasla piano Attivo..."
                                 << "Ruota piano Attivo..." << prima << prima << "Stira piano Attivo...";
        QTest::newRow("mixed") << kMista << -1 << "Trasla Selezione..."
                               << "Ruota Selezione..."
                               << "Duplica Selezione"
                               << "Espandi/Riduci Selezione"
                               << "Stira piano Attivo...";
        QTest::newRow("segment") << kSegmento << -1 << "Trasla Segmento..."
                                 << "Ruota Segmento..."
                                 << "Duplica Segmento"
                                 << "Espandi/Riduci Segmento"
                                 << "Stira piano Attivo...";
        QTest::newRow("text") << kTesto << -1 << "Trasla testo..."
                              << "Ruota Testo..."
                              << "Duplica Testo"
                              << "Espandi/Riduci testo"
                              << "Stira Testo Selezionata...";
        QTest::newRow("object") << kOggetto << -1 << "Trasla Oggetto..."
                                << "Ruota Oggetto..."
                                << "Duplica Oggetto"
                                << "Espandi/Riduci Oggetto"
                                << "Stira Oggetto...";
        QTest::newRow("wall") << kMuro << -1 << "Trasla muro..."
                              << "Ruota muro..."
                              << "Duplica muro"
                              << "Espandi/Riduci muro"
                              << "Stira piano Attivo...";
        // The three polygon rows share kSolspez and differ only in the solid type, which decides
        // between Poligono, Solaio and Tetto. The enum is cast to int because the column also has
        // to hold -1.
        QTest::newRow("plain polygon") << kSolspez << int(dueDim) << "Trasla Poligono..."
                                       << "Ruota Poligono..."
                                       << "Duplica Poligono"
                                       << "Espandi/Riduci Poligono"
                                       << "Stira piano Attivo...";
        QTest::newRow("slab") << kSolspez << int(solaio) << "Trasla Solaio..."
                              << "Ruota Solaio..."
                              << "Duplica Solaio"
                              << "Espandi/Riduci Solaio"
                              << "Stira piano Attivo...";
        QTest::newRow("roof") << kSolspez << int(tetto) << "Trasla Tetto..."
                              << "Ruota Tetto..."
                              << "Duplica Tetto"
                              << "Espandi/Riduci Tetto"
                              << "Stira piano Attivo...";
        // With no polygon selected there is no solid type to choose a name by, so all five texts
        // stay as they were.
        QTest::newRow("polygon kind, nothing selected")
            << kSolspez << -1 << prima << prima << prima << prima << prima;
        // An opening renames nothing, yet the checks in menuTexts still expect its duplicate and
        // stretch actions to be enabled.
        QTest::newRow("opening") << kApertura << -1 << prima << prima << prima << prima << prima;
        QTest::newRow("cloud") << kCloud << -1 << "Trasla Cloud..."
                               << "Ruota Cloud..." << prima << prima << prima;
        QTest::newRow("light") << kLuce << -1 << "Trasla luce..."
                               << "Ruota luce..."
                               << "Duplica luce"
                               << "Espandi/Riduci luce"
                               << "Stira luce Selezionata...";
    }
    void menuTexts()
    {
        QFETCH(TipoSelezioneMultipla, kind);
        QFETCH(int, solid);
        QFETCH(QString, trasla);
        QFETCH(QString, ruota);
        QFETCH(QString, duplica);
        QFETCH(QString, espandi);
        QFETCH(QString, stira);
        MainWindow w;
        const QString prima = QStringLiteral("(before)");
        // Overwriting the texts first lets the test tell an action that aggiustaMenu skipped from
        // one it set to the wording already there.
        for (QAction* a : {w.ui->actionTrasla, w.ui->actionRuota, w.ui->actionDuplica,
                           w.ui->actionEsapndi_Riduci, w.ui->actionStira_Piano_Attivo})
            a->setText(prima);
        // Any value from 0 up is taken as a solid type, so -1 skips the polygon and leaves the
        // selection empty.
        if (solid >= 0) {
            auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), w.currentLayer());
            polygon->setTipo3D(tipoSolido(solid));
            // Qt ignores setSelected(true) on an item without this flag, so it is set before the
            // selection.
            polygon->setFlag(QGraphicsItem::ItemIsSelectable);
            // Raised only around setSelected, so that the palette's current tool does not keep the
            // polygon from being selected.
            w.selezionaTutto = true;
            polygon->setSelected(true);
            w.selezionaTutto = false;
        }
        // The kind is passed in directly, so most rows need no selected item; only the polygon
        // rows also depend on what the scene has selected.
        w.aggiustaMenu(kind);
        QCOMPARE(w.ui->actionTrasla->text(), trasla);
        QCOMPARE(w.ui->actionRuota->text(), ruota);
        QCOMPARE(w.ui->actionDuplica->text(), duplica);
        QCOMPARE(w.ui->actionEsapndi_Riduci->text(), espandi);
        QCOMPARE(w.ui->actionStira_Piano_Attivo->text(), stira);
        // The transforms work on the selection or the active floor: every
        // kind leaves them on, and the stretch all but a cloud; the
        // duplication needs a selection, and one that is not a cloud.
        QVERIFY(w.ui->actionTrasla->isEnabled());
        QCOMPARE(w.ui->actionDuplica->isEnabled(), kind != kNessuna && kind != kCloud);
        QCOMPARE(w.ui->actionStira_Piano_Attivo->isEnabled(), kind != kCloud);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output is included at the end, where the
// class is already declared.
VELTOCAD_TEST_MAIN(TestSelectionFilter)
#include "tst_selectionfilter.moc"
