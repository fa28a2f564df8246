// A room drawn as a new user draws it, in a window with the program's own
// settings (the grid and the snaps on): four walls, a door, a window, the
// slab and a stair, each one step. After every step, every undo and every
// redo the plan shows what a fresh render shows and the status bar names
// the selection as it stands; the room goes out as DXF, as IFC and as the
// PDF of its default sheet, and each reads back.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogexportifc.h"
#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "print/printlayoutwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

#include "esportazionedxf.h"
#include "ezdxflettura.h"
#include "ifcletto.h"
#include "filedialoganswer.h"
#include "modalwatch.h"
#include "pdfpage.h"
#include "printlayoutclose.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"

namespace {

template <class T>
int live(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = qgraphicsitem_cast<T*>(child);
        n += e && !e->deleted() && child->isVisible() ? 1 : 0;
    }
    return n;
}

int openings(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (wall && !wall->deleted() && wall->isVisible())
            n += wall->getListOpening().size();
    }
    return n;
}

} // namespace

class TestNewUserRoom : public QObject
{
    Q_OBJECT

private slots:
    void roomStepByStep();

private:
    // The plan and the status bar as they should be after step; false, with
    // the failure said, when they are not.
    bool checked(const QString& step);

    MainWindow* m_w = nullptr;
};

bool TestNewUserRoom::checked(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("newuserroom"), step);
    if (!mismatch.isEmpty()) {
        QTest::qFail(qPrintable(mismatch), __FILE__, __LINE__);
        return false;
    }
    // The words shown are those of the selection as it stands, whichever
    // way it was made (a click words it in lower case).
    const QString shown = m_w->selezioneLabel->text();
    m_w->verificaSelezione(false, false);
    if (m_w->selezioneLabel->text().compare(shown, Qt::CaseInsensitive) != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1: the status bar read \"%2\" for \"%3\"")
                                    .arg(step, shown, m_w->selezioneLabel->text())),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

void TestNewUserRoom::roomStepByStep()
{
    MainWindow w;
    m_w = &w;
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.gPOG.grigliaAttiva);
    w.view()->resetTransform();
    w.view()->centerOn(QPointF(250, 200));
    w.undoStack->clear();
    CTipoLucRec* floor = w.currentLayer();
    w.ui->toolButton_Disegna->click();

    // The hand is a pixel or so off the grid's points.
    w.ui->toolButton_Muri->click();
    const QList<QPointF> corners{{1, -1}, {501, 1}, {499, 401}, {-1, 399}};
    for (int i = 0; i < corners.size(); ++i) {
        const QPointF a = corners.at(i), b = corners.at((i + 1) % corners.size());
        viewDragPath(&w, {a, (a + b) / 2, b});
        QCOMPARE(w.undoStack->count(), i + 1);
        QVERIFY(checked(QStringLiteral("wall %1").arg(i + 1)));
    }
    QCOMPARE(live<CTipoMurRec>(floor), 4);

    w.ui->toolButton_Aperture->click();
    viewDragPath(&w, {QPointF(151, 1), QPointF(200, 0), QPointF(241, 1)});
    QCOMPARE(openings(floor), 1);
    QCOMPARE(w.undoStack->count(), 5);
    QVERIFY(checked(QStringLiteral("door")));
    w.ui->toolButton_Aperture->click();
    viewDragPath(&w, {QPointF(301, 401), QPointF(350, 399), QPointF(419, 401)});
    QCOMPARE(openings(floor), 2);
    QCOMPARE(w.undoStack->count(), 6);
    QVERIFY(checked(QStringLiteral("window")));

    w.ui->toolButton_Poligoni->click();
    for (int i = 0; i + 1 < corners.size(); ++i)
        viewClickAt(&w, corners.at(i));
    viewDoubleClickAt(&w, corners.last());
    QCOMPARE(live<CTipoSolSpezRec>(floor), 1);
    QCOMPARE(w.undoStack->count(), 7);
    QVERIFY(checked(QStringLiteral("slab")));

    w.ui->toolButton_Scale->click();
    viewDragPath(&w, {QPointF(61, 59), QPointF(200, 120), QPointF(361, 181)});
    QCOMPARE(live<CTipoScalaRec>(floor), 1);
    QCOMPARE(w.undoStack->count(), 8);
    QVERIFY(checked(QStringLiteral("stair")));

    w.ui->toolButton_Freccia->click();
    settlePaint();
    const int steps = w.undoStack->count();
    for (int i = steps; i > 0; --i) {
        w.ui->actionAnnulla->trigger();
        QCOMPARE(w.undoStack->index(), i - 1);
        QVERIFY(checked(QStringLiteral("undo %1").arg(i)));
    }
    QCOMPARE(live<CTipoMurRec>(floor), 0);
    for (int i = 1; i <= steps; ++i) {
        w.ui->actionRipristina->trigger();
        QCOMPARE(w.undoStack->index(), i);
        QVERIFY(checked(QStringLiteral("redo %1").arg(i)));
    }
    QCOMPARE(live<CTipoMurRec>(floor), 4);
    QCOMPARE(openings(floor), 2);
    QCOMPARE(live<CTipoSolSpezRec>(floor), 1);
    QCOMPARE(live<CTipoScalaRec>(floor), 1);

    // Out as DXF, as the menu calls it, and read back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stanza.dxf"));
    QVERIFY(esportaPianoDxf(&w, path));
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject letto = lettura.files.at(0).toObject();
    QCOMPARE(letto.value(QStringLiteral("errors")).toInt(), 0);
    QVERIFY(!letto.value(QStringLiteral("entities")).toArray().isEmpty());

    // The IFC of the drawing, read back.
    {
        ModalWatch schema(DialogExportIFC::staticMetaObject, [](QDialog* d) {
            QRadioButton* choice = d->findChild<QRadioButton*>(QStringLiteral("radioButton_version1"));
            QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        FileDialogAnswer answer(dir.filePath(QStringLiteral("stanza.ifc")));
        w.on_actionDisegno_in_formato_IFC_triggered();
        QCOMPARE(schema.shown(), 1);
        QVERIFY(answer.seen());
    }
    const IfcLetto ifc(dir.filePath(QStringLiteral("stanza.ifc")));
    QVERIFY2(ifc.ok, qPrintable(ifc.errore));
    QCOMPARE(ifc.di("IFCWALL").size() + ifc.di("IFCWALLSTANDARDCASE").size(), 4);

    // The default sheet, and its PDF.
    w.ui->actionStampa->trigger();
    QVERIFY(w.printWin);
    QVERIFY(QTest::qWaitForWindowExposed(w.printWin));
    {
        FileDialogAnswer answer(dir.filePath(QStringLiteral("tavola")));
        w.printWin->findChild<QAction*>(QStringLiteral("actionPDF"))->trigger();
        QVERIFY(answer.seen());
    }
    QVERIFY(!renderPdfPage(dir.filePath(QStringLiteral("tavola.pdf")), 20).isNull());
    closePrintLayout(&w);
    m_w = nullptr;
}

VELTOCAD_TEST_MAIN(TestNewUserRoom)
#include "tst_newuserroom.moc"
