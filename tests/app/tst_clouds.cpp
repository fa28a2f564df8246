// Point clouds in the window: a side file that is not there, the drag of a
// cloud in the plan and what the view shows of it, its page, the polygon
// extraction and the hole action.
#include <QDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogcloudpoligoni.h"
#include "app/panels/tabellacheckboxcloud.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "documentload.h"
#include "elementodelgenere.h"
#include "firstelement.h"
#include "messagerecord.h"
#include "filedialoganswer.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

void mostra(MainWindow& w)
{
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
}

CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, const QVector<std::vector<float>>& parts)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    int n = 0;
    for (const std::vector<float>& xyz : parts) {
        auto* part = new RAzEDPointcloud(doc);
        part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
        part->setNome(QStringLiteral("Parte %1").arg(++n));
        cloud->aggiungiParte(part);
    }
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// Points on whole centimetres over (200, 200)-(600, 500), half of them in
// the floor's slice, in colours of their own; the corners frame it.
CTipoCloudRec* nuvolaFitta(Documento* doc, CTipoLucRec* floor)
{
    QRandomGenerator random(7);
    std::vector<float> xyz{200, 50, 200, 600, 50, 500};
    std::vector<quint32> colours{0xff000000u, 0xff000000u};
    for (int i = 0; i < 4000; ++i) {
        xyz.insert(xyz.end(), {float(200 + random.bounded(401)), float(50 * random.bounded(2)),
                               float(200 + random.bounded(301))});
        colours.push_back(0xff000000u | random.bounded(0x1000000u));
    }
    auto* part = new RAzEDPointcloud(doc);
    part->setPunti(std::move(xyz), std::move(colours));
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// How many pixels of two pictures of one size differ by more than a few
// levels (the raster engine antialiases a line cut at a repaint's edge a
// little apart from the same line painted whole) within zone, and where.
int differing(const QImage& one, const QImage& other, const QRegion& zone, QRect* where)
{
    int n = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (!zone.contains(QPoint(x, y)))
                continue;
            const int d = qMax(qMax(qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x]))),
                               qAbs(qBlue(a[x]) - qBlue(b[x])));
            if (d > 8) {
                ++n;
                *where |= QRect(x, y, 1, 1);
            }
        }
    }
    return n;
}

// Fails, with both pictures saved, when they differ within zone (all of
// them unless told).
void uguali(const QImage& shown, const QImage& expected, const QString& step, QRegion zone = QRegion())
{
    QCOMPARE(shown.size(), expected.size());
    if (zone.isEmpty())
        zone = QRegion(shown.rect());
    QRect where;
    const int n = differing(shown, expected, zone, &where);
    if (n == 0)
        return;
    const QString base = QDir::temp().filePath(QStringLiteral("clouds-%1").arg(step));
    shown.save(base + QStringLiteral("-shown.png"));
    expected.save(base + QStringLiteral("-expected.png"));
    QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ within (%3,%4 %5x%6); pictures in %7-*.png")
                         .arg(step)
                         .arg(n)
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height())
                         .arg(base)));
}

// The picture moved by whole pixels, what it leaves uncovered in the colour
// of its corner (the view's background).
QImage spostata(const QImage& picture, QPoint by)
{
    QImage moved(picture.size(), picture.format());
    moved.fill(picture.pixel(0, 0));
    QPainter painter(&moved);
    painter.drawImage(by, picture);
    return moved;
}

// The view as it stands, which must be what a fresh repaint shows, and what
// one shows whose slice is cut from every point again (its points the same
// to the last bit); named after the data row and step in a failure.
QImage comeRidisegnata(CTipoCloudRec* cloud, QWidget* viewport, const QString& step)
{
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
                         + QStringLiteral("-") + step;
    settlePaint();
    const QImage shown = shownPixels(viewport);
    uguali(shown, freshPixels(viewport), name + QStringLiteral("-fresh"));
    if (QTest::currentTestFailed())
        return shown;
    const QVector<QPointF> slice = cloud->puntiPianta;
    // A change of a point's keep bit, to the same, is a change of the
    // part: the cut looks at every point again.
    RAzEDPointcloud* part = cloud->parti().front();
    part->setTenuto(0, part->tenuto(0));
    cloud->ricalcolaPianta = true;
    uguali(shown, freshPixels(viewport), name + QStringLiteral("-recut"));
    if (!QTest::currentTestFailed() && cloud->puntiPianta != slice)
        QTest::qFail(qPrintable(name + QStringLiteral(": the slice cut again holds other points")), __FILE__,
                     __LINE__);
    return shown;
}

// The window shown with nothing behind the cloud that stays when it moves,
// the points in the plan colour or their own, the cloud's tool on; null when
// the window did not come up.
CTipoCloudRec* nuvolaInVista(MainWindow& w, bool oneColour)
{
    if (!showQuietWindow(w))
        return nullptr;
    w.gPOG.grigliaVisibile = false;
    w.gPOG.origVisibile = false;
    w.gPOE.oKColoreSezionePianta = oneColour;
    CTipoCloudRec* cloud = nuvolaFitta(&w, w.currentLayer());
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    return cloud;
}

} // namespace

class TestClouds : public QObject
{
    Q_OBJECT

private slots:
    void missingSideFileAnsweredNo();
    void missingSideFileFoundElsewhere();
    void dragMovesPartsOnce();
    void dragShowsAFreshRender_data();
    void dragShowsAFreshRender();
    void dragAtAnyZoomShowsAFreshCut_data();
    void dragAtAnyZoomShowsAFreshCut();
    void savedInTheMiddleOfADrag();
    void pageShowsTheParts();
    void extractPolygonsIsOneStep();
    void extractNeedsOneCloud_data();
    void extractNeedsOneCloud();
    void holeActionWithOnlyWalls();
    void holeActionByTheSelection_data();
    void holeActionByTheSelection();
};

void TestClouds::missingSideFileAnsweredNo()
{
    QTemporaryDir dir;
    MainWindow source;
    CTipoCloudRec* cloud = nuvola(&source, source.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    Q_UNUSED(cloud)
    const QString file = dir.filePath(QStringLiteral("Casa.old.vltc"));
    const int counter = source.indiceFileNuvola;
    QVERIFY(CSerialize::saveGraphics(file, &source));
    const QString gone = QStringLiteral("Casa_1_%1.cldc").arg(counter);
    QVERIFY(QFile::remove(dir.filePath(gone)));

    MainWindow target;
    ModalAnswer no(QMessageBox::No);
    QVERIFY(readsInto(file, &target));
    QVERIFY(no.seen());
    QCOMPARE(no.text(), QStringLiteral("Il file %1 non è stato trovato").arg(gone));
    QCOMPARE(no.informativeText(), QStringLiteral("Procedo con la ricerca altrove?"));
    QCOMPARE(no.defaultButton(), QMessageBox::Yes);
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(1));
    QCOMPARE(read->parti().at(0)->punto(0), Ogre::Vector3(1, 2, 3));
}

void TestClouds::missingSideFileFoundElsewhere()
{
    QTemporaryDir dir;
    MainWindow source;
    nuvola(&source, source.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    const QString file = dir.filePath(QStringLiteral("Sposta.vltc"));
    const int counter = source.indiceFileNuvola;
    QVERIFY(CSerialize::saveGraphics(file, &source));
    // The user moved one side file into another folder.
    const QString name = QStringLiteral("Sposta_2_%1.cldc").arg(counter);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("altrove")));
    const QString moved = dir.filePath(QStringLiteral("altrove/") + name);
    QVERIFY(QFile::rename(dir.filePath(name), moved));

    MainWindow target;
    ModalAnswer yes(QMessageBox::Yes);
    FileDialogAnswer chosen(moved);
    QVERIFY(readsInto(file, &target));
    QVERIFY(yes.seen());
    QVERIFY(chosen.seen());
    QVERIFY2(chosen.failures().isEmpty(), qPrintable(chosen.failures().join(QLatin1Char('\n'))));
    QCOMPARE(chosen.title, QStringLiteral("Cloud points"));
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(2));
    QCOMPARE(read->parti().at(1)->punto(0), Ogre::Vector3(1, 2, 3));
}

void TestClouds::dragMovesPartsOnce()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{300, 0, 300, 700, 0, 600}, {500, 9, 400}});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    const Ogre::Vector3 centre = cloud->getCenterCloud();
    // On the left side of the rectangle, where the cloud is picked.
    const QPointF edge(300, 450);
    viewDragPath(&w, {edge, edge + QPointF(5, 2), edge + QPointF(10, 5)});
    const QPointF moved = cloud->getBox().topLeft() - QPointF(300, 300);
    // As far as the view's pixels let the pointer go.
    QVERIFY2(QLineF(moved, QPointF(10, 5)).length() < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
    const Ogre::Vector3 d(float(moved.x()), 0, float(moved.y()));
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(700, 0, 600) + d);
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(500, 9, 400) + d);
    QCOMPARE(cloud->getCenterCloud(), centre + d);
    // Undone, the points come back with the rectangle.
    w.undoStack->undo();
    QCOMPARE(cloud->getBox().topLeft(), QPointF(300, 300));
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(500, 9, 400));
}

void TestClouds::dragShowsAFreshRender_data()
{
    QTest::addColumn<bool>("oneColour");
    QTest::newRow("one plan colour") << true;
    QTest::newRow("own colours") << false;
}

void TestClouds::dragShowsAFreshRender()
{
    QFETCH(bool, oneColour);
    MainWindow w;
    CTipoCloudRec* cloud = nuvolaInVista(w, oneColour);
    QVERIFY(cloud);
    QWidget* viewport = w.view()->viewport();
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const auto fresh = [&](const QString& step) { return comeRidisegnata(cloud, viewport, step); };
    // On the left side of the rectangle, where the cloud is picked; one
    // scene unit a pixel, so the points move by the pointer's pixels.
    const QPointF edge(200, 350);
    viewPressAt(&w, edge);
    const QImage pressed = fresh(QStringLiteral("press"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(cloud->isSelected());
    // The cloud's pixels, moved with it: its rectangle in the view, but for
    // the pointer's mark where the press was and where the pointer is.
    const auto nuvolaIn = [&](QPoint pointer) {
        const QRect box = w.view()->mapFromScene(cloud->sceneBoundingRect()).boundingRect();
        QRegion zone(box.adjusted(-2, -2, 2, 2));
        for (const QPointF p : {edge, edge + QPointF(pointer)}) {
            const QPoint at = w.view()->mapFromScene(p);
            zone -= QRegion(QRect(at - QPoint(16, 16), QSize(33, 33)));
        }
        return zone;
    };
    QPoint moved;
    for (const QPoint by : {QPoint(7, 3), QPoint(15, 4), QPoint(30, -12), QPoint(41, -9)}) {
        viewDragTo(&w, edge + by);
        moved = by;
        const QString step = QStringLiteral("move-%1-%2").arg(by.x()).arg(by.y());
        const QImage shown = fresh(step);
        if (QTest::currentTestFailed())
            return;
        uguali(shown, spostata(pressed, by), tag + QStringLiteral("-") + step + QStringLiteral("-moved"),
               nuvolaIn(by));
        if (QTest::currentTestFailed())
            return;
    }
    viewReleaseAt(&w, edge + moved);
    // Moved by whole units, points and rectangle alike, the slice's cache
    // stays as it is: a cut again gives the same (the fresh renders say so).
    QVERIFY(!cloud->ricalcolaPianta);
    const QImage released = fresh(QStringLiteral("release"));
    if (QTest::currentTestFailed())
        return;
    uguali(released, spostata(pressed, moved), tag + QStringLiteral("-release-moved"), nuvolaIn(moved));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(600 + moved.x(), 50, 500 + moved.y()));

    w.undoStack->undo();
    QVERIFY(!cloud->ricalcolaPianta);
    const QImage undone = fresh(QStringLiteral("undo"));
    if (QTest::currentTestFailed())
        return;
    uguali(undone, pressed, tag + QStringLiteral("-undo-back"), nuvolaIn(moved));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(600, 50, 500));
    w.undoStack->redo();
    QVERIFY(!cloud->ricalcolaPianta);
    const QImage redone = fresh(QStringLiteral("redo"));
    if (QTest::currentTestFailed())
        return;
    uguali(redone, released, tag + QStringLiteral("-redo-again"), nuvolaIn(moved));
    if (QTest::currentTestFailed())
        return;
    // A zoom draws the points at the new scale, a pan where they went.
    w.view()->scale(2, 2);
    fresh(QStringLiteral("zoom"));
    if (QTest::currentTestFailed())
        return;
    w.view()->centerOn(QPointF(430, 380));
    fresh(QStringLiteral("pan"));
    if (QTest::currentTestFailed())
        return;
    // Points drawn another size or colour are drawn again.
    w.gPOE.dimensionePunti = 1;
    viewport->update();
    fresh(QStringLiteral("smaller-points"));
    if (QTest::currentTestFailed())
        return;
    w.gPOE.coloreSezionePianta = QColor(Qt::darkGreen);
    viewport->update();
    fresh(QStringLiteral("another-colour"));
}

void TestClouds::dragAtAnyZoomShowsAFreshCut_data()
{
    QTest::addColumn<qreal>("scale");
    // The drag's way in the view's pixels, taken in three moves.
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("oneColour");
    QTest::newRow("unit zoom, whole units") << qreal(1) << QPoint(12, 7) << true;
    QTest::newRow("zoomed out, fractional units") << qreal(0.7) << QPoint(9, -5) << true;
    QTest::newRow("zoomed out, own colours") << qreal(0.7) << QPoint(-13, 4) << false;
    QTest::newRow("zoomed in, half units") << qreal(2) << QPoint(7, 3) << true;
    QTest::newRow("odd zoom, up and left") << qreal(1.37) << QPoint(-11, -6) << false;
}

// Released, undone and redone at any zoom, the view shows what a fresh
// repaint shows, and what one shows whose slice is cut from every point
// again; the slice holds the same points to the last bit.
void TestClouds::dragAtAnyZoomShowsAFreshCut()
{
    QFETCH(qreal, scale);
    QFETCH(QPoint, by);
    QFETCH(bool, oneColour);
    MainWindow w;
    CTipoCloudRec* cloud = nuvolaInVista(w, oneColour);
    QVERIFY(cloud);
    GraphicsView* view = w.view();
    view->setScala(scale);
    view->centerOn(QPointF(400, 350));
    QWidget* viewport = view->viewport();
    RAzEDPointcloud* part = cloud->parti().front();
    const auto fresh = [&](const QString& step) { comeRidisegnata(cloud, viewport, step); };
    const QPoint from = view->mapFromScene(QPointF(200, 350));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    fresh(QStringLiteral("press"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(cloud->isSelected());
    const QPointF start = cloud->sceneBoundingRect().center();
    for (int k = 1; k <= 3; ++k) {
        viewDragTo(&w, view->mapToScene(from + by * k / 3));
        settlePaint();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + by);
    const QPointF d = cloud->sceneBoundingRect().center() - start;
    QVERIFY(!d.isNull());
    // The points went the rectangle's way, each sum rounded once.
    QCOMPARE(part->punto(1), Ogre::Vector3(600 + float(d.x()), 50, 500 + float(d.y())));
    fresh(QStringLiteral("release"));
    if (QTest::currentTestFailed())
        return;
    w.undoStack->undo();
    QCOMPARE(cloud->sceneBoundingRect().center(), start);
    fresh(QStringLiteral("undo"));
    if (QTest::currentTestFailed())
        return;
    w.undoStack->redo();
    QCOMPARE(cloud->sceneBoundingRect().center(), start + d);
    fresh(QStringLiteral("redo"));
}

void TestClouds::savedInTheMiddleOfADrag()
{
    // An autosave may come while the button is still held.
    QTemporaryDir dir;
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{200, 0, 200, 600, 0, 500}, {400, 9, 300}});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    const QPointF edge(200, 350);
    viewPressAt(&w, edge);
    viewDragTo(&w, edge + QPointF(30, 10));
    settlePaint();
    const QString file = dir.filePath(QStringLiteral("Trascina.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &w));
    viewReleaseAt(&w, edge + QPointF(30, 10));
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(430, 9, 310));

    MainWindow target;
    QVERIFY(readsInto(file, &target));
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->getBox(), QRectF(230, 210, 400, 300));
    QCOMPARE(read->parti().at(0)->punto(1), Ogre::Vector3(630, 0, 510));
    QCOMPARE(read->parti().at(1)->punto(0), Ogre::Vector3(430, 9, 310));
}

void TestClouds::pageShowsTheParts()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    cloud->setSelected(true);
    QVERIFY(cloud->isSelected());
    w.riempiPannello(kCloudPanel);
    QCOMPARE(w.ui->tiposelezione_cloud->text(), w.stSingola);
    // A rotation of 0 shows 270 on its dial.
    QCOMPARE(w.ui->dial_cloud_rotZ->value(), 270);
    QTableWidget* table = w.ui->tableWidget_cloud;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Parte 2"));
    QCOMPARE(table->item(1, 2)->text(), QLocale().toString(1));
    auto* box = qobject_cast<TabellaCheckBoxCLOUD*>(table->cellWidget(1, 0));
    QVERIFY(box);
    QVERIFY(box->isChecked());
    // Unticked, the part leaves the slice; nothing else changes at once.
    box->click();
    QVERIFY(!cloud->parti().at(1)->visibilePianta());
    QVERIFY(cloud->parti().at(0)->visibilePianta());
    cloud->setSelected(false);
    w.riempiPannello(kCloudPanel);
    // The floor's only cloud fills the page when none is selected.
    QCOMPARE(w.ui->tiposelezione_cloud->text(), w.stSingola);
}

void TestClouds::extractPolygonsIsOneStep()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud =
        nuvola(&w, w.currentLayer(), {{0, 0, 0, 400, 0, 0, 400, 0, 300, 0, 0, 300, 200, -300, 150}});
    cloud->setZSez(w.currentLayer()->getQuotaLuc());
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    cloud->setSelected(true);
    QCOMPARE(w.m_list_currentSelection.size(), 1);
    const int before = w.undoStack->count();
    ModalWatch watch(DialogCloudPoligoni::staticMetaObject, [](QDialog* d) {
        auto* dialog = static_cast<DialogCloudPoligoni*>(d);
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzamassima"))->setText(QStringLiteral("500"));
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzaminima"))->setText(QStringLiteral("2"));
        dialog->accept();
    });
    w.ui->actionApplica_infisso_oggetto->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(w.undoStack->count(), before + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Poligoni da cloud"));
    CTipoObjRec* object = firstChildOf<CTipoObjRec>(w.currentLayer());
    QVERIFY(object);
    QCOMPARE(firstChildOf<CTipoSolSpezRec>(object)->polygon().size(), 4);
    w.undoStack->undo();
    QVERIFY(!object->isVisible() || object->scene() == nullptr);
}

void TestClouds::extractNeedsOneCloud_data()
{
    QTest::addColumn<bool>("withCloud");
    QTest::addColumn<bool>("withWall");
    QTest::addColumn<QString>("message");
    QTest::newRow("cloud and wall") << true << true
                                    << QStringLiteral("Seleziona una nuvola di punti o un oggetto di punti");
    QTest::newRow("nothing") << false << false
                             << QStringLiteral("Seleziona una nuvola di punti o un oggetto di punti");
    QTest::newRow("a wall") << false << true
                            << QStringLiteral("Seleziona una nuvola di punti oggetto di punti");
}

void TestClouds::extractNeedsOneCloud()
{
    QFETCH(bool, withCloud);
    QFETCH(bool, withWall);
    QFETCH(QString, message);
    MainWindow w;
    mostra(w);
    if (withCloud) {
        CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{0, 0, 0, 10, 0, 10}});
        w.m_list_currentSelection.append(cloud);
    }
    if (withWall) {
        auto* wall = new CTipoMurRec(w.currentLayer(), &w);
        w.m_list_currentSelection.append(wall);
    }
    MessageRecord record;
    const int steps = w.undoStack->count();
    w.ui->actionApplica_infisso_oggetto->trigger();
    QCOMPARE(record.texts(), QStringList{message});
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(record.dialogs(), 0);
}

void TestClouds::holeActionWithOnlyWalls()
{
    MainWindow w;
    mostra(w);
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    wall->setSelectableMovable();
    w.ui->toolButton_Muri->click();
    wall->setSelected(true);
    const Mode mode = w.scene()->sceneMode;
    MessageRecord record;
    w.ui->actionFori->trigger();
    QCOMPARE(record.texts(), QStringList{QStringLiteral(
                                 "Non vi sono elementi selezionati per la foratura. Seleziona almeno un "
                                 "solaio, un tetto, un poligono, un cerchio o un rettangolo")});
    QCOMPARE(w.scene()->sceneMode, mode);
    QVERIFY(w.scene()->m_foro_currentSelection.isEmpty());
}

void TestClouds::holeActionByTheSelection_data()
{
    QTest::addColumn<QList<int>>("kinds");
    // Whether the tool waits for the hole's outline; the message otherwise.
    QTest::addColumn<bool>("starts");
    QTest::newRow("nothing") << QList<int>() << false;
    QTest::newRow("polygon") << QList<int>{TYPE_POLYGON} << true;
    QTest::newRow("circle") << QList<int>{TYPE_CIRCLE} << true;
    QTest::newRow("rectangle") << QList<int>{TYPE_RECT} << true;
    QTest::newRow("wall and text") << QList<int>{TYPE_WALL, TYPE_TEXT} << true;
    QTest::newRow("segment") << QList<int>{TYPE_SEGMENTI} << false;
    QTest::newRow("arc") << QList<int>{TYPE_ARC} << false;
    QTest::newRow("mesh") << QList<int>{TYPE_MESH} << false;
    QTest::newRow("text") << QList<int>{TYPE_TEXT} << false;
    QTest::newRow("two segments") << QList<int>{TYPE_SEGMENTI, TYPE_SEGMENTI} << false;
}

// The holes are made in the selected polygons, circles and rectangles, and
// in a selection of several kinds; a selection of one other kind is told
// why nothing starts.
void TestClouds::holeActionByTheSelection()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, starts);
    MainWindow w;
    mostra(w);
    w.ui->toolButton_Freccia->click();
    w.selezionaTutto = true;
    for (int i = 0; i < kinds.size(); ++i)
        elementoDelGenere(kinds.at(i), w.currentLayer(), &w, 400 * i)->setSelected(true);
    w.selezionaTutto = false;
    const Mode mode = w.scene()->sceneMode;
    MessageRecord record;
    w.ui->actionFori->trigger();
    if (starts) {
        QCOMPARE(record.texts(), QStringList());
        QCOMPARE(w.scene()->sceneMode, kMakeHole);
        QCOMPARE(w.scene()->previousMode, mode);
    } else {
        QCOMPARE(record.texts(), QStringList{QStringLiteral(
                                     "Non vi sono elementi selezionati per la foratura. Seleziona almeno un "
                                     "solaio, un tetto, un poligono, un cerchio o un rettangolo")});
        QCOMPARE(w.scene()->sceneMode, mode);
    }
}

VELTOCAD_TEST_MAIN(TestClouds)
#include "tst_clouds.moc"
