// The render window in the real main window: opened from the 3D toolbar,
// rendering on its worker, stopped, closed, and its picture copied onto the
// floor or saved.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogprefospray.h"
#include "Dialog/dialogsetimage.h"
#include "core/messagehook.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/osprayviewermain.h"
#include "scene/graphicsview.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "granaimmagine.h"
#include "testfloor.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

// Answers the image-size dialog with a pixel size.
ModalWatch* rispondiDimensioni(int w, int h, bool annulla = false)
{
    // The caller owns the watcher, and the cases keep it in a unique_ptr made before the click
    // that opens the dialog. The answer captures by value, because it runs long after this
    // function has returned.
    return new ModalWatch(DialogSetImage::staticMetaObject, [=](QDialog* dialog) {
        // On this path w and h go unread, so copiaAnnullata() can pass 0 and 0.
        if (annulla) {
            dialog->reject();
            return;
        }
        for (const auto& [name, value] :
             {std::pair<const char*, int>{"lineEdit_pixelX", w}, {"lineEdit_pixelY", h}}) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            // Keyboard focus takes effect only in the active window, so the dialog is made active
            // before the field asks for it.
            QApplication::setActiveWindow(dialog);
            edit->setFocus();
            // The digits typed next replace the selected value instead of being added to it.
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(value));
            // Tab takes the focus out of the field, which ends its editing before the other field
            // or the OK button is used.
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente"))->setChecked(false);
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
}

// The messages told meanwhile.
class Messaggi
{
public:
    // setShow() hands back the handler it replaces, and while this object lives the texts are
    // gathered here instead. The lambda holds this, so the object has to stay where it was built.
    Messaggi()
    {
        m_prima = MessageHook::setShow([this](const MessageHook::Message& m) { testi << m.text; });
    }
    // Puts the former handler back. Two of these alive together must go in reverse order of
    // creation, or the handler left in place would point to a dead object.
    ~Messaggi() { MessageHook::setShow(m_prima); }
    QStringList testi;

private:
    MessageHook::Show m_prima;
};

} // namespace

// All cases share one main window and one render window, which the first init() opens. What a case
// leaves in the render window, such as zoom, visibility or the denoise choice, is still there for
// the next one; the drawing, the camera and the speed settings are set up again before each case.
class TestGlOSPRayViewerMain : public QObject
{
    Q_OBJECT

    QToolButton* bottone(const char* nome) { return m_r->findChild<QToolButton*>(QString::fromLatin1(nome)); }
    // Looks the action up by its object name below the render window. A name that isn't there
    // gives null, which the callers use without checking.
    QAction* azione(const char* nome) { return m_r->findChild<QAction*>(QString::fromLatin1(nome)); }

    // Waits until the spy has counted quante ends since it was created, so a second rendering on
    // the same spy needs 2. An end already counted returns at once. The wait runs the event loop,
    // through which the worker's queued signals arrive, and the 120 s limit applies to each wait,
    // not to the total.
    bool attendiFine(QSignalSpy& fine, int quante = 1)
    {
        while (fine.count() < quante)
            if (!fine.wait(120000))
                return false;
        return true;
    }

    // Places the plan camera and then passes it to the 3D view. Points are on the plan and heights
    // are apart: eye (100, 200) at 150 towards (100, 0) at 150 looks level along minus y. The
    // update comes last, after line, heights and projection are all set.
    void impostaCamera(QPointF occhio, double hOcchio, QPointF punto, double hPunto)
    {
        cameraItem* cam = m_w->mycamera;
        cam->setLine(QLineF(occhio, punto));
        cam->setAltezzaCamera(hOcchio);
        cam->setAltezzaOsservato(hPunto);
        // Type 0 is the perspective projection.
        cam->setTipoProiezione(0);
        m_w->ogre3D()->setCameraUpdate(cam);
    }

    // Cuts the quality to the least so that a rendering is quick. It writes into the render
    // window's own preferences, so a case that needs a long run raises nMaxIter after init() has
    // called this. The denoise choice isn't touched.
    void rapido()
    {
        PreferencesOSPray* p = m_r->preferences();
        p->aoSamples = 0;
        p->pixelSamples = 1;
        p->lightSamples = 1;
        p->maxPathLength = 3;
        p->nMaxIter = 2;
        p->dimImg = QSize(320, 240);
    }

private slots:
    void initTestCase()
    {
        RICHIEDE_GL();
        m_w = m_fixture.window();
        QVERIFY(avviaVista3D(m_w));
        cameraItem* cam = m_w->mycamera;
        // The camera belongs to the window and not to the test floor, so its line and heights are
        // kept here for cleanup() to put back.
        m_linea = cam->line();
        m_altezze = {cam->altezzaCamera(), cam->altezzaOsservato()};
    }

    void init()
    {
        m_floor = m_fixture.begin();
        m_floor->setQuotaLuc(0);
        m_floor->setLcVis3D(true);
        // A wall 100 long and 100 high, 200 in front of the eye. Its top is below the eye's height
        // of 150, so the picture has both wall and empty background.
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(50, 0, 150, 0), 15);
        wall->setAltezP(100, 100);
        wall->setQuotaP(0, 0);
        impostaCamera(QPointF(100, 200), 150, QPointF(100, 0), 150);
        // The button is clicked just for the first case. Later ones reuse the window, even if a
        // case has closed it, since closing hides it.
        if (!m_r) {
            QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_renderingAvanzato")),
                              Qt::LeftButton);
            m_r = m_w->m_viewerOSPRay;
        }
        QVERIFY(m_r);
        rapido();
    }

    void cleanup()
    {
        // The stack is emptied while the floor still exists, because its commands can refer to
        // items on that floor, such as the picture copia() adds.
        m_w->getUndoStack()->clear();
        m_fixture.end();
        cameraItem* cam = m_w->mycamera;
        // The 3D view isn't told of the restored camera here; the next init() sets its own and
        // sends it.
        cam->setLine(m_linea);
        cam->setAltezzaCamera(m_altezze.first);
        cam->setAltezzaOsservato(m_altezze.second);
    }

    // "Riduzione rumore" ticked in the render preferences, then the same
    // render: its picture is far less grainy than with the box cleared.
    void riduzioneRumoreDallePreferenze()
    {
        // Index 0 is the picture without noise reduction and index 1 the one with it; the same
        // number, as a bool, is the state wanted in the check box.
        QImage immagini[2];
        for (int acceso = 0; acceso < 2; ++acceso) {
            ModalWatch watch(DialogPrefOspray::staticMetaObject, [=](QDialog* dialog) {
                auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_denoise"));
                // A click toggles the box, so it is given only when the state differs. It lands 4
                // pixels from the left edge, on the box itself, as the middle of a wide widget may
                // lie beyond its label.
                if (box->isChecked() != bool(acceso))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                QTest::mouseClick(
                    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
            });
            // The dialog is modal: the click returns only after the watcher above has answered it,
            // so the preferences can be read right away.
            QTest::mouseClick(bottone("toolButton_preferenze"), Qt::LeftButton);
            QCOMPARE(watch.shown(), 1);
            QCOMPARE(watch.failures(), QStringList());
            QCOMPARE(m_r->preferences()->denoise, bool(acceso));
            QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
            QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
            QVERIFY(attendiFine(fine));
            // Both pictures get the same pixel format before they are compared.
            immagini[acceso] = m_r->pictureItem()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        }
        // The unfiltered picture is the second argument in both calls, which keeps the two figures
        // comparable.
        const double senza = granaImmagine(immagini[0], immagini[0]);
        const double con = granaImmagine(immagini[1], immagini[0]);
        QVERIFY(senza > 0);
        // A negative figure fails too. If the plain picture measures 10, the filtered one has to
        // stay below 4.
        QVERIFY2(con >= 0 && con < 0.4 * senza, qPrintable(QStringLiteral("without %1, with %2").arg(senza).arg(con)));
    }

    void unaSolaFinestra()
    {
        auto* pulsante = m_w->findChild<QToolButton*>(QStringLiteral("toolButton_renderingAvanzato"));
        QVERIFY(pulsante->isEnabled());
        QVERIFY(m_r->isVisible());
        // The render window is a child of the main window and still a top-level window of its own.
        QCOMPARE(m_r->parentWidget(), static_cast<QWidget*>(m_w));
        QVERIFY(m_r->isWindow());
        // Closing must hide the window without deleting it, since m_r is used again straight after
        // and by the later cases.
        m_r->close();
        QVERIFY(!m_r->isVisible());
        m_w->findChild<QAction*>(QStringLiteral("actionRendring_avanzato"))->trigger();
        QCOMPARE(m_w->m_viewerOSPRay, m_r);
        QVERIFY(m_r->isVisible());
        QTest::mouseClick(pulsante, Qt::LeftButton);
        QCOMPARE(m_w->m_viewerOSPRay, m_r);
        // The search is recursive and counts hidden windows as well, so a second one opened by the
        // menu or the button would show up here.
        QCOMPARE(m_w->findChildren<OSPRayViewerMain*>().size(), 1);
    }

    void rotella()
    {
        QGraphicsView* v = m_r->view();
        // The zoom left by an earlier case is dropped, so the factors below start from 1.
        v->resetTransform();
        const auto ruota = [&](int delta) {
            QWheelEvent e(QPointF(10, 10), m_r->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent() delivers before it returns, so the transform can be read without running
            // the event loop.
            QCoreApplication::sendEvent(m_r, &e);
        };
        ruota(120);
        // Once an event, whatever its size.
        ruota(720);
        ruota(-30);
        // Two steps in and one out: 1.2 x 1.2 / 1.2 = 1.2. If the size counted, the delta of 720
        // would weigh as six steps. The comparison is fuzzy because these products aren't exact in
        // floating point.
        QVERIFY(qFuzzyCompare(v->transform().m11(), 1.2));
        QVERIFY(qFuzzyCompare(v->transform().m22(), 1.2));
    }

    void primoFotogrammaAdattato()
    {
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        QVERIFY(attendiFine(fine));
        QVERIFY(m_r->pictureItem());
        QCOMPARE(m_r->pictureItem()->pixmap().size(), QSize(320, 240));
        // The whole picture shows, nearly across the view (a zoomed view's
        // scroll bars, measured by the fit, go only afterwards).
        const auto adattata = [this] {
            QGraphicsView* v = m_r->view();
            const QRect dentro = v->mapFromScene(m_r->pictureItem()->sceneBoundingRect()).boundingRect();
            const QRect vista = v->viewport()->rect();
            // Two pixels are allowed for rounding. One side at 80% is enough, as the shapes
            // differ: a 320 x 240 picture fitted into a 400 x 400 view covers 400 x 300, which
            // passes by its width although 300 is only 75% of the height.
            return vista.adjusted(-2, -2, 2, 2).contains(dentro)
                   && (dentro.width() >= vista.width() * 0.8 || dentro.height() >= vista.height() * 0.8);
        };
        QVERIFY(adattata());
        m_r->view()->scale(3, 3);
        const QTransform zoom = m_r->view()->transform();
        // A later frame keeps the zoom.
        m_r->updatePixmap(m_r->pictureItem()->pixmap().toImage());
        QCOMPARE(m_r->view()->transform(), zoom);
        // The next rendering's first frame is fitted again.
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        // The spy has been counting since the first rendering, so this one's end is number 2.
        QVERIFY(attendiFine(fine, 2));
        QVERIFY(m_r->view()->transform() != zoom);
        // The zoom's scroll bars go with the view's pending updates, which
        // a rendering that shows its last frame alone leaves to come.
        settlePaint();
        QVERIFY(adattata());
        QCOMPARE(m_r->statusBar()->currentMessage(), QStringLiteral("Render Terminato"));
        // One entry after two renderings: the list starts afresh with each of them.
        QCOMPARE(m_r->notifiche(), QStringList({"Render Terminato"}));
    }

    void fermaColPulsante()
    {
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        // Enough iterations for the rendering to be still running when the second click comes.
        m_r->preferences()->nMaxIter = 50;
        QToolButton* b = bottone("toolButton_startstop");
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(m_r->inCorso());
        QCOMPARE(b->text(), QStringLiteral("Stop rendering"));
        QVERIFY(!bottone("toolButton_copy")->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        // Two states part here. inCorso() turns false as soon as the stop is asked for, while
        // workerVivo() stays true until the worker has ended and the event loop has delivered its
        // end.
        QVERIFY(!m_r->inCorso());
        QVERIFY(m_r->workerVivo());
        QVERIFY(!b->isEnabled());
        QCOMPARE(m_r->statusBar()->currentMessage(), QStringLiteral("Sto terminando..."));
        // Every other start is refused while the worker ends.
        azione("actionRefresh")->trigger();
        // A start that got through would have made this true again.
        QVERIFY(!m_r->inCorso());
        QVERIFY(attendiFine(fine));
        QVERIFY(b->isEnabled());
        QVERIFY(!m_r->workerVivo());
        QVERIFY(!m_r->inCorso());
        QVERIFY(bottone("toolButton_copy")->isEnabled());
        QCOMPARE(b->text(), QStringLiteral("Start rendering"));
        // A single end shows that the refused start wasn't kept back and run later.
        QCOMPARE(fine.count(), 1);
    }

    void fermaDalMenu()
    {
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        m_r->preferences()->nMaxIter = 50;
        azione("actionRefresh")->trigger();
        QVERIFY(m_r->inCorso());
        QCOMPARE(azione("actionRefresh")->text(), QStringLiteral("Stop rendering"));
        // The same action starts and stops. Unlike a finished rendering, this one still has its
        // worker alive when the text and the copy and save commands return.
        azione("actionRefresh")->trigger();
        // Copy and save are back at once.
        QVERIFY(azione("actionCopia")->isEnabled());
        QVERIFY(bottone("toolButton_save")->isEnabled());
        QCOMPARE(azione("actionRefresh")->text(), QStringLiteral("Start rendering"));
        QVERIFY(m_r->workerVivo());
        // No second rendering beside the first.
        azione("actionRefresh")->trigger();
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        QVERIFY(!m_r->inCorso());
        QVERIFY(attendiFine(fine));
        QVERIFY(!m_r->workerVivo());
        QVERIFY(!m_r->inCorso());
        QCOMPARE(fine.count(), 1);
    }

    void chiusaDuranteIlRendering()
    {
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        // An earlier case may have left the window hidden.
        m_r->show();
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        m_r->close();
        QVERIFY(!m_r->isVisible());
        // Closing isn't a stop: the rendering goes on and its last picture still reaches the
        // hidden window.
        QVERIFY(m_r->inCorso());
        QVERIFY(attendiFine(fine));
        QCOMPARE(m_r->notifiche(), QStringList({"Render Terminato"}));
        QCOMPARE(m_r->pictureItem()->pixmap().size(), QSize(320, 240));
        m_r->show();
    }

    // What the closing main window does first: the worker, even one still
    // waiting for its scene from this thread, ends before anything goes.
    void attesaDellaFine()
    {
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        // So many iterations that the end can come only from the wait below.
        m_r->preferences()->nMaxIter = 200;
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        QVERIFY(m_r->workerVivo());
        // Blocks this thread until the worker is gone, without relying on the end signal that the
        // event loop would deliver.
        m_r->attendiFineRendering();
        QVERIFY(!m_r->workerVivo());
        QVERIFY(!m_r->inCorso());
        // Its queued end changes nothing any more.
        QCoreApplication::processEvents();
        QCOMPARE(fine.count(), 0);
        m_r->preferences()->nMaxIter = 2;
        // The window can render again after such a wait, and this time the end is counted.
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        QVERIFY(attendiFine(fine));
        QVERIFY(!m_r->workerVivo());
    }

    void copia_data()
    {
        QTest::addColumn<QPointF>("occhio");
        QTest::addColumn<double>("hOcchio");
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<double>("hPunto");
        QTest::addColumn<QPointF>("centro");
        // Looking down from 1 cm above: centred under the eye.
        QTest::newRow("dall'alto") << QPointF(100, 60) << 400.0 << QPointF(100, 60) << 399.0
                                   << QPointF(100, 60);
        // Horizontal along y: at the eye's x, its middle at minus its height.
        QTest::newRow("orizzontale") << QPointF(100, 200) << 150.0 << QPointF(100, 0) << 150.0
                                     << QPointF(100, -150);
        // Neither vertical nor level, from height 150 down to 50: such a view has no natural place
        // on the plan, and the picture is centred on the origin.
        QTest::newRow("di sbieco") << QPointF(300, 200) << 150.0 << QPointF(100, 0) << 50.0 << QPointF(0, 0);
    }

    void copia()
    {
        QFETCH(QPointF, occhio);
        QFETCH(double, hOcchio);
        QFETCH(QPointF, punto);
        QFETCH(double, hPunto);
        QFETCH(QPointF, centro);
        impostaCamera(occhio, hOcchio, punto, hPunto);
        m_r->preferences()->nMaxIter = 1;
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        // Made before the click, because the size dialog opens and is answered inside it.
        std::unique_ptr<ModalWatch> dimensioni(rispondiDimensioni(1000, 500));
        const int passi = m_w->getUndoStack()->count();
        QTest::mouseClick(bottone("toolButton_copy"), Qt::LeftButton);
        QCOMPARE(dimensioni->shown(), 1);
        QCOMPARE(m_r->preferences()->dimImg, QSize(1000, 500));
        QVERIFY(!azione("actionSalva")->isEnabled());
        // The print size the picture takes on the plan.
        m_w->m_dimensioneX = 20;
        m_w->m_dimensioneY = 10;
        m_w->setScalaStampa(100);
        // Cleared here so that the flag found set afterwards can only come from the copy.
        m_w->setModificato(false);
        QVERIFY(attendiFine(fine));
        QCOMPARE(m_w->getUndoStack()->count(), passi + 1);
        QVERIFY(m_w->modificato());
        // The copy is announced before the end of the rendering.
        QCOMPARE(m_r->notifiche(),
                 QStringList({"Il render è stato copiato sulla pianta", "Render Terminato"}));
        CTipoPixmapRec* picture = nullptr;
        for (QGraphicsItem* item : m_floor->childItems())
            if (auto* p = dynamic_cast<CTipoPixmapRec*>(item))
                picture = p;
        QVERIFY(picture);
        QCOMPARE(picture->scaleX(), 2.0);
        QCOMPARE(picture->scaleY(), 2.0);
        QCOMPARE(picture->transform(), QTransform::fromScale(2, 2));
        // The position is the top left corner, half of 2000 x 1000 away from the centre. Looking
        // down, it is (100, 60) - (1000, 500) = (-900, -440).
        QCOMPARE(picture->pos(), centro - QPointF(1000, 500));
        QVERIFY(azione("actionCopia")->isEnabled());
        settlePaint();
        const QString diverso =
            screenMismatch(m_w->view()->viewport(), QStringLiteral("render_copia"), QStringLiteral("copy"));
        QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
        m_w->getUndoStack()->undo();
        // Undo may hide the item or take it out of the scene; either is accepted.
        QVERIFY(!picture->isVisible() || !picture->scene());
    }

    // The 3D view's own image size goes to the render window too.
    void dimensioniDellaVista3D()
    {
        // A size other than the one answered below, so that the change can be seen.
        m_r->preferences()->dimImg = QSize(320, 240);
        std::unique_ptr<ModalWatch> dimensioni(rispondiDimensioni(640, 400));
        QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_copia")), Qt::LeftButton);
        QCOMPARE(dimensioni->shown(), 1);
        QCOMPARE(m_r->preferences()->dimImg, QSize(640, 400));
        // Only the size is passed on; no rendering starts.
        QVERIFY(!m_r->workerVivo());
    }

    void copiaAnnullata()
    {
        std::unique_ptr<ModalWatch> dimensioni(rispondiDimensioni(0, 0, true));
        QTest::mouseClick(bottone("toolButton_copy"), Qt::LeftButton);
        QCOMPARE(dimensioni->shown(), 1);
        // Cancelling the size dialog leaves everything idle, so there is no end to wait for.
        QVERIFY(!m_r->inCorso());
        QVERIFY(!m_r->workerVivo());
    }

    void salva_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("riuscito");
        // An empty nome stands for the user cancelling the file dialog. Otherwise scritto is the
        // file expected in the temporary folder, and riuscito tells whether the save succeeds.
        QTest::newRow("annullato") << QString() << QString() << QString() << false;
        // Without a suffix the name takes that of the chosen filter; in the next row a suffix
        // already typed wins over the filter.
        QTest::newRow("senza suffisso") << "out"
                                        << "png (*.png)"
                                        << "out.png" << true;
        QTest::newRow("con suffisso") << "altro.bmp"
                                      << "jpg (*.jpg)"
                                      << "altro.bmp" << true;
        // Not even root writes there.
        QTest::newRow("cartella chiusa") << "/proc/veltocad_out.png"
                                         << "png (*.png)" << QString() << false;
    }

    void salva()
    {
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(QString, scritto);
        QFETCH(bool, riuscito);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A name starting with a slash is used as it stands; others go into the temporary folder,
        // which is removed with dir.
        const QString percorso = nome.isEmpty()         ? QString()
                                 : nome.startsWith('/') ? nome
                                                        : dir.filePath(nome);
        ModalWatch sceltaFiltro(QFileDialog::staticMetaObject, [&](QDialog* d) {
            auto* f = static_cast<QFileDialog*>(d);
            QCOMPARE(f->windowTitle(), QStringLiteral("Esporta immagine"));
            QVERIFY(f->nameFilters().contains(QStringLiteral("png (*.png)")));
            QCOMPARE(f->selectedNameFilter(), QStringLiteral("jpg (*.jpg)"));
            QVERIFY(f->selectedFiles().value(0).endsWith(QStringLiteral("/unknow")));
            if (percorso.isEmpty()) {
                f->reject();
                return;
            }
            f->selectNameFilter(filtro);
            f->setDirectory(QFileInfo(percorso).absolutePath());
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(percorso).fileName());
            // accept() is protected in QFileDialog but public in QDialog, and being virtual it
            // still runs the file dialog's own version.
            static_cast<QDialog*>(f)->accept();
        });
        // Catches the failure message, which is compared as text further down.
        Messaggi messaggi;
        QSignalSpy fine(m_r, &OSPRayViewerMain::renderingFinito);
        std::unique_ptr<ModalWatch> dimensioni(rispondiDimensioni(320, 240));
        QTest::mouseClick(bottone("toolButton_save"), Qt::LeftButton);
        QVERIFY(attendiFine(fine));
        QCOMPARE(sceltaFiltro.shown(), 1);
        if (riuscito) {
            QVERIFY(messaggi.testi.isEmpty());
            // A save replaces the usual end notice, whereas a copy is followed by it.
            QCOMPARE(m_r->notifiche(), QStringList({"Il render è stato salvato sul disco"}));
            QImage letta(dir.filePath(scritto));
            QCOMPARE(letta.size(), QSize(320, 240));
        } else {
            QCOMPARE(messaggi.testi, QStringList({"Immagine non esportata!"}));
            QVERIFY(m_r->notifiche().isEmpty());
            // A cancelled dialog has no path to look for.
            QVERIFY(percorso.isEmpty() || !QFile::exists(percorso));
        }
        QVERIFY(azione("actionSalva")->isEnabled());
        // A plain rendering afterwards asks for no file.
        ModalWatch nessuno(QFileDialog::staticMetaObject, [](QDialog* d) { d->reject(); });
        QTest::mouseClick(bottone("toolButton_startstop"), Qt::LeftButton);
        QVERIFY(attendiFine(fine, 2));
        // The request to save belongs to one rendering and isn't carried over to the next.
        QCOMPARE(nessuno.shown(), 0);
        QCOMPARE(m_r->notifiche(), QStringList({"Render Terminato"}));
    }

private:
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    // A child of the main window, which owns it; null until the first init().
    OSPRayViewerMain* m_r = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QLineF m_linea;
    // Camera height first, then the height of the observed point.
    QPair<double, double> m_altezze;
};

QTEST_MAIN(TestGlOSPRayViewerMain)
#include "tst_gl_osprayviewermain.moc"
