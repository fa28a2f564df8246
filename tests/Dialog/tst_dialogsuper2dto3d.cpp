// The 2D-to-3D converter in the real window: the section each pen
// thickness's row gives, upright and flat tubes, caps, the filled face, its
// one undo step, the table's checks and its settings file.
#include <QComboBox>
#include <QLineEdit>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/costruttoresuper2dto3d.h"
#include "Dialog/dialogsuper2dto3d.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "provageneratore.h"
#include "typedfield.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

QString userFile()
{
    return CartelleImpostazioni::fileUtente(SUPER2D3D_SAVE);
}

template <class Box>
void clickBox(QDialog* dialog, const char* name)
{
    auto* box = dialog->findChild<Box*>(QLatin1String(name));
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

QTableWidget* tableOf(QDialog* dialog)
{
    return dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// The editor open on a cell of the table, if any.
QLineEdit* cellEditor(QTableWidget* table)
{
    for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

// A cell opened with a double click, its text typed over, left with Tab.
void typeCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->scrollToItem(table->item(row, column));
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit* editor = cellEditor(table);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

struct Run
{
    bool orizzontale = false;
    bool ungroup = false;
    int ellipseRow = -1;
};

} // namespace

class TestDialogSuper2Dto3D : public ProvaGeneratore
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form();
    void squareUpright();
    void circleEllipseRow();
    void caps_data();
    void caps();
    void filledFace();
    void partsLineUp_data();
    void partsLineUp();
    void longOutline();
    void oneUndoStep();
    void lastRowPastTable();
    void facesFinite_data();
    void facesFinite();
    void onlyTextsAndWalls();
    void badCellKeepsFocus();
    void okWhileInvalid();

private:
    CTipoSolSpezRec* polilinea(const QPolygonF& points, bool closed, int thickness = 0);
    QList<QGraphicsItem*> parts() const;
    template <class T>
    QList<T*> of() const;
    void run(const Run& r);

};

void TestDialogSuper2Dto3D::initTestCase()
{
    QVERIFY(apri([](MainWindow& w) {
        // More pens than the table has rows.
        while (w.m_listSpessorePenne.size() < 26)
            w.m_listSpessorePenne.append(new CSpessoreLinee(&w));
    }));
}

void TestDialogSuper2Dto3D::cleanupTestCase()
{
    chiudi();
}

void TestDialogSuper2Dto3D::init()
{
    inizia(userFile());
}

void TestDialogSuper2Dto3D::cleanup()
{
    finisci();
}

CTipoSolSpezRec* TestDialogSuper2Dto3D::polilinea(const QPolygonF& points, bool closed, int thickness)
{
    auto* p = new CTipoSolSpezRec(m_floor, m_w);
    p->setPolygon(points);
    p->setChiuso(closed);
    p->setPenSpessore(thickness);
    p->createSelectionPolygon();
    p->setSelectableMovable();
    p->setSelected(true);
    m_sources << p;
    return p;
}

QList<QGraphicsItem*> TestDialogSuper2Dto3D::parts() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : built()) {
        if (qgraphicsitem_cast<CTipoObjRec*>(item))
            out << item->childItems();
        else
            out << item;
    }
    return out;
}

template <class T>
QList<T*> TestDialogSuper2Dto3D::of() const
{
    QList<T*> out;
    for (QGraphicsItem* item : parts())
        if (auto* t = qgraphicsitem_cast<T*>(item))
            out << t;
    return out;
}

void TestDialogSuper2Dto3D::run(const Run& r)
{
    settlePaint();
    ModalWatch watch(DialogSuper2Dto3D::staticMetaObject, [&](QDialog* d) {
        QTableWidget* table = tableOf(d);
        QCOMPARE(table->rowCount(), 20);
        if (r.ellipseRow >= 0) {
            auto* box = qobject_cast<QComboBox*>(table->cellWidget(r.ellipseRow, 3));
            QVERIFY(box);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(box->currentText(), QStringLiteral("Ellisse"));
        }
        if (r.orizzontale)
            clickBox<QRadioButton>(d, "radioButton_orizzontale");
        if (r.ungroup)
            clickBox<QCheckBox>(d, "checkBox_raggruppa");
        clickOk(*d);
    });
    clickInMenu(m_w->ui->actionSuper2Dto3D);
    QCOMPARE(watch.shown(), 1);
}

// The form: the table's headers, one row per pen up to 20, its combo
// boxes, the orientation and grouping shown from the defaults.
void TestDialogSuper2Dto3D::form()
{
    DialogSuper2Dto3D d(m_w);
    d.initTable();
    QCOMPARE(d.windowTitle(), QStringLiteral("Super2Dto3D"));
    QCOMPARE(d.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->toPlainText(),
             QStringLiteral("Converte linee, curve e poligoni in un modello 3D"));
    QTableWidget* table = tableOf(&d);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Spessore convenzionale", "Base", "Altezza", "Sezione"}));
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->item(19, 0)->text(), QStringLiteral("19"));
    auto* box = qobject_cast<QComboBox*>(table->cellWidget(19, 3));
    QVERIFY(box);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Rettangolo"));
    QCOMPARE(box->itemText(1), QStringLiteral("Ellisse"));
    // The row's width in the drawing's units: 12.5 cm for the last.
    double width = 0;
    QVERIFY(m_w->FormatLunghezza()->stringToReal(table->item(19, 1)->text(), width));
    QCOMPARE(width, 12.5);
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_verticale"))->isChecked());
    QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
    QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(), QStringLiteral("Orientamento"));
}

// Pen thickness 2, upright: a 4 by 4 square section standing on every
// corner of the rectangle in the plane of x and height.
void TestDialogSuper2Dto3D::squareUpright()
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40));
    rect->setPenSpessore(2);
    rect->setSelected(true);
    m_sources << rect;
    run(Run());
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    QCOMPARE(meshes.size(), 1);
    const CTipoMeshRec* mesh = meshes.first();
    QCOMPARE(mesh->m_rigaGrid.size(), 5);
    QVERIFY(!mesh->smussaSuperficie);
    // The corners stood up: x along the plane, the sheet's upward y as height.
    const QVector<QPointF> corners{{20, 50}, {50, 50}, {50, 10}, {20, 10}};
    for (int k = 0; k < 4; ++k) {
        const RigaGridQObject* row = mesh->m_rigaGrid.at(k);
        QCOMPARE(row->poly.size(), 5);
        for (int j = 0; j < 5; ++j) {
            // Plan y is the depth across the plane, the height in zgrid.
            QVERIFY(near(std::fabs(row->poly.at(j).y()), 2));
            QVERIFY(near(std::fabs(row->poly.at(j).x() - corners.at(k).x()), 2));
            QVERIFY(near(std::fabs(row->zgrid.at(j) - corners.at(k).y()), 2));
        }
    }
    QCOMPARE(mesh->m_rigaGrid.at(4)->poly, mesh->m_rigaGrid.at(0)->poly);
}

// A circle of pen 0 with row 0 turned to "Ellisse": 40 outline points and
// the closing row, 10 section points and the closing column, smoothed.
void TestDialogSuper2Dto3D::circleEllipseRow()
{
    auto* circle = new CTipoEllisseRec(60, -80, 40, 40, m_floor);
    circle->setMyDocument(m_w);
    circle->setRadius(20);
    circle->setRadius2(20);
    circle->setPenSpessore(0);
    circle->setSelectableMovable();
    circle->setSelected(true);
    m_sources << circle;
    Run r;
    r.ellipseRow = 0;
    run(r);
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(meshes.first()->m_rigaGrid.size(), 41);
    for (const RigaGridQObject* row : meshes.first()->m_rigaGrid)
        QCOMPARE(row->poly.size(), 11);
    QVERIFY(meshes.first()->smussaSuperficie);
    DialogSuper2Dto3D next(m_w);
    QCOMPARE(next.parametri().sezione[0], qint32(ParametriSuper2Dto3D::kEllisse));
}

void TestDialogSuper2Dto3D::caps_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("caps");
    QTest::newRow("open, flag set") << false << true << 2;
    QTest::newRow("open, flag off") << false << false << 0;
    QTest::newRow("closed, flag set") << true << true << 0;
}

// The caps' flag has no control: only a stored record sets it.
void TestDialogSuper2Dto3D::caps()
{
    QFETCH(bool, closed);
    QFETCH(bool, stored);
    QFETCH(int, caps);
    ParametriSuper2Dto3D p;
    p.chiusure = stored;
    {
        QFile file(userFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        p.serialize(out);
    }
    polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {80, -10}, {80, -60}}), closed, 1);
    Run r;
    r.orizzontale = true;
    run(r);
    QCOMPARE(of<CTipoMeshRec>().size(), 1);
    const QList<CTipoSolSpezRec*> made = of<CTipoSolSpezRec>();
    QCOMPARE(made.size(), caps);
    // Each cap over an end ring of its tube.
    const CTipoMeshRec* mesh = of<CTipoMeshRec>().first();
    for (CTipoSolSpezRec* cap : made) {
        QCOMPARE(cap->polygon().size(), 4);
        const bool first = cap->polygon() == mesh->m_rigaGrid.first()->poly.mid(0, 4);
        const bool last = cap->polygon() == mesh->m_rigaGrid.last()->poly.mid(0, 4);
        QVERIFY(first != last);
    }
}

// A filled rectangle lying flat also gets a face on its exact outline.
void TestDialogSuper2Dto3D::filledFace()
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(20.25, -50.75, 30.5, 40.125));
    rect->setPenSpessore(0);
    rect->setIndexFill(0, bitmap);
    QVERIFY(rect->fill());
    rect->setSelected(true);
    m_sources << rect;
    Run r;
    r.orizzontale = true;
    run(r);
    QCOMPARE(of<CTipoMeshRec>().size(), 1);
    const QList<CTipoSolSpezRec*> faces = of<CTipoSolSpezRec>();
    QCOMPARE(faces.size(), 1);
    const QRectF drawn(20.25, -50.75, 30.5, 40.125);
    QCOMPARE(faces.first()->polygon(),
             QPolygonF(QVector<QPointF>{drawn.topLeft(), drawn.topRight(), drawn.bottomRight(), drawn.bottomLeft()}));
    QCOMPARE(faces.first()->mz, QVector<qreal>(4, 0));
    QCOMPARE(faces.first()->tipo3D(), solaio);
    QVERIFY(faces.first()->chiuso());
    // Flat, the section's width lies in plan and its height upright.
    const RigaGridQObject* row = of<CTipoMeshRec>().first()->m_rigaGrid.first();
    for (double z : row->zgrid)
        QVERIFY(near(std::fabs(z), 1.5));
}

void TestDialogSuper2Dto3D::partsLineUp_data()
{
    QTest::addColumn<bool>("orizzontale");
    QTest::addColumn<double>("quota");
    QTest::newRow("flat, raised") << true << 50.0;
    QTest::newRow("upright") << false << 0.0;
}

// A filled open polygon moved off its drawn place: its tube, caps and face
// all stand where it shows, on the same base height.
void TestDialogSuper2Dto3D::partsLineUp()
{
    QFETCH(bool, orizzontale);
    QFETCH(double, quota);
    ParametriSuper2Dto3D p;
    p.chiusure = true;
    {
        QFile file(userFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        p.serialize(out);
    }
    CTipoSolSpezRec* source = polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {80, -10}, {80, -60}}), false, 1);
    source->setIndexFill(0, bitmap);
    QVERIFY(source->fill());
    source->quota = quota;
    source->setPos(30, -20);
    Run r;
    r.orizzontale = orizzontale;
    run(r);
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    const QList<CTipoSolSpezRec*> flat = of<CTipoSolSpezRec>();
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(flat.size(), 3);
    CTipoMeshRec* mesh = meshes.first();
    QCOMPARE(mesh->pos(), QPointF(0, 0));
    QCOMPARE(mesh->quotaElemento(), quota);
    for (CTipoSolSpezRec* part : flat) {
        QCOMPARE(part->pos(), QPointF(0, 0));
        QCOMPARE(part->quota, quota);
    }
    // The face is the last part: on the outline where it shows.
    const QPolygonF shown = source->mapToScene(source->polygon());
    CTipoSolSpezRec* face = flat.last();
    QCOMPARE(face->polygon().size(), 3);
    for (int k = 0; k < 3; ++k) {
        if (orizzontale) {
            QCOMPARE(face->polygon().at(k), shown.at(k));
            QCOMPARE(face->mz.at(k), 0.0);
        } else {
            QCOMPARE(face->polygon().at(k), QPointF(shown.at(k).x(), 0));
            QCOMPARE(face->mz.at(k), -shown.at(k).y());
        }
    }
    // The first ring is centred on the first vertex, in plan and height.
    const RigaGridQObject* first = mesh->m_rigaGrid.first();
    double x = 0, y = 0, z = 0;
    for (int j = 0; j < 4; ++j) {
        x += first->poly.at(j).x() / 4;
        y += first->poly.at(j).y() / 4;
        z += first->zgrid.at(j) / 4;
    }
    if (orizzontale)
        QVERIFY(near(x, shown.at(0).x()) && near(y, shown.at(0).y()) && near(z, 0));
    else
        QVERIFY(near(x, shown.at(0).x()) && near(y, 0) && near(z, -shown.at(0).y()));
}

// An outline of more points than any fixed table held: every vertex a row.
void TestDialogSuper2Dto3D::longOutline()
{
    QPolygonF wave;
    for (int k = 0; k < 1500; ++k)
        wave << QPointF(k * 2.0, -100 - 20 * std::sin(k / 30.0));
    polilinea(wave, false, 0);
    Run r;
    r.orizzontale = true;
    run(r);
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    QCOMPARE(meshes.size(), 1);
    QCOMPARE(meshes.first()->m_rigaGrid.size(), 1500);
    for (const RigaGridQObject* row : meshes.first()->m_rigaGrid)
        for (double z : row->zgrid)
            QVERIFY(near(std::fabs(z), 1.5));
}

// One step that marks the drawing changed; undone, every tube and face goes.
void TestDialogSuper2Dto3D::oneUndoStep()
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40));
    rect->setIndexFill(0, bitmap);
    rect->setSelected(true);
    m_sources << rect;
    polilinea(QPolygonF(QVector<QPointF>{{-80, -10}, {-20, -10}, {-20, -60}}), false, 3);
    Run r;
    r.orizzontale = true;
    r.ungroup = true;
    run(r);
    QCOMPARE(of<CTipoMeshRec>().size(), 2);
    QCOMPARE(of<CTipoSolSpezRec>().size(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Super2Dto3D"));
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("super2dto3d"), QStringLiteral("built")).isEmpty(),
             "built");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("super2dto3d"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

// A pen past the table's 20 rows takes the last row's 12.5 cm section.
void TestDialogSuper2Dto3D::lastRowPastTable()
{
    CTipoSolSpezRec* p = polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {100, -10}}), false, 25);
    QCOMPARE(p->spessore(), 25);
    Run r;
    r.orizzontale = true;
    run(r);
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    QCOMPARE(meshes.size(), 1);
    const RigaGridQObject* row = meshes.first()->m_rigaGrid.first();
    for (int j = 0; j < row->poly.size(); ++j) {
        QVERIFY(near(std::fabs(row->poly.at(j).y() + 10), 6.25));
        QVERIFY(near(std::fabs(row->zgrid.at(j)), 6.25));
    }
}

void TestDialogSuper2Dto3D::facesFinite_data()
{
    QTest::addColumn<bool>("orizzontale");
    QTest::newRow("verticale") << false;
    QTest::newRow("Orizzontale") << true;
}

// The tubes' faces are finite, flat or upright, straight or round.
void TestDialogSuper2Dto3D::facesFinite()
{
    QFETCH(bool, orizzontale);
    polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {60, -10}, {60, -60}, {0, -90}}), false, 4);
    auto* circle = new CTipoEllisseRec(60, -80, 40, 40, m_floor);
    circle->setMyDocument(m_w);
    circle->setRadius(20);
    circle->setRadius2(20);
    circle->setSelectableMovable();
    circle->setSelected(true);
    m_sources << circle;
    Run r;
    r.orizzontale = orizzontale;
    r.ellipseRow = 0;
    run(r);
    const QList<CTipoMeshRec*> meshes = of<CTipoMeshRec>();
    QCOMPARE(meshes.size(), 2);
    for (CTipoMeshRec* mesh : meshes) {
        CSpliFace faces(2, false);
        faces.splitToFace(mesh, false);
        QVERIFY(!faces.facce().isEmpty());
        for (const tipoPolyRec& f : faces.facce())
            for (double h : f.qtVert)
                QVERIFY(std::isfinite(h));
    }
}

// Nothing of the five kinds: the message, nothing built, the settings
// written all the same.
void TestDialogSuper2Dto3D::onlyTextsAndWalls()
{
    auto* text = new CTipoTxtRec(m_floor, m_w);
    text->setPlainText(QStringLiteral("Prospetto"));
    text->setSelectableMovable();
    text->setSelected(true);
    m_sources << text;
    auto* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 100, 0));
    wall->setSelected(true);
    m_sources << wall;
    run(Run());
    QCOMPARE(m_messages, QStringList{QStringLiteral(
                             "Elementi selezionati non validi.\nSeleziona almeno una linea, una curva o un poligono")});
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(QFile::exists(userFile()));
}

// A base of 0 is refused with the formatter's message and the table stays
// on it; a good value then is stored and written.
void TestDialogSuper2Dto3D::badCellKeepsFocus()
{
    polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {100, -10}}), false, 1);
    int row = -1, column = -1;
    QStringList said;
    bool editing = false;
    settlePaint();
    ModalWatch watch(DialogSuper2Dto3D::staticMetaObject, [&](QDialog* d) {
        QTableWidget* table = tableOf(d);
        typeCell(table, 1, 1, QStringLiteral("0"));
        said = m_messages;
        row = table->currentRow();
        column = table->currentColumn();
        QLineEdit* editor = cellEditor(table);
        editing = editor != nullptr;
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("7.5"));
        QTest::keyClick(editor, Qt::Key_Tab);
        clickOk(*d);
    });
    clickInMenu(m_w->ui->actionSuper2Dto3D);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(said, QStringList{QStringLiteral("Valore troppo piccolo")});
    QCOMPARE(row, 1);
    QCOMPARE(column, 1);
    QVERIFY(editing);
    QCOMPARE(of<CTipoMeshRec>().size(), 1);
    DialogSuper2Dto3D next(m_w);
    QCOMPARE(next.parametri().base[1], 7.5);
}

// OK while a cell holds a refused value: the dialog closes, the message
// says so, nothing is built and nothing written.
void TestDialogSuper2Dto3D::okWhileInvalid()
{
    polilinea(QPolygonF(QVector<QPointF>{{0, -10}, {100, -10}}), false, 1);
    ModalWatch watch(DialogSuper2Dto3D::staticMetaObject, [&](QDialog* d) {
        typeCell(tableOf(d), 2, 2, QStringLiteral("abc"));
        clickOk(*d);
    });
    clickInMenu(m_w->ui->actionSuper2Dto3D);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(m_messages.contains(QStringLiteral("Errore in inserimento dati. Operazione non eseguita")));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!QFile::exists(userFile()));
}

VELTOCAD_TEST_MAIN(TestDialogSuper2Dto3D)
#include "tst_dialogsuper2dto3d.moc"
