/*
 * Drives the window's menu actions for floor files, library objects and the examples, and checks
 * both the files written and the state the window is left in. The helpers that answer dialogs are
 * created before an action is triggered, because they serve the dialog that opens while trigger()
 * runs, and are read afterwards. Saved files are read back in a second window or straight from
 * disk, so a result cannot come from the memory of the first window. The tests share one temporary
 * folder and therefore use different file names.
 */
#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include "documentfixture.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "platform/installpaths.h"
#include "previewanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipolinea.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

CTipoSegRec* segment(CTipoLucRec* floor, MainWindow* w, qreal x, int lineType = 0)
{
    auto* seg = new CTipoSegRec(QLineF(x, 0, x + 120, 80), floor, w);
    seg->setTipoLineaIndex(lineType);
    seg->setSelectableMovable();
    return seg;
}

// Counts the direct children whose type is that of an object; each comparison adds 0 or 1. Objects
// nested inside another item are not counted.
int objectsOn(CTipoLucRec* floor)
{
    int n = 0;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children)
        n += child->type() == QGraphicsItem::UserType + TYPE_OGGETTI;
    return n;
}

} // namespace

// The File-menu actions for floor files, library objects and examples.
class TestFloorFiles : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run of the class, so a file left by one test is still there for
    // the next. A new test needs a file name of its own.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void activeFloorSavedAndOpenedElsewhere();
    void unnamedDrawingProposesExtensionOnly();
    void cancelledFloorDialogsChangeNothing();
    void libraryObjectOpensAtViewCentre();
    void refusedLibraryObjectTouchesNothing();
    void saveObjectWithNothingSelected();
    void saveSelectionAsObject_data();
    void saveSelectionAsObject();
    void savedObjectTakesThePreviewChoice_data();
    void savedObjectTakesThePreviewChoice();
    void shippedExampleOpens();
    void shippedExampleShowsItselfWhole();
    void refusedPieceIsTold_data();
    void refusedPieceIsTold();
    void openDialogsAskForExistingFiles_data();
    void openDialogsAskForExistingFiles();
    void savedNamesGetTheExtension_data();
    void savedNamesGetTheExtension();
};

void TestFloorFiles::activeFloorSavedAndOpenedElsewhere()
{
    MainWindow a;
    // Relies on a new window starting with at least three floors; the third is used so that the
    // active floor is not simply the first.
    CTipoLucRec* floor = a.mainHdl.at(2);
    floor->setNomeLuc(QStringLiteral("Sottotetto"));
    auto* lineType = new CTipoLinea(&a);
    lineType->setNome(QStringLiteral("PuntiFF"));
    *lineType->dashPattern() = {0.5, 0.5};
    a.m_listTipoLinea.append(lineType);
    // The first segment uses the line type just appended, the last in the list, and the second
    // keeps type 0. The file therefore has to carry a line type that another window does not have.
    segment(floor, &a, 0, a.m_listTipoLinea.size() - 1);
    segment(floor, &a, 300);
    a.pnAtt = 2;
    // The two dots matter: the proposed name keeps just the part before the first one, so
    // "casa.prima.vltc" leads to "casa.vltl".
    a.m_documentFileName = path("casa.prima.vltc");
    a.setWindowModified(true);
    const QString file = path("sottotetto.vltl");
    {
        FileDialogAnswer answer(file);
        a.ui->actionSalva_piano_attivo->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Salva il piano"));
        QCOMPARE(answer.proposed, path("casa.vltl"));
    }
    QVERIFY(QFile::exists(file));
    // Saving a floor is not saving the drawing: the document keeps its own name and is still
    // marked as modified.
    QCOMPARE(a.m_documentFileName, path("casa.prima.vltc"));
    QVERIFY(a.isWindowModified());

    MainWindow b;
    const int floors = b.mainHdl.size();
    const int lineTypes = b.m_listTipoLinea.size();
    // Opening a floor adds it at the end and makes it active. Starting from 4 floors, the first
    // round would give 5 and the second 6, with pnAtt at 4 and then 5 and the button showing 5 and
    // then 6.
    for (int round = 1; round <= 2; ++round) {
        FileDialogAnswer answer(file);
        b.ui->actionApri_piano->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri piano"));
        QCOMPARE(b.mainHdl.size(), floors + round);
        QCOMPARE(b.pnAtt, b.mainHdl.size() - 1);
        QCOMPARE(b.ui->toolButton_pnAtt->text(), QString::number(b.mainHdl.size()));
        QCOMPARE(b.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Sottotetto"));
        QCOMPARE(b.currentLayerLabel->text(), QStringLiteral("Sottotetto"));
        // The second read reuses the line type the first one added.
        QCOMPARE(b.m_listTipoLinea.size(), lineTypes + 1);
    }
    QVERIFY(b.isWindowModified());
    const QList<CTipiElementi*> read = b.currentLayer()->listItem();
    QCOMPARE(read.size(), 2);
    auto* first = dynamic_cast<CTipoSegRec*>(read.at(0));
    QVERIFY(first);
    // The line type is compared by name, since its index in this window's list need not be the one
    // it had in the window that saved it.
    QCOMPARE(b.m_listTipoLinea.at(first->tipoLineaIndex())->nome(), QStringLiteral("PuntiFF"));
}

void TestFloorFiles::unnamedDrawingProposesExtensionOnly()
{
    MainWindow w;
    // An empty answer stands for a cancelled dialog; the proposed name is recorded all the same.
    FileDialogAnswer answer{QString()};
    w.ui->actionSalva_piano_attivo->trigger();
    QVERIFY(answer.seen());
    // With no document name there is nothing to put before the extension, so the proposal is
    // ".vltl" alone.
    QCOMPARE(QFileInfo(answer.proposed).fileName(), QStringLiteral(".vltl"));
    QVERIFY(w.m_documentFileName.isEmpty());
}

void TestFloorFiles::cancelledFloorDialogsChangeNothing()
{
    MainWindow w;
    const int floors = w.mainHdl.size();
    {
        FileDialogAnswer answer{QString()};
        w.ui->actionApri_piano->trigger();
        QVERIFY(answer.seen());
    }
    // A cancelled dialog must add no floor, leave the first one active and not mark the drawing as
    // modified.
    QCOMPARE(w.mainHdl.size(), floors);
    QCOMPARE(w.pnAtt, 0);
    QVERIFY(!w.isWindowModified());
}

void TestFloorFiles::libraryObjectOpensAtViewCentre()
{
    const QString file = path("tavolo.vlto");
    {
        // The inner block destroys the first window before the second is made, so the object found
        // later can come only from the file.
        MainWindow a;
        CTipoLucRec* floor = a.currentLayer();
        CTipoObjRec* object = CTipoObjRec::createObjFromList(
            &a, {segment(floor, &a, 1000), segment(floor, &a, 1200)}, floor, false);
        QVERIFY(object);
        QVERIFY(CSerialize::saveLibraryObject(file, object, &a, nullptr, Qt::white));
    }
    MainWindow b;
    b.show();
    // The expected position is worked out from the size of the view, so the window has to be laid
    // out on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // As the floor chooser makes it the active one.
    b.chooseLayer(3);
    const int floors = b.mainHdl.size();
    {
        FileDialogAnswer answer(file);
        b.ui->actionApri_oggetto->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri oggetto"));
    }
    QCOMPARE(b.mainHdl.size(), floors);
    QCOMPARE(objectsOn(b.mainHdl.at(3)), 1);
    CTipoObjRec* object = nullptr;
    // Keeps the first object found and passes over the rest; the count of 1 checked above means
    // there is no other.
    for (QGraphicsItem* child : b.mainHdl.at(3)->childItems())
        object = object ? object : dynamic_cast<CTipoObjRec*>(child);
    QVERIFY(object);
    QCOMPARE(object->listItem().size(), 2);
    // Integer halves less one, in view pixels: a view 800 wide and 600 high gives the point (399,
    // 299). The expression has to round as the placing of the object does, or the exact comparison
    // fails.
    const QPoint centre(b.view()->width() / 2 - 1, b.view()->height() / 2 - 1);
    QCOMPARE(object->pos(), b.view()->mapToScene(centre));
    QVERIFY(object->isSelected());
    QVERIFY(object->flags() & QGraphicsItem::ItemIsSelectable);
    // The panel shown, the panel number the window keeps, the scene's mode and the tool button
    // have to agree; opening an object switches all four.
    QCOMPARE(b.ui->stackedWidget->currentIndex(), int(kOggettoPanel));
    QCOMPARE(b.currentPanel, int(kOggettoPanel));
    QCOMPARE(b.scene()->sceneMode, kSelectObject);
    QVERIFY(b.ui->toolButton_Oggetti->isChecked());
    QVERIFY(b.isWindowModified());
    // The window remembers the folder of the opened file for this kind of dialog.
    QCOMPARE(b.listdefaultPath(pathObjOpen), m_dir.path());
}

void TestFloorFiles::refusedLibraryObjectTouchesNothing()
{
    const QString file = path("rotto.vlto");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Plain text with no library object in it, so the reader has to refuse the file.
    out.write("non un oggetto di libreria");
    out.close();
    MainWindow w;
    const int children = w.currentLayer()->childItems().size();
    const int panel = w.ui->stackedWidget->currentIndex();
    FileDialogAnswer answer(file);
    // The refusal is told in a message box, which needs an answer ready beforehand or trigger()
    // would not return.
    ModalAnswer message(QMessageBox::Ok);
    w.ui->actionApri_oggetto->trigger();
    QVERIFY(answer.seen());
    QVERIFY(message.seen());
    QCOMPARE(w.currentLayer()->childItems().size(), children);
    QCOMPARE(w.ui->stackedWidget->currentIndex(), panel);
    // A widget whose updates stay disabled no longer repaints, so a failed read must also leave
    // them switched on.
    QVERIFY(w.updatesEnabled());
}

void TestFloorFiles::saveObjectWithNothingSelected()
{
    MainWindow w;
    ModalAnswer message(QMessageBox::Ok);
    // Present just to show that no file dialog opens: with nothing selected, the message comes
    // instead of it.
    FileDialogAnswer answer{QString()};
    w.ui->actionSalva_oggetto->trigger();
    QVERIFY(message.seen());
    QCOMPARE(message.text(), QStringLiteral("Non ci sono elementi selezionati"));
    QVERIFY(!answer.seen());
}

void TestFloorFiles::saveSelectionAsObject_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void TestFloorFiles::saveSelectionAsObject()
{
    QFETCH(bool, chosen);
    // The bool is written as a number, which gives "scelta1.vlto" and "scelta0.vlto". The
    // cancelled row thus checks for a file that the other row cannot have made.
    const QString file = path(QStringLiteral("scelta%1.vlto").arg(chosen));
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    CTipoSegRec* s1 = segment(floor, &w, 0);
    CTipoSegRec* s2 = segment(floor, &w, 500);
    // Noted in scene coordinates, because saving gathers the segments in a temporary object and
    // local coordinates alone would not show whether they came back to the same place.
    const QPointF p1 = s1->mapToScene(s1->line().p1());
    const QPointF p2 = s2->mapToScene(s2->line().p2());
    w.selezionaTutto = true;
    s1->setSelected(true);
    s2->setSelected(true);
    // Makes sure both segments are selected before the save; otherwise the action would stop at
    // its message about an empty selection.
    QCOMPARE(w.scene()->listSelectedItem(true).size(), 2);
    {
        FileDialogAnswer answer(chosen ? file : QString());
        // Also created in the cancelled row, where it must not be seen.
        PreviewAnswer preview(QStringLiteral("pushButton_pianta"), true);
        w.ui->actionSalva_oggetto->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Salva oggetto"));
        // The preview is asked only for a file that is written.
        QCOMPARE(preview.seen(), chosen);
    }
    QCOMPARE(QFile::exists(file), chosen);
    // The temporary object is gone and its elements are back in place.
    QCOMPARE(objectsOn(floor), 0);
    // Both the parent and the scene position are checked: a segment could be handed back to the
    // floor and still be shifted.
    QCOMPARE(s1->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(s2->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(s1->mapToScene(s1->line().p1()), p1);
    QCOMPARE(s2->mapToScene(s2->line().p2()), p2);
    // The cancelled row has no file to read and no folder to remember, so it ends here.
    if (!chosen)
        return;
    QCOMPARE(w.listdefaultPath(pathObjSave), m_dir.path());
    MainWindow b;
    QGraphicsItem* read = CSerialize::loadLibraryObject(file, b.scene());
    // A null result from the loader stays null through the cast, so the next check covers both a
    // refused file and an item of another kind.
    auto* object = dynamic_cast<CTipoObjRec*>(read);
    QVERIFY(object);
    QCOMPARE(object->listItem().size(), 2);
    QCOMPARE(object->getNomeObj(), QStringLiteral("Obj_1"));
}

void TestFloorFiles::savedObjectTakesThePreviewChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("pictured");
    QTest::newRow("Pianta, transparent") << "pushButton_pianta" << true << true;
    QTest::newRow("Pianta, opaque") << "pushButton_pianta" << false << true;
    // A missing picture is expected whatever the transparency box says; the box matters only where
    // there is a picture.
    QTest::newRow("Vista 3D without a 3D view") << "pushButton_3d" << false << false;
    QTest::newRow("Vista 3D without a 3D view, transparent") << "pushButton_3d" << true << false;
    QTest::newRow("Vista Vettoriale, transparent") << "pushButton_vr" << true << true;
}

// The plan choice is drawn from the plan, the vector view's is its own
// picture (here of an empty view), the 3D view's is nothing while there is
// no 3D view (tst_gl_oggetto3d has it with one); the background follows the
// transparency box.
void TestFloorFiles::savedObjectTakesThePreviewChoice()
{
    QFETCH(QString, button);
    QFETCH(bool, transparent);
    QFETCH(bool, pictured);
    // The name is built from the button and the box, for example "anteprima_pushButton_3d_0.vlto",
    // so no row can read the file of another.
    const QString file = path(QStringLiteral("anteprima_%1_%2.vlto").arg(button).arg(transparent));
    MainWindow w;
    // Two segments far apart: the preview is mostly background.
    CTipoSegRec* s1 = segment(w.currentLayer(), &w, 0);
    CTipoSegRec* s2 = segment(w.currentLayer(), &w, 3000);
    w.selezionaTutto = true;
    s1->setSelected(true);
    s2->setSelected(true);
    {
        FileDialogAnswer answer(file);
        PreviewAnswer preview(button, transparent);
        w.ui->actionSalva_oggetto->trigger();
        QVERIFY(preview.seen());
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QDataStream stream(&in);
    qint32 series = 0;
    QString error;
    QImage image;
    // Reads the start of the file directly, which gives the stored preview without loading the
    // object into a window.
    QVERIFY(CSerialize::readHeader(stream, series, error, &image));
    QCOMPARE(!image.isNull(), pictured);
    if (!pictured) {
        // The object itself is there all the same.
        MainWindow b;
        QVERIFY(dynamic_cast<CTipoObjRec*>(CSerialize::loadLibraryObject(file, b.scene())));
        return;
    }
    // Most of the preview is background: see-through or not.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Counts the pixels with an alpha of 0; each comparison adds 0 or 1.
    int clear = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            clear += qAlpha(argb.pixel(x, y)) == 0;
    // With the box ticked, more than half of the pixels must be clear: over 5000 for a picture of
    // 100 by 100. The lines themselves stay drawn, so not every pixel can be. Without the tick,
    // not even one may be clear.
    if (transparent)
        QVERIFY2(clear > argb.width() * argb.height() / 2, qPrintable(QString::number(clear)));
    else
        QCOMPARE(clear, 0);
}

void TestFloorFiles::shippedExampleOpens()
{
    MainWindow w;
    QCOMPARE(w.cartellaEsempi(), InstallPaths::examplesDir());
    QCOMPARE(w.cartellaLibrerie(), InstallPaths::librariesDir());
    const QString example = InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc");
    QVERIFY2(QFile::exists(example), qPrintable(example));
    {
        FileDialogAnswer answer(example);
        w.ui->actionEsempi->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.directory, QDir(InstallPaths::examplesDir()).absolutePath());
    }
    QCOMPARE(w.m_documentFileName, example);
    // The room's four sides, the partition wall, the table and two texts.
    QCOMPARE(w.mainHdl.value(0)->listItem().size(), 8);
    // Adds up the objects of all floors, so an extra one on another floor would be noticed as
    // well.
    int objects = 0;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl))
        objects += objectsOn(floor);
    QCOMPARE(objects, 1);
}

void TestFloorFiles::refusedPieceIsTold_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    // Both rows write the same bytes; just the extension and the action differ, so the two readers
    // must give the same reason.
    QTest::newRow("floor file") << "actionApri_piano" << "altro.vltl";
    QTest::newRow("library object") << "actionApri_oggetto" << "altro.vlto";
}

// The reader's reason reaches the user once, in a box the window shows.
void TestFloorFiles::refusedPieceIsTold()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    const QString file = path(name);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    {
        QDataStream stream(&out);
        // Through QDataStream this is nine bytes: one for the bool and four for each number. The
        // readers must turn them down with the message expected below.
        stream << false << quint32(0x12345678) << qint32(123);
    }
    out.close();
    MainWindow w;
    const int floors = w.mainHdl.size();
    FileDialogAnswer answer(file);
    // The watch counts the message boxes while the next helper holds the text. A count of 1
    // catches a reason that is told twice, which the text alone would not show.
    ModalWatch boxes(QMessageBox::staticMetaObject, [](QDialog* box) { box->accept(); }, true);
    ModalAnswer message(QMessageBox::Ok);
    w.findChild<QAction*>(action)->trigger();
    QVERIFY(answer.seen());
    QCOMPARE(boxes.shown(), 1);
    QCOMPARE(message.text(), QStringLiteral("Non è un file di Velto.Cad!"));
    QCOMPARE(w.mainHdl.size(), floors);
}

void TestFloorFiles::openDialogsAskForExistingFiles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("systemDialog");
    QTest::addColumn<bool>("named");
    QTest::newRow("floor") << "actionApri_piano" << false << false;
    QTest::newRow("floor, system dialog") << "actionApri_piano" << true << false;
    QTest::newRow("floor of a named drawing") << "actionApri_piano" << false << true;
    QTest::newRow("object") << "actionApri_oggetto" << false << false;
    QTest::newRow("object, system dialog") << "actionApri_oggetto" << true << false;
    QTest::newRow("example") << "actionEsempi" << false << false;
}

// No "Documents" folder here: the dialogs start in one that exists, with an
// empty name field, and take only files that are there.
void TestFloorFiles::openDialogsAskForExistingFiles()
{
    QFETCH(QString, action);
    QFETCH(bool, systemDialog);
    QFETCH(bool, named);
    const QString documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    // Must stay ahead of the removal below: QVERIFY leaves the function on failure, so a folder
    // outside the test's own root is not deleted. An empty list of locations gives an empty
    // string, which fails here too.
    QVERIFY(documents.startsWith(TestEnvironment::current()->root()));
    QVERIFY(!QFileInfo::exists(documents) || QDir(documents).removeRecursively());
    MainWindow w;
    w.gPOE.aperturaFileSistema = systemDialog;
    // The drawing need not exist on disk; its name is enough to make the dialog start in its
    // folder.
    if (named)
        w.m_documentFileName = path("casa.vltc");
    FileDialogAnswer answer{QString()};
    w.findChild<QAction*>(action)->trigger();
    QVERIFY(answer.seen());
    QCOMPARE(answer.fileMode, QFileDialog::ExistingFile);
    // isDir() is false for a path that does not exist, so this also catches a dialog started in
    // the missing folder.
    QVERIFY2(QFileInfo(answer.directory).isDir(), qPrintable(answer.directory));
    QCOMPARE(answer.nameField, QString());
    if (named)
        QCOMPARE(answer.directory, m_dir.path());
}

void TestFloorFiles::savedNamesGetTheExtension_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The rows come in pairs: a missing extension is added, and one already typed is not doubled.
    QTest::newRow("floor") << false << "solaio"
                           << "solaio.vltl";
    QTest::newRow("floor with its extension") << false << "soffitta.vltl"
                                              << "soffitta.vltl";
    QTest::newRow("object") << true << "sedia"
                            << "sedia.vlto";
    QTest::newRow("object with its extension") << true << "panca.vlto"
                                               << "panca.vlto";
}

// A name typed without extension would write a file the open dialogs do not
// list.
void TestFloorFiles::savedNamesGetTheExtension()
{
    QFETCH(bool, object);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    CTipoSegRec* s1 = segment(floor, &w, 0);
    w.selezionaTutto = true;
    s1->setSelected(true);
    {
        FileDialogAnswer answer(path(typed));
        PreviewAnswer preview(QStringLiteral("pushButton_pianta"), true);
        w.findChild<QAction*>(object ? "actionSalva_oggetto" : "actionSalva_piano_attivo")->trigger();
        // The preview is asked for objects and not for floors, although the segment is selected in
        // both cases.
        QCOMPARE(preview.seen(), object);
        QVERIFY(answer.seen());
        QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
    }
    QVERIFY2(QFile::exists(path(written)), qPrintable(path(written)));
    // Also checks that no second file was left under the name as typed.
    if (typed != written)
        QVERIFY(!QFile::exists(path(typed)));
    MainWindow b;
    QVERIFY(object ? CSerialize::loadLibraryObject(path(written), b.scene())
                   : CSerialize::loadLayer(path(written), b.scene()));
}

// Opened in a window of the size it was framed for, the example shows its
// whole drawing in the middle of the plan, at a scale of the usual series.
void TestFloorFiles::shippedExampleShowsItselfWhole()
{
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString example = InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc");
    QVERIFY(w.loadFile(example));
    // The first document restores the window's place it saved, which is
    // larger than the test screen and so cut to it; the window back at the
    // size the example was framed for, the example opened again shows there.
    QVERIFY(w.size() != QSize(1280, 800));
    w.resize(1280, 800);
    // Lets the pending resize and layout events run, so the example is opened in a window that has
    // really taken its new size.
    QCoreApplication::processEvents();
    QVERIFY(w.loadFile(example));
    QCOMPARE(w.size(), QSize(1280, 800));
    QCoreApplication::processEvents();
    const QString scale = w.scalaLabel->text();
    // The pattern is anchored at both ends, so the label must match as a whole: "Scala 1:50"
    // passes and "Scala 1:300" does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^Scala 1:(20|25|50|100|200|250|500|1000|2000|5000)$"))
                 .match(scale)
                 .hasMatch(),
             qPrintable(scale));
    // Grows child by child from a null rectangle, which QRectF leaves out of a union, so the
    // origin is not drawn in by mistake.
    QRectF drawing;
    for (QGraphicsItem* child : w.mainHdl.at(0)->childItems())
        drawing |= child->sceneBoundingRect();
    QVERIFY(!drawing.isEmpty());
    // The mapped viewport is a polygon in scene coordinates; its bounding rectangle is the part of
    // the plan the user sees.
    const QRectF shown = w.view()->mapToScene(w.view()->viewport()->rect()).boundingRect();
    const QString where = QStringLiteral("shown %1,%2 %3x%4, drawing %5,%6 %7x%8")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(drawing.x())
                              .arg(drawing.y())
                              .arg(drawing.width())
                              .arg(drawing.height());
    QVERIFY2(shown.contains(drawing), qPrintable(where));
    const QPointF off = drawing.center() - shown.center();
    // The two centres may differ by less than a fiftieth of the visible size: 20 units when 1000
    // are shown. The text built above reports both rectangles on failure.
    QVERIFY2(qAbs(off.x()) < shown.width() / 50 && qAbs(off.y()) < shown.height() / 50, qPrintable(where));
}

VELTOCAD_TEST_MAIN(TestFloorFiles)
#include "tst_floorfiles.moc"
