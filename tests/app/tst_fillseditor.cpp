// The fills editor opened from the window's menu: a picture fill changed
// there shows on the plan where an element uses it, once the editor closes.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogriempimenti.h"
#include "elements/ctiporetrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "styles/ctipofillimage.h"
#include "testenvironment.h"
#include "testrect.h"
#include "ui_mainwindow.h"

class TestFillsEditor : public QObject
{
    Q_OBJECT

private slots:
    void modifiedEntryShowsOnThePlan();
};

void TestFillsEditor::modifiedEntryShowsOnThePlan()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // A coarse picture, so that a zoom of it shows.
    auto* fill = new CTipoFillImage(&w);
    fill->setNomeFill(QStringLiteral("quadri"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Colours one 8 by 8 quarter of the 16 by 16 tile, so the repeated pattern has edges that move
    // when the texture is scaled.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 160));
    QBrush brush;
    brush.setTexture(QPixmap::fromImage(picture));
    fill->setFillBrush(brush);
    w.bitmapImage.append(fill);
    // The same number serves as the rectangle's fill index and as the row picked in the editor's
    // combo box, so both point at the fill just appended.
    const int index = w.bitmapImage.size() - 1;
    CTipoRetRec* rect = addTestRectangle(w.currentLayer(), &w, QRectF(300, 260, 200, 200));
    rect->setIndexFill(index, image);
    QCOMPARE(rect->fill(), fill);
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    const QImage before = freshPixels(viewport);

    // Set up before the action is triggered, since the callback has to work on the dialog while it
    // is open.
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [index](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboImmagini"))->setCurrentIndex(index);
        // The zoom button is listed twice on purpose: the two clicks, once applied by the third
        // button, must give the scale of 2.0 checked below.
        for (const char* name : {"zoompiuImmagini", "zoompiuImmagini", "modificaImmagini"})
            QTest::mouseClick(d->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        QTest::mouseClick(
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
    w.ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(fill->fillBrush().transform().m11(), 2.0);

    settlePaint();
    const QImage shown = shownPixels(viewport);
    const QImage fresh = freshPixels(viewport);
    // Without this check the next one could pass on a plan that had not changed at all: equal
    // pictures alone do not show that the zoom reached the rectangle.
    QVERIFY(fresh != before);
    QCOMPARE(shown, fresh);
}

VELTOCAD_TEST_MAIN(TestFillsEditor)
#include "tst_fillseditor.moc"
