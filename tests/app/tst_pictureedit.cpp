// Editing pictures in the real window: the picture page's buttons and the
// menu entries of transparency, resampling, brightness and contrast,
// cropping, a picture of the selection and saving a picture's pixels, each
// answered through its dialog; the steps they leave, what wrong selections
// tell, and the plan view showing what a fresh render would.
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogcontrasto.h"
#include "Dialog/dialogricampionaimmagine.h"
#include "Dialog/dialogsceltaritaglio.h"
#include "Dialog/dialogsceltarisoluzione.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "filedialoganswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

class Messages
{
public:
    Messages()
    {
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) {
            texts << m.text;
            titles << m.title;
        });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;
    QStringList titles;

private:
    MessageHook::Show m_old;
};

void clickOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

bool live(QGraphicsItem* item)
{
    auto* e = dynamic_cast<CTipiElementi*>(item);
    return item && item->isVisible() && e && !e->deleted();
}

const QRgb kRosso = qRgb(200, 30, 40);

} // namespace

class TestPictureEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void paletteAndMenu();
    void colourChosen_data();
    void colourChosen();
    void transparency_data();
    void transparency();
    void transparencySelections_data();
    void transparencySelections();
    void resampledFromThePage();
    void contrastFromThePage();
    void dialogSelections_data();
    void dialogSelections();
    void crop_data();
    void crop();
    void cropSelections_data();
    void cropSelections();
    void pictureOfTheSelection_data();
    void pictureOfTheSelection();
    void savePicture_data();
    void savePicture();
    void cutToolButton();

private:
    // A 60 x 40 pixel picture of one colour, 2 cm a pixel, at (40, 40).
    CTipoPixmapRec* immagine(QRgb colour = kRosso);
    CTipoSegRec* segmento();
    void seleziona(const QList<QGraphicsItem*>& items);
    QList<CTipoPixmapRec*> immagini() const;
    void sameAsFresh(const QString& step);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestPictureEdit::initTestCase()
{
    m_w = new MainWindow;
    // Tall enough for the picture page to show every button.
    m_w->resize(1400, 1300);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestPictureEdit::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->gPOF.scalaNaturale = 100;
    m_w->setWindowModified(false);
}

void TestPictureEdit::cleanup()
{
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    removePointerTestFloor(m_w, m_floor);
}

CTipoPixmapRec* TestPictureEdit::immagine(QRgb colour)
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(colour);
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_w);
    p->setTransform(QTransform::fromScale(2, 2));
    p->derivaDaTrasformazione();
    p->setPos(40, 40);
    p->setSelectableMovable();
    p->addHandles();
    p->addLabels();
    return p;
}

CTipoSegRec* TestPictureEdit::segmento()
{
    auto* s = new CTipoSegRec(QLineF(0, 300, 200, 400), m_floor, m_w);
    s->setSelectableMovable();
    return s;
}

void TestPictureEdit::seleziona(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    m_w->selezionaTutto = false;
    // A pick with the mouse refills the page; one made here does not.
    m_w->riempiPannello(kImmaginePanel);
    settlePaint();
}

QList<CTipoPixmapRec*> TestPictureEdit::immagini() const
{
    QList<CTipoPixmapRec*> out;
    const QList<QGraphicsItem*> children = m_floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* p = qgraphicsitem_cast<CTipoPixmapRec*>(child);
        if (live(p))
            out << p;
    }
    return out;
}

void TestPictureEdit::sameAsFresh(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("pictureedit"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPictureEdit::paletteAndMenu()
{
    QTest::mouseClick(m_w->ui->toolButton_Immagini, Qt::LeftButton);
    QCOMPARE(m_w->scene()->sceneMode, kSelectImage);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kImmaginePanel);
    QCOMPARE(m_w->currentPanel, kImmaginePanel);

    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    m_w->scene()->sceneMode = kSelectObject;
    m_w->ui->stackedWidget->setCurrentIndex(0);
    QVERIFY(m_w->ui->actionImmagini->isEnabled());
    QSignalSpy clicked(m_w->ui->toolButton_Immagini, &QAbstractButton::clicked);
    m_w->ui->actionImmagini->trigger();
    // The click is animated: it lands once its press has been shown.
    QVERIFY(clicked.wait(10000));
    QCOMPARE(m_w->scene()->sceneMode, kSelectImage);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kImmaginePanel);

    // ">" turns to the page of further parameters (the window keeps it hidden).
    m_w->ui->toolButton_altroimmagini->click();
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kAltroPanel);
}

void TestPictureEdit::colourChosen_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestPictureEdit::colourChosen()
{
    QFETCH(bool, accept);
    ColorButton* button = m_w->ui->pushButton_coloretrasparenza;
    button->setColor(Qt::black);
    QColor offered;
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* d) {
        auto* box = static_cast<QColorDialog*>(d);
        offered = box->currentColor();
        box->setCurrentColor(QColor(10, 200, 30));
        if (accept)
            box->accept();
        else
            box->reject();
    });
    QTest::mouseClick(m_w->ui->toolButton_Immagini, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(offered, QColor(Qt::black));
    QCOMPARE(button->color(), accept ? QColor(10, 200, 30) : QColor(Qt::black));
}

void TestPictureEdit::transparency_data()
{
    QTest::addColumn<QRgb>("chosen");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the picture's colour") << kRosso << true;
    QTest::newRow("a colour next to it") << qRgb(202, 30, 40) << false;
    QTest::newRow("another colour") << qRgb(0, 0, 255) << false;
}

void TestPictureEdit::transparency()
{
    QFETCH(QRgb, chosen);
    QFETCH(bool, matches);
    QTest::mouseClick(m_w->ui->toolButton_Immagini, Qt::LeftButton);
    CTipoPixmapRec* p = immagine();
    const QImage before = p->pixmap().toImage();
    seleziona({p});
    QVERIFY(m_w->ui->pushButton_creatrasparenza->isEnabled());
    m_w->ui->pushButton_coloretrasparenza->setColor(QColor::fromRgb(chosen));
    m_w->ui->horizontalSlider_tolleranza->setValue(1);
    QTest::mouseClick(m_w->ui->pushButton_creatrasparenza, Qt::LeftButton);

    const QImage after = p->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!matches) {
        QCOMPARE(after, before.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(m_w->undoStack->count(), 0);
        QVERIFY(!m_w->isWindowModified());
        return;
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Crea trasparenza"));
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            QCOMPARE(qAlpha(after.pixel(x, y)), 0);
    QVERIFY(m_w->isWindowModified());
    sameAsFresh(QStringLiteral("transparent"));

    m_w->undoStack->undo();
    QCOMPARE(p->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             before.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!m_w->isWindowModified());
    sameAsFresh(QStringLiteral("undone"));
}

void TestPictureEdit::transparencySelections_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << "" << "Devi selezionare una sola immagine";
    QTest::newRow("two pictures") << "ii" << "Devi selezionare una sola immagine";
    QTest::newRow("a segment") << "s" << "L'elemento selezionato non è un'immagine";
}

void TestPictureEdit::transparencySelections()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    QList<QGraphicsItem*> chosen;
    for (QChar c : what)
        chosen << (c == QLatin1Char('i') ? static_cast<QGraphicsItem*>(immagine()) : segmento());
    seleziona(chosen);
    m_w->ui->pushButton_coloretrasparenza->setColor(QColor::fromRgb(kRosso));
    Messages told;
    m_w->on_pushButton_creatrasparenza_clicked();
    QCOMPARE(told.texts, QStringList{message});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestPictureEdit::resampledFromThePage()
{
    QTest::mouseClick(m_w->ui->toolButton_Immagini, Qt::LeftButton);
    CTipoPixmapRec* p = immagine();
    const QRectF ground = p->mapRectToScene(p->boundingRect());
    seleziona({p});
    QVERIFY(m_w->ui->pushButton_ricampiona->isEnabled());
    // 2 cm a pixel at 1:100 is 127 dpi: twice that doubles the pixels.
    ModalWatch watch(DialogRicampionaImmagine::staticMetaObject, [](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione"));
        field->setText(QStringLiteral("254"));
        clickOk(d);
    });
    Messages told;
    QTest::mouseClick(m_w->ui->pushButton_ricampiona, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(told.texts, QStringList());
    const QList<CTipoPixmapRec*> now = immagini();
    QCOMPARE(now.size(), 1);
    QVERIFY(now.first() != p);
    QCOMPARE(now.first()->pixmap().size(), QSize(120, 80));
    const QRectF r = now.first()->mapRectToScene(now.first()->boundingRect());
    QVERIFY(qAbs(r.left() - ground.left()) < 1e-6 && qAbs(r.bottom() - ground.bottom()) < 1e-6);
    QVERIFY(qAbs(r.width() - ground.width()) < 1e-6 && qAbs(r.height() - ground.height()) < 1e-6);
    QVERIFY(m_w->isWindowModified());
    sameAsFresh(QStringLiteral("resampled"));
    m_w->undoStack->undo();
    QCOMPARE(immagini(), QList<CTipoPixmapRec*>{p});
    sameAsFresh(QStringLiteral("resampling undone"));
}

void TestPictureEdit::contrastFromThePage()
{
    QTest::mouseClick(m_w->ui->toolButton_Immagini, Qt::LeftButton);
    CTipoPixmapRec* p = immagine();
    seleziona({p});
    QVERIFY(m_w->ui->pushButton_luminositacontrasto->isEnabled());
    ModalWatch watch(DialogContrasto::staticMetaObject, [](QDialog* d) { clickOk(d); });
    QTest::mouseClick(m_w->ui->pushButton_luminositacontrasto, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    const QList<CTipoPixmapRec*> now = immagini();
    QCOMPARE(now.size(), 2);
    CTipoPixmapRec* copy = now.first() == p ? now.last() : now.first();
    // An identical copy, on top and selected.
    QCOMPARE(copy->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             p->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(copy->transform(), p->transform());
    QCOMPARE(copy->pos(), p->pos());
    QCOMPARE(copy->boundingRect(), p->boundingRect());
    QCOMPARE(m_w->scene()->selectedItems(), QList<QGraphicsItem*>{copy});
    QVERIFY(m_w->scene()->items(p->mapToScene(p->boundingRect().center())).indexOf(copy)
            < m_w->scene()->items(p->mapToScene(p->boundingRect().center())).indexOf(p));
    QCOMPARE(m_w->undoStack->count(), 1);
    sameAsFresh(QStringLiteral("adjusted copy"));
    m_w->undoStack->undo();
    QCOMPARE(immagini(), QList<CTipoPixmapRec*>{p});
    sameAsFresh(QStringLiteral("adjusted copy undone"));
}

void TestPictureEdit::dialogSelections_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("resample");
    QTest::addColumn<QString>("message");
    QTest::newRow("resample: nothing") << "" << true << "Seleziona un'immagine";
    QTest::newRow("resample: two") << "ii" << true << "Seleziona un'immagine";
    QTest::newRow("resample: a segment") << "s" << true << "Seleziona un'immagine";
    QTest::newRow("contrast: nothing") << "" << false << "Devi selezionare un'immagine";
    QTest::newRow("contrast: two") << "ii" << false << "Devi selezionare una sola immagine";
    QTest::newRow("contrast: a segment") << "s" << false << "L'elemento selezionato non è un'immagine";
}

void TestPictureEdit::dialogSelections()
{
    QFETCH(QString, what);
    QFETCH(bool, resample);
    QFETCH(QString, message);
    QList<QGraphicsItem*> chosen;
    for (QChar c : what)
        chosen << (c == QLatin1Char('i') ? static_cast<QGraphicsItem*>(immagine()) : segmento());
    seleziona(chosen);
    Messages told;
    QAction* action = resample ? m_w->ui->actionRicampiona_immagine : m_w->ui->actionLuminosit_Contrasto;
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(told.texts, QStringList{message});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestPictureEdit::crop_data()
{
    QTest::addColumn<bool>("inner");
    QTest::addColumn<bool>("keep");
    QTest::newRow("Aree interne") << true << false;
    QTest::newRow("Aree esterne") << false << false;
    QTest::newRow("Aree esterne, the source kept") << false << true;
}

void TestPictureEdit::crop()
{
    QFETCH(bool, inner);
    QFETCH(bool, keep);
    CTipoPixmapRec* p = immagine();
    // A rectangle of pixels (10, 10) to (30, 25) drawn into the picture.
    auto* shape = new CTipoSolSpezRec(p, m_w);
    shape->setPolygon(QPolygonF(QRectF(10, 10, 20, 15)));
    seleziona({p});
    ModalWatch watch(DialogSceltaRitaglio::staticMetaObject, [&](QDialog* d) {
        d->findChild<QRadioButton*>(inner ? QStringLiteral("areeInterne") : QStringLiteral("areeEsterne"))
            ->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_conserva"))->setChecked(keep);
        clickOk(d);
    });
    Messages told;
    // The window keeps the menu entry hidden; its slot is the command.
    m_w->on_actionRitaglia_immagine_triggered();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(told.texts, QStringList());
    QVERIFY(m_w->isWindowModified());
    const QList<CTipoPixmapRec*> now = immagini();
    QCOMPARE(now.size(), keep ? 2 : 1);
    CTipoPixmapRec* cut = now.first() == p ? now.last() : now.first();
    QVERIFY(cut != p);
    QCOMPARE(live(p), keep);
    const QImage pixels = cut->pixmap().toImage();
    if (inner) {
        QCOMPARE(pixels.size(), QSize(60, 40));
        QCOMPARE(qAlpha(pixels.pixel(20, 17)), 0);
        QCOMPARE(qAlpha(pixels.pixel(5, 5)), 255);
        QCOMPARE(cut->scenePos(), p->scenePos());
    } else {
        QCOMPARE(pixels.size(), QSize(20, 15));
        QCOMPARE(qAlpha(pixels.pixel(10, 7)), 255);
        QVERIFY(QLineF(cut->scenePos(), p->mapToScene(QPointF(10, 10))).length() < 1e-6);
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia"));
    sameAsFresh(QStringLiteral("cut"));
    m_w->undoStack->undo();
    QCOMPARE(immagini(), QList<CTipoPixmapRec*>{p});
    sameAsFresh(QStringLiteral("cut undone"));
}

void TestPictureEdit::cropSelections_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << "" << false << "Seleziona un'immagine";
    QTest::newRow("two pictures") << "ii" << false << "Seleziona un'immagine";
    QTest::newRow("a segment") << "s" << false << "Seleziona un'immagine";
    QTest::newRow("a picture without shapes") << "i" << true
                                              << "Poligono assente, L'immagine non ha un poligono associato";
}

void TestPictureEdit::cropSelections()
{
    QFETCH(QString, what);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QList<QGraphicsItem*> chosen;
    for (QChar c : what)
        chosen << (c == QLatin1Char('i') ? static_cast<QGraphicsItem*>(immagine()) : segmento());
    seleziona(chosen);
    ModalWatch watch(DialogSceltaRitaglio::staticMetaObject, [](QDialog* d) { clickOk(d); });
    Messages told;
    m_w->on_actionRitaglia_immagine_triggered();
    QCOMPARE(watch.shown(), asked ? 1 : 0);
    QCOMPARE(told.texts, QStringList{message});
    QVERIFY(!m_w->isWindowModified());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestPictureEdit::pictureOfTheSelection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size"); // empty: no picture
    QTest::addColumn<QStringList>("messages");
    // 2 m of segment at 1:100 and 254 dpi: 200 pixels.
    QTest::newRow("254 dpi") << "254" << QSize(200, 1) << QStringList();
    QTest::newRow("5000 dpi") << "5000" << QSize()
                              << QStringList{QStringLiteral("Valore troppo grande"),
                                             QStringLiteral("Errore in intoduzione dati. Operazione annullata")};
}

void TestPictureEdit::pictureOfTheSelection()
{
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(QStringList, messages);
    CTipoSegRec* s = segmento();
    seleziona({s});
    ModalWatch watch(DialogSceltaRisoluzione::staticMetaObject, [&](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("_risoluzione"))->setText(typed);
        clickOk(d);
    });
    Messages told;
    QVERIFY(m_w->ui->actionImmagine_da_selezione->isEnabled());
    m_w->ui->actionImmagine_da_selezione->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(told.texts, messages);
    const QList<CTipoPixmapRec*> made = immagini();
    QCOMPARE(made.size(), size.isEmpty() ? 0 : 1);
    QCOMPARE(m_w->isWindowModified(), !made.isEmpty());
    if (!made.isEmpty()) {
        QCOMPARE(made.first()->pixmap().width(), size.width());
        sameAsFresh(QStringLiteral("picture of the selection"));
    }
}

void TestPictureEdit::savePicture_data()
{
    QTest::addColumn<QString>("name"); // empty: no file chosen
    QTest::addColumn<bool>("unwritable");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("png under the jpg filter") << "uscita.png" << false << QStringList();
    QTest::newRow("bmp") << "uscita.bmp" << false << QStringList();
    QTest::newRow("no file") << QString() << false << QStringList{QStringLiteral("File vuoto")};
    QTest::newRow("unwritable folder") << "uscita.png" << true
                                       << QStringList{QStringLiteral("Impossibile salvare l'immagine /proc/uscita.png")};
}

void TestPictureEdit::savePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, unwritable);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CTipoPixmapRec* p = immagine();
    seleziona({p});
    const QString path = name.isEmpty() ? QString()
                         : unwritable     ? QStringLiteral("/proc/") + name
                                          : dir.filePath(name);
    FileDialogAnswer answer(path);
    Messages told;
    QVERIFY(m_w->ui->actionImmagine_selezionata->isEnabled());
    m_w->ui->actionImmagine_selezionata->trigger();
    QVERIFY(answer.seen());
    QVERIFY2(answer.failures().isEmpty(), qPrintable(answer.failures().join(QLatin1String(" | "))));
    QCOMPARE(answer.title, QStringLiteral("Esporta come"));
    QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
    QVERIFY(answer.filters.contains(QStringLiteral("jpg (*.jpg)")));
    QCOMPARE(answer.filters.value(0), QStringLiteral("All files (*.*)"));
    QCOMPARE(told.texts, messages);
    if (name.isEmpty())
        QCOMPARE(told.titles, QStringList{QStringLiteral("File non aperto")});
    if (!name.isEmpty() && !unwritable) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QFileInfo(name).suffix().toLatin1());
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(60, 40));
        QCOMPARE(QColor(back.pixel(3, 3)), QColor::fromRgb(kRosso));
    }
}

void TestPictureEdit::cutToolButton()
{
    seleziona({});
    // The strip page that holds it need not be up.
    m_w->ui->toolButton_ritaglia->click();
    QCOMPARE(m_w->scene()->sceneMode, kTagliaAttivi);
}

QTEST_MAIN(TestPictureEdit)
#include "tst_pictureedit.moc"
