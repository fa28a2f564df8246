// The active floor exported as an image from its menu, at the size it
// announces, the image of the selection as a new picture, and the Test
// menu's bounding rectangle and geometry restore, driven through the
// window's own actions and dialogs.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogimportimage.h"
#include "Dialog/dialogsceltarisoluzione.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "filedialoganswer.h"
#include "scene/immaginielementi.h"
#include "scene/scene.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// Keeps what the code tells the user while it lives.
class Messages
{
public:
    // setShow() hands back the handler it replaces, which is kept for the destructor. The new one
    // captures this object, so it must not stay installed once the object is gone.
    Messages()
    {
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;

private:
    MessageHook::Show m_old;
};

// The cast gives null for other kinds of item. Rectangles marked deleted or hidden are passed
// over, so one whose adding was undone counts as gone even if it is still a child of the floor.
QList<CTipoRetRec*> liveRects(QGraphicsItem* floor)
{
    QList<CTipoRetRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* rect = qgraphicsitem_cast<CTipoRetRec*>(child);
        if (rect && !rect->deleted() && rect->isVisible())
            out.append(rect);
    }
    return out;
}

void clickOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestFloorImageExport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row. Emptying the undo stack and clearing the modified mark lets a
    // test count its own steps from zero.
    void init()
    {
        m_floor = m_fixture.begin();
        m_w = m_fixture.window();
        m_w->undoStack->clear();
        m_w->setWindowModified(false);
        // At 100 units to the metre, the 254 units of the test segments stand for the 2.54 m on
        // which the expected sizes are based.
        m_w->gPOF.scalaNaturale = 100;
    }
    void cleanup() { m_fixture.end(); }

    void exportFloor_data()
    {
        QTest::addColumn<bool>("withSegment");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("typed");   // in the file dialog
        QTest::addColumn<QString>("written"); // the file made, empty for none
        QTest::addColumn<QString>("message"); // %1 the path typed
        QTest::addColumn<QSize>("size");

        // Takes the first format that Qt can write when jpg is not among them, since the row
        // without a suffix expects a file of that kind.
        const QString jpg = QImageWriter::supportedImageFormats().contains("jpg")
                                ? QStringLiteral("jpg")
                                : QString::fromLatin1(QImageWriter::supportedImageFormats().value(0));
        // 2.54 m by 1.27 m at 1:100 and 150 dpi: 150 x 75 pixels.
        QTest::newRow("png") << true << 150 << 100.0 << "pianta.png"
                             << "pianta.png" << QString() << QSize(150, 75);
        QTest::newRow("no suffix takes the filter's")
            << true << 150 << 100.0 << "pianta" << (QStringLiteral("pianta.") + jpg) << QString()
            << QSize(150, 75);
        // Here the settings and the file name are accepted and the writing itself fails, so the
        // message names the path.
        QTest::newRow("unknown suffix is reported") << true << 150 << 100.0 << "pianta.abc" << QString()
                                                    << "Impossibile salvare l'immagine %1" << QSize();
        // 240000 x 120000 pixels: refused before anything is allocated.
        QTest::newRow("beyond the limit")
            << true << 2400 << 1.0 << "enorme.png" << QString() << "Immagine non esportata!" << QSize();
        QTest::newRow("empty floor") << false << 150 << 100.0 << "vuoto.png" << QString()
                                     << "Immagine non esportata!" << QSize();
    }
    void exportFloor()
    {
        QFETCH(bool, withSegment);
        QFETCH(int, resolution);
        QFETCH(double, scale);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, message);
        QFETCH(QSize, size);

        // At 1:100 the segment's 2.54 m become 2.54 cm, one inch, hence 150 pixels at 150 dpi. At
        // 1:1 they are 100 inches, which at 2400 dpi makes the 240000 pixels of the refused row.
        if (withSegment)
            new CTipoSegRec(QLineF(0, 0, 254, 127), m_floor, m_w);
        // A new folder for every row, so the listing further down holds nothing but what this
        // export wrote.
        QTemporaryDir dir;
        const QString path = dir.filePath(typed);
        QString settingsTitle;
        // Runs while the settings dialog is open, so the local variables captured by reference are
        // still alive. The values are typed before OK is clicked.
        ModalWatch settings(DialogImportImage::staticMetaObject, [&](QDialog* d) {
            settingsTitle = d->windowTitle();
            d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"))->setEditText(QString::number(resolution));
            d->findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"))->setEditText(QString::number(scale));
            clickOk(d);
        });
        FileDialogAnswer file(path);
        Messages messages;

        m_w->ui->actionPianoEsportaImmagine->trigger();

        QCOMPARE(settings.shown(), 1);
        QCOMPARE(settingsTitle, QStringLiteral("Esporta immagine"));
        QVERIFY(file.seen());
        QCOMPARE(file.title, QStringLiteral("Esporta immagine"));
        QCOMPARE(file.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(file.parented);
        QVERIFY(file.filters.contains(QStringLiteral("png (*.png)")));
        // The folder is remembered in every row, even where no image came out of the export.
        QCOMPARE(m_w->defaultPath(pathImageSave), QFileInfo(path).absolutePath());

        // Only the message about a failed save has a place for the path; the other one is compared
        // as it stands.
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QDir::toNativeSeparators(path));
        const QStringList expectedMessages = message.isEmpty() ? QStringList() : QStringList{message};
        QCOMPARE(messages.texts, expectedMessages);
        // Listing the folder also catches a stray or half-written file left by a refused export.
        const QStringList made = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(made, written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty()) {
            const QImage image(dir.filePath(written));
            QCOMPARE(image.size(), size);
        }
        // Both flags must be down again after a refused or failed export as well as after a good
        // one.
        QVERIFY(!m_w->renderOffScreen);
        QVERIFY(!m_w->insidePicture);
    }

    // The size the settings announce is the size of the file written,
    // whatever the floor holds: a dimension chain's end marks reach past
    // its points and labels.
    void announcedSizeIsWritten_data()
    {
        QTest::addColumn<bool>("segment");
        QTest::addColumn<bool>("dimension");
        QTest::newRow("segment") << true << false;
        QTest::newRow("dimension chain") << false << true;
        QTest::newRow("dimension chain beside a segment") << true << true;
    }
    void announcedSizeIsWritten()
    {
        QFETCH(bool, segment);
        QFETCH(bool, dimension);
        if (segment)
            new CTipoSegRec(QLineF(-100, 40, 150, 127), m_floor, m_w);
        if (dimension) {
            // Three points make a chain of two stretches, 100 and 150 long.
            auto* chain = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {250, 0}}), m_floor);
            chain->setMyDocument(m_w);
            chain->addLabels();
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pianta.png"));
        QString announced;
        ModalWatch settings(DialogImportImage::staticMetaObject, [&](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"))->setEditText(QStringLiteral("300"));
            d->findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"))->setEditText(QStringLiteral("50"));
            // Read after both fields are set and before OK, so the text belongs to the resolution
            // and scale used for the file.
            announced = d->findChild<QLabel*>(QStringLiteral("label_width"))->text();
            clickOk(d);
        });
        FileDialogAnswer file(path);
        Messages messages;

        m_w->ui->actionPianoEsportaImmagine->trigger();

        QCOMPARE(settings.shown(), 1);
        QCOMPARE(messages.texts, QStringList());
        const QImage image(path);
        QVERIFY(!image.isNull());
        // The expected size is not worked out here; the announcement is held against the file
        // itself. The bracket closes the number, so a height of 75 does not match an announced
        // 750.
        QVERIFY2(announced.startsWith(QStringLiteral("%1 x %2 (").arg(image.width()).arg(image.height())),
                 qPrintable(announced));
    }

    void exportCancelledAsksNoFile()
    {
        new CTipoSegRec(QLineF(0, 0, 254, 127), m_floor, m_w);
        ModalWatch settings(DialogImportImage::staticMetaObject, [](QDialog* d) { d->reject(); });
        // Set up only to show that cancelling the settings ends the export before a file is asked
        // for.
        FileDialogAnswer file{QString()};
        m_w->ui->actionPianoEsportaImmagine->trigger();
        QCOMPARE(settings.shown(), 1);
        QVERIFY(!file.seen());
    }

    // The bounding rectangle of the floor, added as one undo step.
    void testIngombro()
    {
        new CTipoSegRec(QLineF(0, 0, 100, 50), m_floor, m_w);
        new CTipoSegRec(QLineF(-30, 20, 40, 90), m_floor, m_w);
        // Taken before the action, as the added rectangle would itself become part of the floor.
        // The two lines together reach from -30 to 100 across and from 0 to 90 down.
        const QRectF bound = m_floor->getBoundingRect();

        m_w->ui->actionTest_Speed->trigger();

        const QList<CTipoRetRec*> rects = liveRects(m_floor);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first()->mapRectToScene(rects.first()->rect()), bound);
        QCOMPARE(m_w->undoStack->count(), 1);
        QVERIFY(m_w->isWindowModified());

        // Undoing the single step brings the stack back to where init() left it, so the window
        // must no longer count as modified.
        m_w->undoStack->undo();
        QVERIFY(liveRects(m_floor).isEmpty());
        QVERIFY(!m_w->isWindowModified());
        m_w->undoStack->redo();
        QCOMPARE(liveRects(m_floor).size(), 1);
    }

    void restoreGeometry()
    {
        CTipoSegRec* prototype = m_w->defaultSegment();
        // The prototype is put out of order on purpose, in opacity, transform and line, so that
        // each value has something to be restored from.
        prototype->setOpacity(0.2);
        prototype->setTransform(QTransform::fromScale(3, 2));
        // Names the base class so that Qt's own setLine() runs, whatever CTipoSegRec may do in a
        // function of that name.
        prototype->QGraphicsLineItem::setLine(QLineF(1, 2, 3, 4));
        m_w->defaultPunto()->setOpacity(0.5);
        Messages messages;

        m_w->ui->actionTest_picture->trigger();

        QCOMPARE(prototype->opacity(), 1.0);
        QVERIFY(prototype->transform().isIdentity());
        // A default QLineF runs from (0, 0) to (0, 0), so the prototype is left without a length.
        QCOMPARE(prototype->line(), QLineF());
        QCOMPARE(m_w->defaultPunto()->opacity(), 1.0);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Geometry recalculated!")});
    }

    void imageFromSelection_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        // 2.54 m by 1.27 m at 1:100 and 300 dpi.
        QTest::newRow("300 dpi") << true << true << 300 << QSize(300, 150);
        QTest::newRow("cancelled") << true << false << 300 << QSize();
        // Nothing to draw: no picture, and the flags are back all the same.
        QTest::newRow("nothing selected") << false << true << 300 << QSize();
    }
    void imageFromSelection()
    {
        QFETCH(bool, select);
        QFETCH(bool, accept);
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        auto* seg = new CTipoSegRec(QLineF(0, 0, 254, 127), m_floor, m_w);
        seg->setSelectableMovable();
        m_w->selezionaTutto = true;
        // In the row with nothing selected this passes false, which leaves the floor with a
        // segment but an empty selection.
        seg->setSelected(select);
        m_w->selezionaTutto = false;
        // Counted after the segment was added, so any later difference comes from the picture.
        const int children = m_floor->childItems().size();
        ModalWatch ask(DialogSceltaRisoluzione::staticMetaObject, [&](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("_risoluzione"))->setText(QString::number(dpi));
            if (accept)
                clickOk(d);
            else
                d->reject();
        });

        CTipoPixmapRec* picture = ImmaginiElementi::imageFromSelection(m_w);

        // The resolution is asked for in every row, even when nothing is selected.
        QCOMPARE(ask.shown(), 1);
        QCOMPARE(picture != nullptr, accept && select);
        if (picture) {
            QCOMPARE(picture->parentItem(), static_cast<QGraphicsItem*>(m_floor));
            QCOMPARE(picture->pixmap().size(), size);
            // The drawing's background colour turned transparent.
            QCOMPARE(qAlpha(picture->pixmap().toImage().pixel(size.width() - 1, 0)), 0);
            // As long in the drawing as the selection it shows.
            QVERIFY(qAbs(picture->mapRectToScene(picture->boundingRect()).width() - 254) < 1);
        } else {
            QCOMPARE(m_floor->childItems().size(), children);
        }
        // Checked in every row: the ratio and the flags changed for drawing the picture must be
        // back after a cancel or an empty selection too.
        QCOMPARE(m_w->m_rapportoRisoluzione, 1.0);
        QVERIFY(!m_w->m_faseCreaImmagine);
        QVERIFY(!m_w->renderOffScreen);
        // The segment must still be in the window's scene after its picture was made.
        QCOMPARE(seg->scene(), static_cast<QGraphicsScene*>(m_w->scene()));
    }

private:
    FloorFixture m_fixture{true};
    // Set again by init() for every row; neither this pointer nor the floor's may be used after
    // cleanup() has ended the fixture.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

VELTOCAD_TEST_MAIN(TestFloorImageExport)
#include "tst_floorimageexport.moc"
