// "Fandrel" and "Orvenne" in the real window, with fakes of the viewer and
// of the map browser: the selected points handed over in the shared block,
// the views and captures the programs leave listed newest first, placed at
// the width their names give on the floor's origin, refused names and
// failures told.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSharedMemory>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <cstring>

#include "Dialog/dialogfandrel.h"
#include "Dialog/dialogorvenne.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/mypuntographicitem.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Gives the path of a helper program that lies in the same directory as the test executable. No
// suffix is appended, and the file is not looked for here; initTestCase() checks that both helpers
// exist.
QString fake(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// Writes a plain picture of the given width, 50 pixels high, in the format its suffix names, and
// dates it age minutes back: age 5 gives 300 seconds ago. A failed QVERIFY in here records the
// failure but leaves only this helper, so the calling test runs on.
void saveImage(const QString& path, int width, int age)
{
    QImage image(width, 50, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QVERIFY(image.save(path));
    // Older files first in the folder's time order.
    QFile file(path);
    // The file must be open for setFileTime() to work. ReadWrite keeps the content, where
    // WriteOnly by itself would truncate the picture just saved.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age), QFileDevice::FileModificationTime));
}

// The click is delivered synchronously: the button's slot, with any event loop it runs while
// waiting for a program, has finished when this returns. Callers rely on that to read the dialog's
// state on the next line.
void click(QDialog* d, const char* name)
{
    QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

// Finds OK by its standard role, so neither the button's text nor its translation matters.
void clickOk(QDialog* d)
{
    QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// The row of the file name made current, as a click on its thumbnail does.
bool chooseRow(DialogImmaginiInScala* d, const QString& name)
{
    // The index in nomi() is used directly as the list row, so both must keep the same order. An
    // unknown name gives -1 and false, and the current row stays as it was.
    const int row = d->nomi().indexOf(name);
    if (row < 0)
        return false;
    d->findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(row);
    return true;
}

// Does the double click with real mouse events, so that the list's own handling of them is tested
// too, unlike chooseRow(), which only sets the current row.
void doubleClickRow(DialogImmaginiInScala* d, const QString& name)
{
    auto* list = d->findChild<QListWidget*>(QStringLiteral("listWidget"));
    const int row = d->nomi().indexOf(name);
    QVERIFY(row >= 0);
    // An item scrolled out of sight has a rectangle outside the viewport, where the click would
    // miss it.
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // Item views receive their mouse events on the viewport. The plain click comes first because a
    // view accepts a double click only on the item that was pressed before it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// One main window serves the whole run, while each test, and each data row, gets a fresh floor,
// empty folders and empty message lists from init(). The tests set a ModalWatch before they click
// the menu entry, since its callback has to work the dialog while the click is still being
// handled; what it finds is kept in locals and checked afterwards.
class TestCompanions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void handOver_data();
    void handOver();
    void viewScale_data();
    void viewScale();
    void staleBlockRecovered();
    void missingViewer();
    void folderMadeAndRemovalTold();
    void capturePlaced_data();
    void capturePlaced();
    void noBrowser();
    void browserThatCannotStart();

private:
    // The visible pictures lying directly on the test floor; deeper descendants are not searched.
    QList<CTipoPixmapRec*> pictures() const;
    QString clouds() const { return DialogImmaginiInScala::cartellaDati(QStringLiteral("Calvestra_Clouds")); }
    QString maps() const { return DialogImmaginiInScala::cartellaDati(QStringLiteral("Calvestra_MAP")); }

    MainWindow* m_w = nullptr;
    // Made anew by init() and taken away by cleanup(); points, walls and placed pictures hang on
    // it as child items.
    CTipoLucRec* m_floor = nullptr;
    // Texts of the messages the program showed, in order. An empty list at the end of a test means
    // that nothing was told to the user.
    QStringList m_messages;
    QStringList m_titles;
    // The handler that was in place before init(), put back by cleanup().
    MessageHook::Show m_show;
};

// The helper programs are checked first, so that a missing one is reported here and not as a
// puzzling failure in a later test.
void TestCompanions::initTestCase()
{
    QVERIFY(QFile::exists(fake("finto_fandrel")));
    QVERIFY(QFile::exists(fake("finto_mappe")));
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestCompanions::cleanupTestCase()
{
    delete m_w;
}

void TestCompanions::init()
{
    // Pictures, block copies and the map program's setting from an earlier test would change what
    // the dialogs list or enable, so they go before anything is opened.
    QDir(clouds()).removeRecursively();
    QDir(maps()).removeRecursively();
    QFile::remove(MainWindow::fileProgrammaMappe());
    // Set again for every test because missingViewer() points it at a path that does not exist.
    m_w->programmaFandrel = fake("finto_fandrel");
    m_floor = addPointerTestFloor(m_w);
    // Done after the floor is added, so that whatever adding it left behind is wiped: the tests
    // expect an undo count of 0 and read the modified flag as the effect of their own action.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
    m_messages.clear();
    m_titles.clear();
    // Replaces the display of messages with recording them, so that a message neither blocks the
    // run nor goes unnoticed.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) {
        m_messages << m.text;
        m_titles << m.title;
    });
}

void TestCompanions::cleanup()
{
    // The handler set in init() captures this object, so it is withdrawn before the rest is taken
    // down.
    MessageHook::setShow(m_show);
    // The selection holds plain pointers to items on the floor. It is emptied before the floor
    // goes, or it would keep pointers to items that went with it.
    m_w->m_list_currentSelection.clear();
    removePointerTestFloor(m_w, m_floor);
}

QList<CTipoPixmapRec*> TestCompanions::pictures() const
{
    QList<CTipoPixmapRec*> found;
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* p = dynamic_cast<CTipoPixmapRec*>(item); p && p->isVisible())
            found << p;
    return found;
}

void TestCompanions::handOver_data()
{
    QTest::addColumn<bool>("withPoints");
    QTest::newRow("three points and a wall") << true;
    QTest::newRow("nothing selected") << false;
}

void TestCompanions::handOver()
{
    QFETCH(bool, withPoints);
    QVERIFY(QDir().mkpath(clouds()));
    saveImage(clouds() + QStringLiteral("/4x3_img1.jpg"), 800, 5);
    if (withPoints) {
        // The heights set below are 35, 70 and 105, and the colours differ in every channel, so a
        // swapped field or a wrong point order shows up in the block.
        const QList<QPointF> at{{100, -250}, {10, 20}, {-5, 7}};
        const QList<QColor> colours{QColor(255, 128, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
        for (int i = 0; i < 3; ++i) {
            auto* point = new MyPuntoGraphicItem(0, quadrato, at.at(i), m_floor);
            point->setMyDocument(m_w);
            point->setColorItem(colours.at(i));
            point->setQuotaELemento(35 * (i + 1));
            m_w->m_list_currentSelection << point;
            // The wall goes between the second and the third point. The block must skip it without
            // leaving a gap: three points are expected from four selected items.
            if (i == 1)
                m_w->m_list_currentSelection << addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
        }
    }
    QStringList listed;
    QStringList before;
    bool offWhileWaiting = false;
    ModalWatch viewer(DialogFandrel::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogFandrel*>(dialog);
        before = d->nomi();
        // Seen from inside the wait: the viewer, a program of its own,
        // is still starting when the loop that waits for it first runs.
        QTimer::singleShot(0, d, [&offWhileWaiting, d] {
            offWhileWaiting = d->inAttesa() && !d->findChild<QPushButton*>(QStringLiteral("clouds"))->isEnabled()
                              && !d->findChild<QPushButton*>(QStringLiteral("cancella"))->isEnabled()
                              && !d->findChild<QListWidget*>(QStringLiteral("listWidget"))->isEnabled();
            // Escape does not end the dialog while the viewer runs.
            d->reject();
        });
        click(d, "clouds");
        // The viewer has ended by now. The dialog is still visible although reject() was called
        // during the wait, and its buttons work again.
        QVERIFY(!d->inAttesa());
        QVERIFY(d->isVisible());
        QVERIFY(d->findChild<QPushButton*>(QStringLiteral("clouds"))->isEnabled());
        listed = d->nomi();
        QVERIFY(chooseRow(d, QStringLiteral("12.5x8_img0.jpg")));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("nomeImmagine"))->text(), QStringLiteral("12.5x8_img0.jpg"));
        clickOk(d);
    });
    clickInMenu(m_w->ui->actionFandrel);
    QCOMPARE(viewer.shown(), 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QVERIFY(offWhileWaiting);
    // The list read before the run has only the picture made above, dated five minutes back; the
    // one the viewer saves is newer and so must come ahead of it.
    QCOMPARE(before, QStringList{QStringLiteral("4x3_img1.jpg")});
    // The view just saved comes first.
    QCOMPARE(listed, (QStringList{QStringLiteral("12.5x8_img0.jpg"), QStringLiteral("4x3_img1.jpg")}));

    QFile copy(clouds() + QStringLiteral("/blocco.bin"));
    // The viewer's copy of the block tells what it was handed. With nothing selected there must be
    // no copy at all, not an empty one.
    QCOMPARE(copy.exists(), withPoints);
    if (withPoints) {
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray bytes = copy.readAll();
        // Three points of six floats, four bytes each: 3 * 6 * 4 = 72.
        QCOMPARE(bytes.size(), 72);
        float f[18];
        std::memcpy(f, bytes.constData(), sizeof f);
        // Six floats a point: x, y, height, then red, green and blue from 0 to 1. The first reads
        // 100, -250, 35, 1, 128/255, 0. Exact comparison works because 128/255 is rounded to float
        // from the same quotient.
        const float expected[18] = {100, -250, 35, 1.0f, float(128 / 255.0), 0, 10, 20, 70, 0, 0, 1,
                                    -5,  7,    105, 1,   1,                  1};
        for (int i = 0; i < 18; ++i)
            QVERIFY2(f[i] == expected[i], qPrintable(QStringLiteral("float %1: %2").arg(i).arg(f[i])));
        QVERIFY(qAbs(f[4] - 0.502f) < 1e-3f);
    }
    // No block outlives the run.
    QSharedMemory block(DialogFandrel::chiaveBlocco());
    QVERIFY(!block.attach());

    const QList<CTipoPixmapRec*> placed = pictures();
    QCOMPARE(placed.size(), 1);
    CTipoPixmapRec* picture = placed.first();
    // 12.5 m over 1250 pixels: a centimetre each, at the floor's origin.
    QCOMPARE(picture->transform(), QTransform::fromScale(1, 1));
    QCOMPARE(picture->pos(), QPointF(0, 0));
    QCOMPARE(picture->misuraScena().width(), 1250.0);
    QCOMPARE(picture->scaleX(), 1.0);
    QVERIFY(picture->flags() & QGraphicsItem::ItemIsMovable);
    // Placing a view marks the document as modified but adds no undo step.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    const QString wrong =
        screenMismatch(m_w->view()->viewport(), QStringLiteral("companions"), QStringLiteral("view placed"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The width in metres stands before the x, with a point or a comma as decimal sign. Scale is
// centimetres per pixel: 4 m over 800 pixels is 400 / 800 = 0.5, and 2,5 m over 1000 pixels is 250
// / 1000 = 0.25. A valid scale is above zero, so 0 can stand for a refused name.
void TestCompanions::viewScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("scale"); // 0: refused
    QTest::newRow("4x3_img1.jpg, 800 pixels") << "4x3_img1.jpg" << 800 << 0.5;
    QTest::newRow("comma") << "2,5x1.png" << 1000 << 0.25;
    QTest::newRow("not a number") << "abcx3.jpg" << 100 << 0.0;
    QTest::newRow("an expression") << "2*3x3.jpg" << 100 << 0.0;
    QTest::newRow("zero") << "0x3.jpg" << 100 << 0.0;
    QTest::newRow("negative") << "-4x3.jpg" << 100 << 0.0;
}

void TestCompanions::viewScale()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(double, scale);
    QVERIFY(QDir().mkpath(clouds()));
    saveImage(clouds() + QLatin1Char('/') + name, width, 1);
    bool openAfterOk = false;
    ModalWatch viewer(DialogFandrel::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogFandrel*>(dialog);
        QVERIFY(chooseRow(d, name));
        clickOk(d);
        openAfterOk = d->isVisible();
        // A refused name leaves the dialog open for another choice, so the callback has to close
        // it itself, or the menu click would not return.
        if (openAfterOk)
            d->reject();
    });
    clickInMenu(m_w->ui->actionFandrel);
    QCOMPARE(viewer.shown(), 1);
    if (scale == 0) {
        QCOMPARE(m_messages, QStringList{QStringLiteral("Il nome del file non indica la larghezza in metri")});
        QVERIFY(openAfterOk);
        QVERIFY(pictures().isEmpty());
        QVERIFY(!m_w->isWindowModified());
        // A refusal must leave no trace: one message, no picture and an unmodified document.
        return;
    }
    QVERIFY(!openAfterOk);
    QCOMPARE(pictures().size(), 1);
    QVERIFY(qAbs(pictures().first()->transform().m11() - scale) < 1e-12);
    // For the comma row the scene width is 1000 * 0.25 = 250, which is the 2,5 m of the name in
    // centimetres.
    QVERIFY(qAbs(pictures().first()->misuraScena().width() - width * scale) < 1e-9);
}

void TestCompanions::staleBlockRecovered()
{
    // A run that died holding its block.
    QProcess crashed;
    // Given this argument, the helper exits normally but leaves its block behind, so the exit code
    // is 0 all the same.
    crashed.start(fake("finto_fandrel"), {QStringLiteral("lascia")});
    QVERIFY(crashed.waitForFinished(60000));
    QCOMPARE(crashed.exitCode(), 0);
    QSharedMemory left(DialogFandrel::chiaveBlocco());
    // Proves the starting condition: without a block already under this key the test would pass
    // without testing recovery. The failed create() does not attach, so this object keeps no hold
    // on the old block.
    QVERIFY(!left.create(4));
    QCOMPARE(left.error(), QSharedMemory::AlreadyExists);

    auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(1, 2), m_floor);
    point->setMyDocument(m_w);
    m_w->m_list_currentSelection << point;
    ModalWatch viewer(DialogFandrel::staticMetaObject, [](QDialog* d) {
        click(d, "clouds");
        d->reject();
    });
    clickInMenu(m_w->ui->actionFandrel);
    QCOMPARE(viewer.shown(), 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QFile copy(clouds() + QStringLiteral("/blocco.bin"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // One point of six floats is 6 * 4 = 24 bytes, so the viewer got the block of this run and not
    // the one left behind.
    QCOMPARE(copy.size(), qint64(24));
}

// A viewer that cannot be started must give one message, return the dialog to use and leave no
// block behind, even though a selected point gave it something to hand over.
void TestCompanions::missingViewer()
{
    m_w->programmaFandrel = QStringLiteral("/nessuna/cartella/Fandrel");
    auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(1, 2), m_floor);
    point->setMyDocument(m_w);
    m_w->m_list_currentSelection << point;
    bool enabledAfter = false;
    ModalWatch viewer(DialogFandrel::staticMetaObject, [&](QDialog* d) {
        click(d, "clouds");
        enabledAfter = d->findChild<QPushButton*>(QStringLiteral("clouds"))->isEnabled();
        d->reject();
    });
    clickInMenu(m_w->ui->actionFandrel);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Impossibile aprire il Fandrel")});
    QCOMPARE(m_titles, QStringList{QStringLiteral("Fandrel")});
    QVERIFY(enabledAfter);
    QSharedMemory block(DialogFandrel::chiaveBlocco());
    QVERIFY(!block.attach());
}

void TestCompanions::folderMadeAndRemovalTold()
{
    // init() removed the folder, so its existence further down comes from opening the dialog.
    QVERIFY(!QDir(clouds()).exists());
    ModalWatch empty(DialogFandrel::staticMetaObject, [](QDialog* d) {
        QVERIFY(static_cast<DialogFandrel*>(d)->nomi().isEmpty());
        // Nothing current: OK closes and places nothing.
        clickOk(d);
        QVERIFY(!d->isVisible());
    });
    clickInMenu(m_w->ui->actionFandrel);
    QCOMPARE(empty.shown(), 1);
    QVERIFY(QDir(clouds()).exists());
    QVERIFY(pictures().isEmpty());

    saveImage(clouds() + QStringLiteral("/1x1_a.jpg"), 100, 3);
    saveImage(clouds() + QStringLiteral("/2x1_b.jpg"), 100, 2);
    QStringList after;
    ModalWatch viewer(DialogFandrel::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogFandrel*>(dialog);
        QVERIFY(chooseRow(d, QStringLiteral("1x1_a.jpg")));
        click(d, "cancella");
        // Another program took this one away meanwhile.
        QVERIFY(QFile::remove(d->cartella() + QStringLiteral("/2x1_b.jpg")));
        // The row is still found, since nomi() goes on listing the file after it has vanished from
        // the disk.
        QVERIFY(chooseRow(d, QStringLiteral("2x1_b.jpg")));
        click(d, "cancella");
        after = d->nomi();
        d->reject();
    });
    clickInMenu(m_w->ui->actionFandrel);
    // Both rows are gone, including the one whose removal failed.
    QCOMPARE(after, QStringList());
    QVERIFY(!QFile::exists(clouds() + QStringLiteral("/1x1_a.jpg")));
    // Exactly one message is expected, naming the file that was already gone; the successful
    // removal of the first picture says nothing.
    QCOMPARE(m_messages,
             QStringList{QStringLiteral("Impossibile eliminare %1").arg(clouds() + QStringLiteral("/2x1_b.jpg"))});
}

void TestCompanions::capturePlaced_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("OK") << false;
    QTest::newRow("double click") << true;
}

void TestCompanions::capturePlaced()
{
    QFETCH(bool, doubleClick);
    // The dialog takes the path of the map program from this file. It is written and closed before
    // the menu click, so that the whole line is on disk when the dialog opens.
    QFile setting(MainWindow::fileProgrammaMappe());
    QVERIFY(setting.open(QIODevice::WriteOnly | QIODevice::Text));
    setting.write(QFile::encodeName(fake("finto_mappe")) + "\n");
    setting.close();
    // Something selected before, which the capture takes the place of.
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-400, -400, -300, -400));
    wall->setSelected(true);
    QStringList listed;
    bool closed = false;
    ModalWatch browser(DialogOrvenne::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogOrvenne*>(dialog);
        QVERIFY(d->nomi().isEmpty());
        auto* internet = d->findChild<QPushButton*>(QStringLiteral("pushButton"));
        // The counterpart of noBrowser(): with a program set, the button is enabled.
        QVERIFY(internet->isEnabled());
        click(d, "pushButton");
        // Read straight after the click, this already has the capture the map program saved, so
        // the list was refreshed when the program ended.
        listed = d->nomi();
        if (doubleClick) {
            doubleClickRow(d, QStringLiteral("150_centro.png"));
        } else {
            QVERIFY(chooseRow(d, QStringLiteral("150_centro.png")));
            clickOk(d);
        }
        // Both ways of choosing must close the dialog by themselves; no reject() follows here.
        closed = !d->isVisible();
    });
    settlePaint();
    clickInMenu(m_w->ui->actionOrvenne);
    QCOMPARE(browser.shown(), 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(listed, QStringList{QStringLiteral("150_centro.png")});
    QVERIFY(closed);
    const QList<CTipoPixmapRec*> placed = pictures();
    QCOMPARE(placed.size(), 1);
    CTipoPixmapRec* picture = placed.first();
    // 150 m over 1500 pixels: 10 cm each, the picture 150 m wide.
    QCOMPARE(picture->transform(), QTransform::fromScale(10, 10));
    // The capture is 1500 by 1000 pixels, so at 10 cm each it covers 15000 by 10000 cm.
    QCOMPARE(picture->misuraScena(), QSizeF(15000, 10000));
    QCOMPARE(picture->pos(), QPointF(0, 0));
    QVERIFY(picture->isSelected());
    QVERIFY(!wall->isSelected());
    // The capture is the whole selection: the wall selected beforehand has lost its place, and
    // nothing else was picked up.
    QCOMPARE(m_w->scene()->selectedItems(), QList<QGraphicsItem*>{picture});
    // Tool button and side panel must both follow the new selection over to pictures.
    QVERIFY(m_w->ui->toolButton_Immagini->isChecked());
    QCOMPARE(m_w->paginaPannello(), kImmaginePanel);
    // Zoomed to it: the view is wide and tall enough to show it whole. (It
    // reaches past the work area, beyond which the view does not scroll.)
    const QRectF shown = m_w->view()->mapToScene(m_w->view()->viewport()->rect()).boundingRect();
    const QRectF whole = picture->sceneBoundingRect();
    // One unit of slack absorbs rounding. The tighter direction may exceed the picture by less
    // than 5 %, which rules out a view that shows it whole merely by being zoomed far out. For
    // 15000 x 10000, a view of 15300 x 20000 passes with min(1.02, 2.0) = 1.02, while 16000 x
    // 20000 fails with 1.07.
    QVERIFY2(shown.width() >= whole.width() - 1 && shown.height() >= whole.height() - 1 && shown.intersects(whole)
                 && qMin(shown.width() / whole.width(), shown.height() / whole.height()) < 1.05,
             qPrintable(QStringLiteral("%1 x %2 shown").arg(shown.width()).arg(shown.height())));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    const QString wrong =
        screenMismatch(m_w->view()->viewport(), QStringLiteral("companions"), QStringLiteral("capture placed"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// init() removed the setting, so no map program is known. The button must then be disabled and
// carry a tool tip, while the dialog still opens and makes its folder.
void TestCompanions::noBrowser()
{
    QString tip;
    // Starts as true, so the check below cannot pass unless the callback has really read the
    // button.
    bool enabled = true;
    ModalWatch browser(DialogOrvenne::staticMetaObject, [&](QDialog* d) {
        auto* internet = d->findChild<QPushButton*>(QStringLiteral("pushButton"));
        enabled = internet->isEnabled();
        tip = internet->toolTip();
        d->reject();
    });
    clickInMenu(m_w->ui->actionOrvenne);
    QCOMPARE(browser.shown(), 1);
    QVERIFY(!enabled);
    QVERIFY(!tip.isEmpty());
    QVERIFY(QDir(maps()).exists());
}

void TestCompanions::browserThatCannotStart()
{
    // There and executable, but no program.
    const QString broken = maps() + QStringLiteral("-rotto");
    QFile program(broken);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(QByteArray(64, '\x01'));
    program.close();
    // Execute permission is needed to get past a check for an executable file, so that the failure
    // comes from the start itself.
    QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile setting(MainWindow::fileProgrammaMappe());
    QVERIFY(setting.open(QIODevice::WriteOnly | QIODevice::Text));
    setting.write(QFile::encodeName(broken) + "\n");
    setting.close();
    ModalWatch browser(DialogOrvenne::staticMetaObject, [](QDialog* d) {
        click(d, "pushButton");
        d->reject();
    });
    clickInMenu(m_w->ui->actionOrvenne);
    QCOMPARE(browser.shown(), 1);
    QCOMPARE(m_messages.size(), 1);
    // Only the beginning is compared, which leaves room for further text after the path.
    QVERIFY2(m_messages.first().startsWith(QStringLiteral("Impossibile avviare il programma delle mappe %1").arg(broken)),
             qPrintable(m_messages.first()));
    QFile::remove(broken);
}

// Supplies the program's entry point for this test class. The moc output is included after it
// because a class with Q_OBJECT is declared in this .cpp and not in a header.
VELTOCAD_TEST_MAIN(TestCompanions)
#include "tst_companions.moc"
