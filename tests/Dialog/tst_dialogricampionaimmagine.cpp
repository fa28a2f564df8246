// Resampling a picture: the figures the dialog shows before and after, the
// new pixels OK lays in place of the picture (same ground, turn and axis
// scales), the one undo step, and what a wrong resolution tells and when.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogricampionaimmagine.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Collects the texts told through MessageHook for as long as it lives. Where it is declared in a
// test decides which messages count: those told earlier are not in the list.
class Messages
{
public:
    Messages()
    {
        // The lambda holds this, so the hook must not outlast the object. The destructor puts the
        // previous hook back for that reason.
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;

private:
    MessageHook::Show m_old;
};

// A label that is not found gives a text of its own, so the comparison fails with a readable value
// instead of crashing on a null pointer.
QString shown(const QDialog& d, const char* name)
{
    auto* label = d.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// True for an element that is both visible and not marked deleted. The item itself must still
// exist: a picture taken out by the dialog stays in memory for undo, which is why the tests can go
// on asking about it.
bool live(QGraphicsItem* item)
{
    auto* e = dynamic_cast<CTipiElementi*>(item);
    return item->isVisible() && e && !e->deleted();
}

} // namespace

// Each test lays a picture on the fixture's floor, hands it to the dialog with initDialog, works
// the fields by keyboard and reads the labels. Where OK is pressed, nuovaImmagine gives the new
// element, or null after a refusal, and the undo stack tells whether the drawing was changed.
class TestDialogRicampionaImmagine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.end(); }

    void figures_data();
    void figures();
    void memory();
    void resampled_data();
    void resampled();
    void blackAndWhite();
    void refused_data();
    void refused();
    void zeroTypedIsToldWhenLeft();

private:
    // w x h pixels at dpi under a turn and axis stretch t, at (300, 200).
    CTipoPixmapRec* picture(int w, int h, double dpi, const QTransform& t = QTransform(), bool alpha = false);
    void type(DialogRicampionaImmagine& d, const QString& text, bool leave);
    void ok(DialogRicampionaImmagine& d);

    FloorFixture m_fixture{true};
    // Borrowed from the fixture, like the floor below, and fetched again by init before every
    // test. Neither is deleted here.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestDialogRicampionaImmagine::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    usePlainFigures(m_w->FormatCoefficienti());
    usePlainLengths(m_w);
    // picture() and the expected ground sizes use the same factor of 100 as a literal, so the
    // three must change together.
    m_w->gPOF.scalaNaturale = 100;
    // Emptied so that a later count of 1 or 0 speaks of the dialog alone.
    m_w->undoStack->clear();
}

CTipoPixmapRec* TestDialogRicampionaImmagine::picture(int w, int h, double dpi, const QTransform& t, bool alpha)
{
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 200));
    if (alpha) {
        // Only the upper half becomes transparent. Its pixels are black with zero alpha, which
        // lets blackAndWhite tell a blend with white from a mere loss of the alpha.
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_w);
    // The ground length of one pixel in centimetres at scale 100: at 150 dpi it is 254 / 150 =
    // 1.693, so 1000 pixels cover 1693.3.
    const double s = 2.54 * 100 / dpi;
    // QTransform applies the left factor first: the pixels get their ground size, then t stretches
    // and turns the result.
    p->setTransform(QTransform::fromScale(s, s) * t);
    p->derivaDaTrasformazione();
    p->setPos(300, 200);
    p->setSelectableMovable();
    p->addHandles();
    p->addLabels();
    return p;
}

// Backspace empties the field before the keys are sent, so an empty text leaves it empty. The
// dialog sees each partial value on the way, such as 3 and 30 before 300. With leave set, Tab then
// moves the focus on and ends the edit.
void TestDialogRicampionaImmagine::type(DialogRicampionaImmagine& d, const QString& text, bool leave)
{
    auto* field = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione"));
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    if (leave)
        QTest::keyClick(field, Qt::Key_Tab);
}

void TestDialogRicampionaImmagine::ok(DialogRicampionaImmagine& d)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

void TestDialogRicampionaImmagine::figures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("h");
    // The product of the two truncated sides, not the truncated product: at 100 dpi 666 * 533 is
    // 354978, while the exact sides would give 355555.
    QTest::addColumn<QString>("count");
    QTest::newRow("150 to 300") << QSize(1000, 800) << 150.0 << "300" << "2000" << "1600" << "3200000";
    // Truncated, not rounded.
    QTest::newRow("150 to 100") << QSize(1000, 800) << 150.0 << "100" << "666" << "533" << "354978";
    QTest::newRow("an expression") << QSize(1000, 800) << 150.0 << "150*2" << "2000" << "1600" << "3200000";
}

void TestDialogRicampionaImmagine::figures()
{
    QFETCH(QSize, size);
    QFETCH(double, from);
    QFETCH(QString, to);
    QFETCH(QString, w);
    QFETCH(QString, h);
    QFETCH(QString, count);
    CTipoPixmapRec* p = picture(size.width(), size.height(), from);
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(shown(d, "label_dimensuineX_pixel"), QString::number(size.width()));
    QCOMPARE(shown(d, "label_dimensioneY_pixel"), QString::number(size.height()));
    QCOMPARE(shown(d, "label_risoluzione"), m_w->FormatCoefficienti()->formatReal(from));
    QCOMPARE(shown(d, "label_dimensuineX"), m_w->FormatCoordinate()->formatReal(size.width() * 2.54 * 100 / from));
    // Before anything is typed the figures after resampling equal those of the picture, as the
    // dialog opens at its resolution.
    QCOMPARE(shown(d, "label_dimensuineX_pixel_modificato"), QString::number(size.width()));
    Messages told;
    type(d, to, false);
    QCOMPARE(shown(d, "label_dimensuineX_pixel_modificato"), w);
    QCOMPARE(shown(d, "label_dimensioneY_pixel_modificato"), h);
    QCOMPARE(shown(d, "label_numpixel_modificata"), count);
    // Half-typed values stay quiet too. In the expression row the field passes through "150*",
    // which cannot be evaluated yet.
    QCOMPARE(told.texts, QStringList());
    // The list's preset writes the field and the figures.
    auto* presets = d.findChild<QComboBox*>(QStringLiteral("comboBox"));
    presets->setFocus();
    QTest::keyClick(presets, Qt::Key_Down);
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione"))->text(), QStringLiteral("100"));
    // The cast truncates like the dialog does: 1000 * 100 / 150 gives 666.
    QCOMPARE(shown(d, "label_dimensuineX_pixel_modificato"), QString::number(int(size.width() * 100 / from)));
}

void TestDialogRicampionaImmagine::memory()
{
    CTipoPixmapRec* p = picture(1000, 1000, 150, QTransform(), true);
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    QCOMPARE(shown(d, "label_bitcolore"), QStringLiteral("32"));
    // 1000 * 1000 pixels of 4 bytes are 4000000 bytes, and divided by 1048576 that is 3.8147.
    QCOMPARE(shown(d, "label_memoriaOrigine"), QStringLiteral("3.8147"));
    QCOMPARE(shown(d, "label_memoriamodificato"), QStringLiteral("3.8147"));
    auto* colours = d.findChild<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(colours->currentText(), QStringLiteral("Colori non modificati"));
    colours->setFocus();
    QTest::keyClick(colours, Qt::Key_Home);
    QCOMPARE(colours->currentText(), QStringLiteral("Bianco e nero"));
    // Black and white takes one bit a pixel: 125000 bytes, shown as 0.119209.
    QCOMPARE(shown(d, "label_memoriamodificato"), QString::number(1e6 / 8 / 1048576.0, 'g', 6));
}

void TestDialogRicampionaImmagine::resampled_data()
{
    QTest::addColumn<QTransform>("t");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("upright, twice") << QTransform() << "300" << QSize(2000, 1600);
    QTest::newRow("upright, half") << QTransform() << "75" << QSize(500, 400);
    // Twice as long a pixel along x: 75 dpi read from that axis.
    QTest::newRow("turned 30 and 2 x 1") << QTransform::fromScale(2, 1) * QTransform().rotate(30) << "150"
                                         << QSize(2000, 1600);
}

void TestDialogRicampionaImmagine::resampled()
{
    QFETCH(QTransform, t);
    QFETCH(QString, to);
    QFETCH(QSize, pixels);
    CTipoPixmapRec* p = picture(1000, 800, 150, t);
    const QPolygonF ground = p->mapToScene(p->boundingRect());
    const QTransform before = p->transform();
    // A QPixmap copy shares its data and its cache key, so the key can be compared after the undo.
    const QPixmap source = p->pixmap();
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    type(d, to, true);
    Messages told;
    ok(d);
    QCOMPARE(told.texts, QStringList());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    CTipoPixmapRec* copy = d.nuovaImmagine();
    QVERIFY(copy);
    QCOMPARE(copy->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(copy->pixmap().size(), pixels);
    QVERIFY(live(copy));
    QVERIFY(!live(p));
    // The same ground: every corner where it was, so the turn and both
    // axis scales are kept.
    const QPolygonF now = copy->mapToScene(copy->boundingRect());
    QCOMPARE(now.size(), ground.size());
    // Corners are paired by index. A picture that covers the same area but is mirrored or turned
    // by half would fail here.
    for (int i = 0; i < ground.size(); ++i)
        QVERIFY2(QLineF(now.at(i), ground.at(i)).length() < 1e-6,
                 qPrintable(QStringLiteral("corner %1").arg(i)));
    QVERIFY(qAbs(CTipoPixmapRec::angoloDi(copy->transform()) - CTipoPixmapRec::angoloDi(before)) < 1e-9);
    // Taking out the old picture and laying the new one form one step, so a single undo reverses
    // both.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica immagine"));

    m_w->undoStack->undo();
    QVERIFY(live(p));
    QVERIFY(!copy->isVisible() || !live(copy));
    QCOMPARE(p->transform(), before);
    // An equal key means the very pixels the picture had before, not a second resampling back to
    // the old size.
    QCOMPARE(p->pixmap().cacheKey(), source.cacheKey());
}

void TestDialogRicampionaImmagine::blackAndWhite()
{
    CTipoPixmapRec* p = picture(200, 100, 150, QTransform(), true);
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* colours = d.findChild<QComboBox*>(QStringLiteral("comboBox_2"));
    colours->setFocus();
    QTest::keyClick(colours, Qt::Key_Home);
    ok(d);
    CTipoPixmapRec* copy = d.nuovaImmagine();
    QVERIFY(copy);
    // Only the colours were changed and the resolution was left alone, and OK still lays a new
    // picture.
    QCOMPARE(copy->pixmap().depth(), 1);
    QVERIFY(copy->pixmap().isQBitmap());
    const QImage bits = copy->pixmap().toImage();
    // The transparent upper half is paper white, the dark blue lower half black.
    QCOMPARE(QColor(bits.pixel(100, 10)), QColor(Qt::white));
    QCOMPARE(QColor(bits.pixel(100, 90)), QColor(Qt::black));
}

void TestDialogRicampionaImmagine::refused_data()
{
    QTest::addColumn<QString>("typed");
    // In the order they are told: a value out of range gets its own message first and the
    // cancellation after it. In the last row 1000 * 10000 / 150 is cut to 66666 a side, and its
    // square, 4444355556, no longer fits 32 bits.
    QTest::addColumn<QStringList>("messages");
    const QString annullata = QStringLiteral("Errore nei dati. L'operazione è annullata");
    QTest::newRow("emptied") << QString() << QStringList{annullata};
    QTest::newRow("too large") << "20000" << QStringList{QStringLiteral("Valore troppo grande"), annullata};
    // 66,666 pixels a side: far more than a picture may hold.
    QTest::newRow("beyond the pixel limit")
        << "10000"
        << QStringList{QStringLiteral("L'immagine ricampionata avrebbe 4444355556 pixel: il massimo è 134217728. "
                                      "L'operazione è annullata")};
}

void TestDialogRicampionaImmagine::refused()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    CTipoPixmapRec* p = picture(1000, 1000, 150);
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Messages told;
    type(d, typed, false);
    QCOMPARE(told.texts, QStringList());
    // click() does not move the focus, so the field is not left first: the messages come from OK
    // itself.
    ok(d);
    QCOMPARE(told.texts, messages);
    // Rejected is also the result a dialog starts with. The check shows that OK did not accept,
    // not that the dialog was closed.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.nuovaImmagine());
    QVERIFY(live(p));
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestDialogRicampionaImmagine::zeroTypedIsToldWhenLeft()
{
    CTipoPixmapRec* p = picture(100, 100, 150);
    DialogRicampionaImmagine d(m_w);
    d.initDialog(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Leaving a field is a change of focus, and its events arrive only in an active window, so
    // being exposed is not enough here.
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Messages told;
    type(d, QStringLiteral("0"), false);
    // A 0 may be the start of a longer number, so nothing is told before the field is left.
    QCOMPARE(told.texts, QStringList());
    QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione")), Qt::Key_Tab);
    QCOMPARE(told.texts, QStringList{QStringLiteral("Valore troppo piccolo")});
    // Typed on to 200 it reads again, quietly.
    type(d, QStringLiteral("200"), false);
    // Still the one message from the 0. The figures follow the new value: 100 * 200 / 150 is cut
    // to 133.
    QCOMPARE(told.texts.size(), 1);
    QCOMPARE(shown(d, "label_dimensuineX_pixel_modificato"), QStringLiteral("133"));
}

VELTOCAD_TEST_MAIN(TestDialogRicampionaImmagine)
#include "tst_dialogricampionaimmagine.moc"
