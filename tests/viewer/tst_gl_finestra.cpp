// Fandrel's window as a user drives it: the view's camera under keys, drags
// and the wheel, the controls of the column, the dialogs, loading clouds,
// the image save with its names, and the frame the view draws.
#include <cmath>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVector3D>
#include <QtTest>

#include "filepcd.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "viewer/dialogcamerasettings.h"
#include "viewer/dialoginfomodel.h"
#include "viewer/glwidget.h"
#include "viewer/mainwindow.h"
#include "viewer/modelpoints.h"

namespace {

// Finds a control by type and object name. It never returns null: a missing control ends the whole
// run with its name, so callers use the result unchecked.
template <class T>
T* parte(const MainWindow& w, const char* name)
{
    T* child = w.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no %s in the window", name);
    return child;
}

QString stato(const MainWindow& w)
{
    return w.statusBar()->currentMessage();
}

// Moves are sums of float steps, so positions are compared by distance, within 0.0001, and not bit
// by bit.
bool vicini(const QVector3D& a, const QVector3D& b)
{
    return (a - b).length() < 1e-4f;
}

// Nine significant digits tell any two different floats apart, so a failure message never shows
// equal numbers for unequal values.
QByteArray testo(const QVector3D& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(double(v.x()), 0, 'g', 9).arg(double(v.y()), 0, 'g', 9)
        .arg(double(v.z()), 0, 'g', 9).toUtf8();
}

// A press, one move with the button held and a release, as a drag.
void trascina(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to)
{
    // sendEvent delivers at once, so the view has handled the whole drag on return. The move names
    // no button of its own but carries the held one, while the release names the button and holds
    // none; a view that reads buttons() during a move depends on this.
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The sign of passi gives the direction, and 0 sends nothing. A notch is 120 in Qt's wheel units,
// and each is a separate event: -3 sends three events of -120, so a limit in the view is met step
// by step.
void rotella(QWidget* w, int passi)
{
    const QPoint at(w->width() / 2, w->height() / 2);
    for (int i = 0; i < std::abs(passi); ++i) {
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, passi > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
}

// A click on a check box's box, where a user aims.
void spunta(QCheckBox* c)
{
    // The default target of a click is the widget's centre, which in a check box stretched by its
    // layout can lie beyond the caption, where a click does not toggle it.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
}

// A left click on the slider's groove near one end: one page step that way.
void scatto(QSlider* s, bool avanti)
{
    // The handle must not lie under the spot clicked. A step is 10 on the section slider and 2 on
    // the size slider, which goes 1, 3, 5.
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(avanti ? s->width() - 3 : 3, s->height() / 2));
}

// Opens the combo's popup by mouse and picks an item there.
void scegli(QComboBox* combo, int index)
{
    // A QVERIFY that fails in here leaves only this helper: the calling test runs on, with the
    // failure already recorded against it.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* lista = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(lista->window()));
    // The popup lets a release just after it opened pass: the item is
    // taken with the keyboard, as the popup offers it.
    lista->setCurrentIndex(lista->model()->index(index, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    QVERIFY(!lista->window()->isVisible());
}

// Answers the camera dialog: fields by name with their new texts, then OK.
struct RispostaCamera
{
    // Keys are the object names of the dialog's line edits, and a field not named keeps its text.
    // The names must exist, as the lookup result is used directly.
    QMap<QString, QString> campi;
    // Invalid unless set, which leaves the dialog's colour alone.
    QColor colore;
    // -1 leaves the page as it is; 0 is the perspective page and 1 the orthographic one, and the
    // page in front at OK decides the projection.
    int tab = -1;
    // Filled by the answer, not by the test: each field's text as the dialog opened, before the
    // new texts go in.
    QMap<QString, QString> visti;
};

void rispondiCamera(QDialog* d, RispostaCamera& r)
{
    // Has to come before the new texts are written, or visti would hold the test's own input
    // instead of what the view handed to the dialog.
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        r.visti[e->objectName()] = e->text();
    for (auto it = r.campi.cbegin(); it != r.campi.cend(); ++it)
        d->findChild<QLineEdit*>(it.key())->setText(it.value());
    if (r.colore.isValid())
        static_cast<DialogCameraSettings*>(d)->setCurrentColor(r.colore);
    if (r.tab >= 0)
        d->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(r.tab);
    d->accept();
}

// Returns the path, or an empty string if the file could not be written. Colours are optional, and
// a point without one becomes white.
QString nuvola(const QString& path, const QVector<QVector3D>& punti, const QVector<QRgb>& colori = {})
{
    // Four fields of 4 bytes make a record of 16. The field numbers passed to imposta below follow
    // this order: 0, 1 and 2 are x, y, z and 3 is the colour.
    FilePcd pcd({{"x", 4, 'F', 1}, {"y", 4, 'F', 1}, {"z", 4, 'F', 1}, {"rgb", 4, 'U', 1}}, quint64(punti.size()));
    for (int i = 0; i < punti.size(); ++i) {
        pcd.imposta(quint64(i), 0, 0, double(punti[i].x()));
        pcd.imposta(quint64(i), 1, 0, double(punti[i].y()));
        pcd.imposta(quint64(i), 2, 0, double(punti[i].z()));
        // The mask removes the alpha byte that qRgb sets: red, 0xffff0000, is stored as 0xff0000.
        pcd.imposta(quint64(i), 3, 0, double(colori.value(i, 0xffffff) & 0xffffff));
    }
    return FilePcd::scrivi(path, pcd.file(FilePcd::Binario)) ? path : QString();
}

// Runs an action once, at the first step of the progress bar of a load.
class AlCaricamento : public QObject
{
public:
    // No Q_OBJECT is needed: the class declares no signals or slots, and the connection below goes
    // to a lambda.
    explicit AlCaricamento(std::function<void()> f) : m_f(std::move(f)) {}
    bool fatto = false;

protected:
    // The load creates its own progress bar, so there is none to connect to beforehand. Installed
    // on the application, the filter sees each widget's Show event and connects as soon as a bar
    // appears. Events are only watched and still reach their targets.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* bar = qobject_cast<QProgressBar*>(o))
                connect(bar, &QProgressBar::valueChanged, this, [this] {
                    if (!fatto) {
                        // Set before the call, because the action sends clicks and keys, and a
                        // further step of the bar during it would otherwise run it again.
                        fatto = true;
                        m_f();
                    }
                });
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

class TestGlFinestra : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void start();
    void rotations_data();
    void rotations();
    void arrows_data();
    void arrows();
    void drags_data();
    void drags();
    void wheel();
    void statusShowsYandZexchanged();
    void sectionNear_data();
    void sectionNear();
    void thinSlab();
    void thickness_data();
    void thickness();
    void resetButton();
    void imageNames_data();
    void imageNames();
    void imageNumbering();
    void imageFailure();
    void dataFolderMade();
    void loadTwoClouds();
    void loadNothing();
    void pointsAtTheirPixels();
    void boxAxesAndBackground();
    void standardViews_data();
    void standardViews();

private:
    void apri(const QStringList& files, const std::function<void()>& durante = {});
    void camera(RispostaCamera& r);
    QStringList immagini() const;

    // Built anew by init() for each data row and deleted by cleanup(), so no test sees what
    // another did to the window.
    MainWindow* m_w = nullptr;
    // Belongs to m_w and dies with it; whoever replaces the window must fetch this again, as
    // imageFailure does.
    GLWidget* m_v = nullptr;
    // Lives as long as the test object, so cloud files stay for the whole run, and a test that
    // writes a name again replaces the earlier file.
    QTemporaryDir m_nuvole;
};

// The data folder goes first, so that image numbers start from 0 and a listing shows only the
// current test's files. The window must then become active, since keys and the hasFocus() checks
// depend on it.
void TestGlFinestra::init()
{
    QDir(QStandardPaths::standardLocations(QStandardPaths::DataLocation).value(0)).removeRecursively();
    m_w = new MainWindow;
    m_v = m_w->vista();
    m_w->resize(1200, 900);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QVERIFY(m_v->context());
}

// Also runs after a failed test. Deleting the window takes the view with it.
void TestGlFinestra::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

void TestGlFinestra::apri(const QStringList& files, const std::function<void()>& durante)
{
    // Every file dialog is answered: a second one would be an Open run
    // inside the load, which the count below refuses.
    ModalWatch watch(QFileDialog::staticMetaObject, [&](QDialog* d) {
        // Bare names are typed, so every file has to be in the folder of the first. Each is
        // quoted, as in "sinistra.pcd" "destra.pcd", which is how Qt's own file dialog takes
        // several; fileNameEdit is its name field, and a native dialog has no such child.
        auto* box = static_cast<QFileDialog*>(d);
        if (watch.shown() > 1) {
            box->reject();
            return;
        }
        box->setDirectory(QFileInfo(files.first()).absolutePath());
        QStringList nomi;
        for (const QString& f : files)
            nomi << QLatin1Char('"') + QFileInfo(f).fileName() + QLatin1Char('"');
        box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(nomi.join(QLatin1Char(' ')));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The function
        // is virtual, so the file dialog's version still runs and reads the names.
        static_cast<QDialog*>(box)->accept();
    }, true);
    // The bar exists only while the clouds load: act on its first step.
    AlCaricamento filtro(durante);
    // The filter is a local object and stops watching when it is destroyed at the end of this
    // function.
    if (durante)
        qApp->installEventFilter(&filtro);
    QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_Open"), Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    // Without this, a load that never moved its bar would skip the action, and the checks made
    // inside it would go unnoticed.
    QVERIFY(!durante || filtro.fatto);
}

// Opens the camera dialog by its button, applies r and presses OK; on return r.visti holds the
// fields as they first stood.
void TestGlFinestra::camera(RispostaCamera& r)
{
    ModalWatch watch(DialogCameraSettings::staticMetaObject, [&](QDialog* d) { rispondiCamera(d, r); });
    QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton"), Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
}

// Folders are listed along with files, so a folder that has an image's name shows up too. Sorted
// by name, img10 comes before img2.
QStringList TestGlFinestra::immagini() const
{
    return QDir(m_w->cartellaDati()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Fixes the starting state the other tests count on. The box's longest side is 20, from which come
// the camera distance, 20 + 10 = 30, and the visible width, 20 + 1 = 21.
void TestGlFinestra::start()
{
    QCOMPARE(stato(*m_w), QStringLiteral("Camera:(0,30,0) Punto Osservato:(0,0,0)"));
    QCOMPARE(m_v->getOrthographicCameraData().ampiezza, 21.f);
    // Angles repeat every 5760 units, so 4320 is three quarters of a turn: the front view, which
    // looks at the model with z upwards.
    QCOMPARE(m_v->xRotation(), 4320);
    QVERIFY(m_v->hasFocus());
    QVERIFY(!parte<QLineEdit>(*m_w, "lineEdit_spes")->isEnabled());

    RispostaCamera r;
    int tab = -1;
    QColor swatch;
    {
        // Not done through camera(), because this dialog must be closed with reject and leave the
        // view untouched, and its page and swatch are read as well.
        ModalWatch watch(DialogCameraSettings::staticMetaObject, [&](QDialog* d) {
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                r.visti[e->objectName()] = e->text();
            tab = d->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex();
            swatch = d->findChild<QWidget*>(QStringLiteral("colorewidget"))->palette().color(QPalette::Window);
            d->reject();
        });
        QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton"), Qt::LeftButton);
        QCOMPARE(watch.shown(), 1);
    }
    const QMap<QString, QString> attesi{{"camerax", "0"},        {"cameray", "30"},           {"cameraz", "0"},
                                         {"osservatox", "0"},     {"osservatoy", "0"},         {"osservatoz", "0"},
                                         {"distanzaminima", "0.01"}, {"distanzamassima", "20000"},
                                         {"angolodicampo", "60"}, {"ampiezzacampo", "21"}};
    // The maps are compared whole, so a line edit added to the dialog or taken away fails here
    // too.
    QCOMPARE(r.visti, attesi);
    QCOMPARE(tab, 1);
    QCOMPARE(swatch, QColor(Qt::black));

    QStringList info;
    {
        ModalWatch watch(DialogInfoModel::staticMetaObject, [&](QDialog* d) {
            for (const char* n : {"label_npunti", "label_min", "label_max"})
                info << d->findChild<QLabel*>(QLatin1String(n))->text();
            d->accept();
        });
        QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_info"), Qt::LeftButton);
        QCOMPARE(watch.shown(), 1);
    }
    QCOMPARE(info, QStringList({"9999", "(-5,-2.5,-10)", "(5,2.5,10)"}));
    // After each dialog and control the view has the focus again; otherwise the arrow keys would
    // go to the button just clicked.
    QVERIFY(m_v->hasFocus());
}

// Values outside 0 to 5760 are brought in by whole turns: -16 + 5760 = 5744 and 5761 - 5760 = 1.
// The upper end itself is kept, so 5760 stays and 11520 loses only one turn, while -5760 becomes
// 0.
void TestGlFinestra::rotations_data()
{
    QTest::addColumn<int>("dato");
    QTest::addColumn<int>("tenuto");
    QTest::newRow("-16") << -16 << 5744;
    QTest::newRow("5760") << 5760 << 5760;
    QTest::newRow("5761") << 5761 << 1;
    QTest::newRow("11520") << 11520 << 5760;
    QTest::newRow("-5760") << -5760 << 0;
}

void TestGlFinestra::rotations()
{
    QFETCH(int, dato);
    QFETCH(int, tenuto);
    m_v->setXRotation(dato);
    m_v->setYRotation(dato);
    m_v->setZRotation(dato);
    QCOMPARE(m_v->xRotation(), tenuto);
    QCOMPARE(m_v->yRotation(), tenuto);
    QCOMPARE(m_v->zRotation(), tenuto);
}

// An empty button name means that the key is pressed instead. Plain arrows move camera and
// observed point together by 0.3, so the direction of view does not change.
void TestGlFinestra::arrows_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QVector3D>("posizione");
    QTest::addColumn<QVector3D>("osservato");
    QTest::newRow("up key") << QString() << int(Qt::Key_Up) << 0 << QVector3D(0, 0, 29.7f) << QVector3D(0, 0, -0.3f);
    QTest::newRow("down key") << QString() << int(Qt::Key_Down) << 0 << QVector3D(0, 0, 30.3f)
                              << QVector3D(0, 0, 0.3f);
    QTest::newRow("left key") << QString() << int(Qt::Key_Left) << 0 << QVector3D(-0.3f, 0, 30)
                              << QVector3D(-0.3f, 0, 0);
    QTest::newRow("right key") << QString() << int(Qt::Key_Right) << 0 << QVector3D(0.3f, 0, 30)
                               << QVector3D(0.3f, 0, 0);
    // With Control the observed point stays put and the camera circles it by 3 degrees at distance
    // 30: 30 sin 3° = 1.57 and 30 cos 3° = 29.96. Left leads to positive x here, opposite to the
    // plain key.
    QTest::newRow("control left orbits") << QString() << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                         << QVector3D(1.5700788f, 0, 29.958885f) << QVector3D(0, 0, 0);
    QTest::newRow("control right orbits") << QString() << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                          << QVector3D(-1.5700788f, 0, 29.958885f) << QVector3D(0, 0, 0);
    QTest::newRow("up button") << "pushButton_up" << 0 << 0 << QVector3D(0, 0, 29.7f) << QVector3D(0, 0, -0.3f);
    QTest::newRow("down button") << "pushButton_down" << 0 << 0 << QVector3D(0, 0, 30.3f) << QVector3D(0, 0, 0.3f);
    QTest::newRow("left button") << "pushButton_left" << 0 << 0 << QVector3D(-0.3f, 0, 30)
                                 << QVector3D(-0.3f, 0, 0);
    QTest::newRow("right button") << "pushButton_right" << 0 << 0 << QVector3D(0.3f, 0, 30)
                                  << QVector3D(0.3f, 0, 0);
}

void TestGlFinestra::arrows()
{
    QFETCH(QString, pulsante);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QVector3D, posizione);
    QFETCH(QVector3D, osservato);
    if (pulsante.isEmpty())
        QTest::keyClick(m_v, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    else
        QTest::mouseClick(parte<QPushButton>(*m_w, pulsante.toLatin1().constData()), Qt::LeftButton);
    QVERIFY2(vicini(m_v->camera.posizione, posizione), testo(m_v->camera.posizione).constData());
    QVERIFY2(vicini(m_v->camera.osservato, osservato), testo(m_v->camera.osservato).constData());
    // The status bar follows, as (x, z, y).
    QCOMPARE(stato(*m_w), m_v->testoStato());
    // Checked apart from testoStato(), so that both going wrong together would still show. For the
    // up key the text begins with Camera:(0,29.7, since z comes second.
    QVERIFY(stato(*m_w).startsWith(QStringLiteral("Camera:(%1,%2,")
                                       .arg(double(m_v->camera.posizione.x()), 0, 'g', 6)
                                       .arg(double(m_v->camera.posizione.z()), 0, 'g', 6)));
    QVERIFY(m_v->hasFocus());
}

// The drag is 10 pixels right and 5 down, at 8 units a pixel. Left turns x by 5 * 8 = 40 and y by
// 10 * 8 = 80, and right puts the 80 on z. Middle shifts by (10, -5), because screen y grows
// downwards.
void TestGlFinestra::drags_data()
{
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<QVector3D>("traslazione");
    QTest::newRow("left") << int(Qt::LeftButton) << 4320 + 40 << 80 << 0 << QVector3D();
    QTest::newRow("right") << int(Qt::RightButton) << 4320 + 40 << 0 << 80 << QVector3D();
    QTest::newRow("middle") << int(Qt::MiddleButton) << 4320 << 0 << 0 << QVector3D(10, -5, 0);
}

void TestGlFinestra::drags()
{
    QFETCH(int, pulsante);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(QVector3D, traslazione);
    const QPoint da(100, 100);
    trascina(m_v, Qt::MouseButton(pulsante), da, da + QPoint(10, 5));
    QCOMPARE(m_v->xRotation(), x);
    QCOMPARE(m_v->yRotation(), y);
    QCOMPARE(m_v->zRotation(), z);
    QCOMPARE(m_v->traslazione(), traslazione);
}

// Each notch changes the scale by 0.01, so five take it from 1 to 1.05. Going down 120 would reach
// -0.15; it stops at 0.01, and one more notch leaves it there.
void TestGlFinestra::wheel()
{
    rotella(m_v, 5);
    QCOMPARE(m_v->getScale(), 1.05f);
    rotella(m_v, -120);
    QCOMPARE(m_v->getScale(), 0.01f);
    rotella(m_v, -1);
    QCOMPARE(m_v->getScale(), 0.01f);
}

// The exchange runs both ways: the fields 1, 3, 2 put the camera at (1, 2, 3), and the status bar
// shows 1, 3, 2 again.
void TestGlFinestra::statusShowsYandZexchanged()
{
    RispostaCamera r;
    r.campi = {{"camerax", "1"}, {"cameray", "3"}, {"cameraz", "2"}};
    camera(r);
    QCOMPARE(m_v->camera.posizione, QVector3D(1, 2, 3));
    QVERIFY(m_v->hasFocus());
    QTest::keyClick(m_v, Qt::Key_0);
    QCOMPARE(stato(*m_w), QStringLiteral("Camera:(1,3,2) Punto Osservato:(0,0,0)"));
}

// From the front the near distance is the slider's percentage of 30: 10 gives 3 and 30 gives 9. At
// 0 it is 0.1, not 0. With the camera above, at (0, 30, 0), it stays at 0.1 however far the slider
// goes.
void TestGlFinestra::sectionNear_data()
{
    QTest::addColumn<bool>("sopra");
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("indietro");
    QTest::addColumn<int>("valore");
    QTest::addColumn<float>("vicino");
    // The front view's camera stands 30 from the observed point.
    QTest::newRow("one step") << false << 1 << 0 << 10 << 3.f;
    QTest::newRow("three steps") << false << 3 << 0 << 30 << 9.f;
    QTest::newRow("back to 0") << false << 2 << 2 << 0 << 0.1f;
    QTest::newRow("above, one step") << true << 1 << 0 << 10 << 0.1f;
    QTest::newRow("above, all the way") << true << 10 << 0 << 100 << 0.1f;
}

void TestGlFinestra::sectionNear()
{
    QFETCH(bool, sopra);
    QFETCH(int, avanti);
    QFETCH(int, indietro);
    QFETCH(int, valore);
    QFETCH(float, vicino);
    if (sopra) {
        RispostaCamera r;
        // The cameraz field goes to the view's y, so these texts put the camera at (0, 30, 0),
        // straight above.
        r.campi = {{"camerax", "0"}, {"cameray", "0"}, {"cameraz", "30"}};
        camera(r);
        QCOMPARE(m_v->camera.posizione, QVector3D(0, 30, 0));
    }
    auto* slider = parte<QSlider>(*m_w, "horizontalSlider_Section");
    for (int i = 0; i < avanti; ++i)
        scatto(slider, true);
    for (int i = 0; i < indietro; ++i)
        scatto(slider, false);
    QCOMPARE(slider->value(), valore);
    QCOMPARE(m_v->camera.vicino, vicino);
    // Without the thin slab the slider moves only the near side of the cut.
    QCOMPARE(m_v->camera.lontano, 20000.f);
    QVERIFY(m_v->hasFocus());
}

// With the box ticked, the far distance follows the near one at the thickness of 5: 0.1 and 5.1,
// then 3 and 8, 6 and 11, 9 and 14. Unticking brings back the far distance of 20000 but keeps the
// near one where the slider put it.
void TestGlFinestra::thinSlab()
{
    auto* solo = parte<QCheckBox>(*m_w, "checkBox_onlySez");
    auto* slider = parte<QSlider>(*m_w, "horizontalSlider_Section");
    spunta(solo);
    QVERIFY(solo->isChecked());
    QVERIFY(parte<QLineEdit>(*m_w, "lineEdit_spes")->isEnabled());
    QCOMPARE(m_v->camera.vicino, 0.1f);
    QCOMPARE(m_v->camera.lontano, 5.1f);
    for (int i = 1; i <= 3; ++i) {
        scatto(slider, true);
        QCOMPARE(m_v->camera.vicino, 3.f * i);
        QCOMPARE(m_v->camera.lontano, 3.f * i + 5);
    }
    spunta(solo);
    QVERIFY(!solo->isChecked());
    QVERIFY(!parte<QLineEdit>(*m_w, "lineEdit_spes")->isEnabled());
    QCOMPARE(m_v->camera.lontano, 20000.f);
    QCOMPARE(m_v->camera.vicino, 9.f);
}

// A refused text is replaced by the thickness in force, 5, which also goes on being used for the
// slab.
void TestGlFinestra::thickness_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("mostrato");
    QTest::addColumn<float>("spessore");
    QTest::addColumn<bool>("rifiutato");
    QTest::newRow("letters") << "abc" << "5" << 5.f << true;
    QTest::newRow("zero") << "0" << "5" << 5.f << true;
    QTest::newRow("negative") << "-2" << "5" << 5.f << true;
    QTest::newRow("empty") << "" << "5" << 5.f << true;
    QTest::newRow("a number above 0") << "2.5" << "2.5" << 2.5f << false;
}

void TestGlFinestra::thickness()
{
    QFETCH(QString, scritto);
    QFETCH(QString, mostrato);
    QFETCH(float, spessore);
    QFETCH(bool, rifiutato);
    spunta(parte<QCheckBox>(*m_w, "checkBox_onlySez"));
    // Moves the near distance to 3 first, so the far one is easy to tell: 8 with the thickness of
    // 5 and 5.5 with 2.5.
    scatto(parte<QSlider>(*m_w, "horizontalSlider_Section"), true);
    auto* campo = parte<QLineEdit>(*m_w, "lineEdit_spes");
    QTest::mouseClick(campo, Qt::LeftButton);
    QVERIFY(campo->hasFocus());
    // Clearing the field is a step of its own for the empty row: there keyClicks types nothing,
    // and the old 5 would remain and be accepted.
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, scritto);
    QTest::keyClick(campo, Qt::Key_Return);
    QCOMPARE(campo->text(), mostrato);
    QCOMPARE(m_v->camera.vicino, 3.f);
    QCOMPARE(m_v->camera.lontano, 3.f + spessore);
    // Compares both ways: the message must appear for a refused text and must not appear for an
    // accepted one.
    QCOMPARE(stato(*m_w) == QStringLiteral("Spessore non valido"), rifiutato);
    // The next move keeps the thickness in force.
    scatto(parte<QSlider>(*m_w, "horizontalSlider_Section"), true);
    QCOMPARE(m_v->camera.lontano, 6.f + spessore);
}

// Changes the controls first and then checks what the button puts back, so a value that never left
// its default cannot pass for a reset one.
void TestGlFinestra::resetButton()
{
    auto* size = parte<QSlider>(*m_w, "horizontalSlider_Size");
    auto* sezione = parte<QSlider>(*m_w, "horizontalSlider_Section");
    auto* solo = parte<QCheckBox>(*m_w, "checkBox_onlySez");
    auto* campo = parte<QLineEdit>(*m_w, "lineEdit_spes");
    scatto(size, true);
    scatto(size, true);
    QCOMPARE(m_v->getSizePoints(), 5);
    // Ticked at the start, so this click hides the box and the reset has to tick it again.
    spunta(parte<QCheckBox>(*m_w, "checkBox_boundingBox"));
    spunta(solo);
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, QStringLiteral("2"));
    QTest::keyClick(campo, Qt::Key_Return);
    scatto(sezione, true);
    // Near 3 plus the typed thickness of 2. The reset must undo the slab, its thickness and the
    // section together.
    QCOMPARE(m_v->camera.lontano, 5.f);
    rotella(m_v, 2);
    QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_Reset"), Qt::LeftButton);
    QCOMPARE(size->value(), 1);
    QCOMPARE(parte<QLabel>(*m_w, "label_point_size")->text(), QStringLiteral("1"));
    QCOMPARE(m_v->getSizePoints(), 1);
    QCOMPARE(campo->text(), QStringLiteral("5"));
    QVERIFY(!campo->isEnabled());
    QVERIFY(!solo->isChecked());
    QVERIFY(parte<QCheckBox>(*m_w, "checkBox_boundingBox")->isChecked());
    QVERIFY(m_v->getBoundingVis());
    QCOMPARE(sezione->value(), 0);
    // The far distance saved when the slab went on comes back.
    QCOMPARE(m_v->camera.vicino, 0.1f);
    QCOMPARE(m_v->camera.lontano, 20000.f);
    QCOMPARE(m_v->getScale(), 1.f);
    // The reset ends at 0, not at the 4320 of the front view that the window starts with.
    QCOMPARE(m_v->xRotation(), 0);
    QVERIFY(m_v->hasFocus());
}

// In perspective the name is the size in pixels over 100: 603 gives 6.03. In the orthographic view
// the shorter side shows 21 units and the other follows: 21 * 600 / 400 = 31.5. Five notches of
// zoom divide both by 1.05, which gives 30x20.
void TestGlFinestra::imageNames_data()
{
    QTest::addColumn<bool>("prospettiva");
    QTest::addColumn<QSize>("misura");
    QTest::addColumn<int>("rotella");
    QTest::addColumn<QString>("nome");
    QTest::newRow("perspective") << true << QSize(603, 585) << 0 << "6.03x5.85_img0.jpg";
    QTest::newRow("orthographic, wide") << false << QSize(600, 400) << 0 << "31.5x21_img0.jpg";
    QTest::newRow("orthographic, zoomed") << false << QSize(600, 400) << 5 << "30x20_img0.jpg";
    QTest::newRow("orthographic, tall") << false << QSize(400, 600) << 0 << "21x31.5_img0.jpg";
}

void TestGlFinestra::imageNames()
{
    QFETCH(bool, prospettiva);
    QFETCH(QSize, misura);
    // This variable hides the helper of the same name, which is why the call below is written with
    // a leading ::.
    QFETCH(int, rotella);
    QFETCH(QString, nome);
    if (prospettiva) {
        RispostaCamera r;
        r.tab = 0;
        camera(r);
        QVERIFY(m_v->getIsProjective());
    }
    m_v->setFixedSize(misura);
    // A new fixed size reaches the layout through a posted event. Delivering it now gives the view
    // its size before the picture is taken; otherwise the name and the image could be those of the
    // old size.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(m_v->size(), misura);
    ::rotella(m_v, rotella);
    ModalAnswer ok(QMessageBox::Ok);
    QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_image"), Qt::LeftButton);
    QVERIFY(ok.seen());
    QCOMPARE(ok.text(), QStringLiteral("L'immagine è stata salvata correttamente"));
    QCOMPARE(immagini(), QStringList{nome});
    // Read back from disk: the file must be a readable image of as many pixels as the view.
    const QImage salvata(QDir(m_w->cartellaDati()).filePath(nome));
    QCOMPARE(salvata.size(), misura);
    QVERIFY(m_v->hasFocus());
}

// Twelve saves with number 1 already taken use 0 and then 2 to 12, so the folder ends with 13
// entries.
void TestGlFinestra::imageNumbering()
{
    m_v->setFixedSize(600, 400);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A folder of the next name is passed over like a file.
    QVERIFY(QDir(m_w->cartellaDati()).mkdir(QStringLiteral("31.5x21_img1.jpg")));
    ModalWatch ok(QMessageBox::staticMetaObject, [](QDialog* d) { d->accept(); }, true);
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_image"), Qt::LeftButton);
    QCOMPARE(ok.shown(), 12);
    QStringList attesi;
    for (int i = 0; i <= 12; ++i)
        attesi << QStringLiteral("31.5x21_img%1.jpg").arg(i);
    // Both lists must be in text order, where img10 precedes img2; counting order would not match
    // the listing.
    attesi.sort();
    QCOMPARE(immagini(), attesi);
    // The passed-over folder is still a folder, and the last save went to number 12.
    QVERIFY(QFileInfo(QDir(m_w->cartellaDati()).filePath(QStringLiteral("31.5x21_img1.jpg"))).isDir());
    QVERIFY(QFileInfo(QDir(m_w->cartellaDati()).filePath(QStringLiteral("31.5x21_img12.jpg"))).isFile());
}

void TestGlFinestra::imageFailure()
{
    // A file where the data folder should be: nothing can go in it.
    delete m_w;
    const QString cartella = QStandardPaths::standardLocations(QStandardPaths::DataLocation).value(0);
    QDir(cartella).removeRecursively();
    QFile occupa(cartella);
    QVERIFY(occupa.open(QIODevice::WriteOnly));
    occupa.close();
    // Built only now, with the plain file already in the way, because a window settles its data
    // folder while it is constructed.
    m_w = new MainWindow;
    m_v = m_w->vista();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    m_v->setFixedSize(600, 400);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ModalAnswer ok(QMessageBox::Ok);
    QTest::mouseClick(parte<QPushButton>(*m_w, "pushButton_image"), Qt::LeftButton);
    QVERIFY(ok.seen());
    QCOMPARE(ok.text(), QStringLiteral("Impossibile salvare l'immagine %1").arg(cartella + "/31.5x21_img0.jpg"));
    QCOMPARE(ok.icon(), QMessageBox::Warning);
    // init() clears the data folder as a directory and would not remove a plain file, so it has to
    // go here before the next test.
    QVERIFY(QFile::remove(cartella));
    QVERIFY(m_v->hasFocus());
}

void TestGlFinestra::dataFolderMade()
{
    // A data home that does not exist yet gets made, with the folder in it.
    const QByteArray prima = qgetenv("XDG_DATA_HOME");
    QTemporaryDir casa;
    // Neither nuova nor share exists, so two levels above the data folder have to be made as well.
    qputenv("XDG_DATA_HOME", QFile::encodeName(casa.filePath(QStringLiteral("nuova/share"))));
    MainWindow w;
    // Put back as soon as the window is built and before the checks, as a failing check returns at
    // once and would leave later tests with the wrong data home.
    qputenv("XDG_DATA_HOME", prima);
    QCOMPARE(w.cartellaDati(), casa.filePath(QStringLiteral("nuova/share/Calvestra_Clouds")));
    QVERIFY(QFileInfo(w.cartellaDati()).isDir());
}

// Together the clouds span (-100, -1, 0) to (20, 5, 4), with the centre at (-40, 2, 2). Taking the
// centre off leaves a box of 60, 3 and 2 on either side of the origin.
void TestGlFinestra::loadTwoClouds()
{
    const QVector<QVector3D> a{{-100, 1, 2}, {-50, 3, 4}, {-75, 2, 3}};
    const QVector<QVector3D> b{{10, -1, 0}, {20, 5, 1}};
    const QString pa = nuvola(m_nuvole.filePath("sinistra.pcd"), a);
    const QString pb = nuvola(m_nuvole.filePath("destra.pcd"), b);
    QVERIFY(!pa.isEmpty() && !pb.isEmpty());
    // What a user changes by hand beforehand stays, as no control works
    // during the load.
    spunta(parte<QCheckBox>(*m_w, "checkBox_Axes"));
    // The view from above has rotation 0, so the return to 4320 after the load can only come from
    // the load itself.
    scegli(parte<QComboBox>(*m_w, "comboBox_view"), 4);
    QCOMPARE(m_v->xRotation(), 0);
    bool abilitati = true;
    // These three count dialogs opened by the clicks made during the load. They also dismiss them,
    // so an unwanted dialog fails the test instead of blocking it.
    ModalWatch altri(QMessageBox::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    ModalWatch camere(DialogCameraSettings::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    ModalWatch info(DialogInfoModel::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    apri({pa, pb}, [&] {
        abilitati = parte<QPushButton>(*m_w, "pushButton_Reset")->isEnabled() || m_v->isEnabled()
                    || parte<QPushButton>(*m_w, "pushButton")->isEnabled();
        // Open is in the list too; a file dialog from it would be counted by the watch inside
        // apri().
        for (const char* b : {"pushButton_Reset", "pushButton_Open", "pushButton_image", "pushButton_info", "pushButton"})
            QTest::mouseClick(parte<QPushButton>(*m_w, b), Qt::LeftButton);
        spunta(parte<QCheckBox>(*m_w, "checkBox_Axes"));
        QTest::keyClick(m_v, Qt::Key_Up);
    });
    QVERIFY(!abilitati);
    QCOMPARE(altri.shown(), 0);
    QCOMPARE(camere.shown(), 0);
    QCOMPARE(info.shown(), 0);
    // Unticked once before the load and clicked again during it: if that second click had worked,
    // the box would be ticked now.
    QVERIFY(!parte<QCheckBox>(*m_w, "checkBox_Axes")->isChecked());
    QVERIFY(immagini().isEmpty());
    QVERIFY(m_w->statusBar()->findChildren<QProgressBar*>().isEmpty());

    QCOMPARE(m_v->nuvole().size(), std::size_t(2));
    QCOMPARE(m_v->getTotPunti(), 5L);
    QVector3D minimo, massimo;
    m_v->getBoundingBox(minimo, massimo);
    QCOMPARE(minimo, QVector3D(-60, -3, -2));
    QCOMPARE(massimo, QVector3D(60, 3, 2));
    const QVector3D centro(-40, 2, 2);
    // Clouds keep the order of the files, and points their order within each.
    for (int n = 0; n < 2; ++n) {
        const QVector<QVector3D>& originali = n == 0 ? a : b;
        const ModelPoints* m = m_v->nuvole()[std::size_t(n)];
        for (int i = 0; i < originali.size(); ++i) {
            // Each point takes seven floats in the array, and the first three are its position, so
            // point i starts at 7 * i.
            const QVector3D p(m->vertices[std::size_t(7 * i)], m->vertices[std::size_t(7 * i + 1)],
                              m->vertices[std::size_t(7 * i + 2)]);
            // Both clouds are moved by the one common centre, which keeps their places relative to
            // each other: (-100, 1, 2) becomes (-60, -1, 0).
            QCOMPARE(p, originali[i] - centro);
        }
    }
    // The front view of the new box: extent 120, camera 130 away.
    QCOMPARE(parte<QComboBox>(*m_w, "comboBox_view")->currentIndex(), 0);
    QCOMPARE(m_v->xRotation(), 4320);
    QCOMPARE(m_v->camera.posizione, QVector3D(0, 0, 130));
    QCOMPARE(m_v->getOrthographicCameraData().ampiezza, 121.f);
    QCOMPARE(stato(*m_w), QStringLiteral("Camera:(0,130,0) Punto Osservato:(0,0,0)"));
    QVERIFY(m_v->isEnabled());
    QVERIFY(parte<QPushButton>(*m_w, "pushButton_Reset")->isEnabled());
    QVERIFY(m_v->hasFocus());
}

// Two files that give no points for different reasons: a proper header with a count of 0, and text
// that is no header at all. The earlier points go, and the view falls back to a box whose longest
// side is 20, hence the camera at 30.
void TestGlFinestra::loadNothing()
{
    const QString vuota = m_nuvole.filePath("vuota.pcd");
    QVERIFY(FilePcd::scrivi(vuota, QByteArrayLiteral("FIELDS x y z\nPOINTS 0\nDATA ascii\n")));
    const QString mancante = m_nuvole.filePath("mancante.pcd");
    QVERIFY(FilePcd::scrivi(mancante, QByteArrayLiteral("not a cloud\n")));
    apri({vuota, mancante});
    QCOMPARE(m_v->getTotPunti(), 0L);
    QVector3D minimo, massimo;
    m_v->getBoundingBox(minimo, massimo);
    QCOMPARE(minimo, QVector3D(-5, -10, -2.5f));
    QCOMPARE(massimo, QVector3D(5, 10, 2.5f));
    QCOMPARE(m_v->camera.posizione, QVector3D(0, 0, 30));
    QCOMPARE(stato(*m_w), QStringLiteral("Nessun punto letto dai file scelti"));
    // Nothing drawn but the box and axes: no pixel of a point's colour.
    const QImage frame = m_v->grabFramebuffer();
    // Background, box and axes are black or blue, so red or green in a sampled pixel would mean
    // that a point was drawn.
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) {
            const QColor c = frame.pixelColor(x, y);
            QVERIFY(c.red() == 0 && c.green() == 0);
        }
}

namespace {

// Three points whose box is 8 wide, 2 high (z) and flat in y: the front view
// shows 9 units on its shorter side, x to the right and z up.
const QVector<QVector3D> kTre{{-4, 0, -1}, {4, 0, 1}, {1, 0, -0.5f}};
const QVector<QRgb> kColori{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0)};

// Pixel of a model point in the front view, with the model centred on the origin as kTre is. At
// 600x400 a unit is 400 / 9 = 44.4 pixels, so (4, 1) falls at 300 + 177.8 and 200 - 44.4, which is
// pixel (477, 155). y is subtracted because image rows count downwards.
QPoint proiettato(const QSize& vista, float x, float z)
{
    const float s = float(std::min(vista.width(), vista.height())) / 9.f;
    return QPoint(int(std::floor(vista.width() / 2.f + x * s)), int(std::floor(vista.height() / 2.f - z * s)));
}

bool blu(const QColor& c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// Any blue pixel in a small column around p: a one-pixel line lands on one
// of the rows next to its exact place.
bool bluVicino(const QImage& frame, QPoint p)
{
    // Looks at seven rows of a single column, which finds horizontal lines only; p must be at
    // least 3 pixels from the top and bottom edges.
    for (int dy = -3; dy <= 3; ++dy)
        if (blu(frame.pixelColor(p.x(), p.y() + dy)))
            return true;
    return false;
}

} // namespace

void TestGlFinestra::pointsAtTheirPixels()
{
    const QString path = nuvola(m_nuvole.filePath("tre.pcd"), kTre, kColori);
    apri({path});
    m_v->setFixedSize(600, 400);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Box and axes are switched off because their blue lines run through or near the points and
    // could cover the pixels read below.
    spunta(parte<QCheckBox>(*m_w, "checkBox_boundingBox"));
    spunta(parte<QCheckBox>(*m_w, "checkBox_Axes"));
    auto* size = parte<QSlider>(*m_w, "horizontalSlider_Size");
    scatto(size, true);
    scatto(size, true);
    QCOMPARE(size->value(), 5);
    QCOMPARE(parte<QLabel>(*m_w, "label_point_size")->text(), QStringLiteral("5"));
    const QImage frame = m_v->grabFramebuffer();
    QCOMPARE(frame.size(), QSize(600, 400));
    // Colours may differ by up to 2 in each channel, which leaves room for rounding while drawing.
    for (int i = 0; i < kTre.size(); ++i) {
        const QPoint p = proiettato(frame.size(), kTre[i].x(), kTre[i].z());
        const QColor c = frame.pixelColor(p);
        const QColor atteso(kColori[i]);
        QVERIFY2(std::abs(c.red() - atteso.red()) < 3 && std::abs(c.green() - atteso.green()) < 3
                     && std::abs(c.blue() - atteso.blue()) < 3,
                 qPrintable(QStringLiteral("point %1 at (%2,%3) shows %4").arg(i).arg(p.x()).arg(p.y()).arg(c.name())));
    }
    // Between the points, the black background.
    QCOMPARE(frame.pixelColor(proiettato(frame.size(), -2, 0.5f)), QColor(Qt::black));
    // The size slider made them 5 pixels wide: 2 pixels off is still red,
    // 4 is not.
    const QPoint rosso = proiettato(frame.size(), -4, -1);
    QCOMPARE(frame.pixelColor(rosso + QPoint(2, 0)).red() > 200, true);
    QCOMPARE(frame.pixelColor(rosso + QPoint(4, 0)).red(), 0);
}

void TestGlFinestra::boxAxesAndBackground()
{
    apri({nuvola(m_nuvole.filePath("tre.pcd"), kTre, kColori)});
    m_v->setFixedSize(600, 400);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize s(600, 400);
    // The box's top edge at z = 1 and the x axis at z = 0, away from points.
    const QPoint bordo = proiettato(s, 2.5f, 1);
    const QPoint asse = proiettato(s, 3, 0);
    auto* ingombro = parte<QCheckBox>(*m_w, "checkBox_boundingBox");
    auto* assi = parte<QCheckBox>(*m_w, "checkBox_Axes");
    struct Caso
    {
        bool box, assi;
    };
    // All four combinations are drawn, so a switch that also affected the other line would show.
    for (const Caso c : {Caso{true, true}, Caso{false, true}, Caso{true, false}, Caso{false, false}}) {
        // A click toggles, so it is made only where the box does not yet have the wanted state.
        if (ingombro->isChecked() != c.box)
            spunta(ingombro);
        if (assi->isChecked() != c.assi)
            spunta(assi);
        QCOMPARE(m_v->getBoundingVis(), c.box);
        QCOMPARE(m_v->getAxesVis(), c.assi);
        const QImage frame = m_v->grabFramebuffer();
        QCOMPARE(bluVicino(frame, bordo), c.box);
        QCOMPARE(bluVicino(frame, asse), c.assi);
        QCOMPARE(frame.pixelColor(5, 5), QColor(Qt::black));
    }
    // Only the colour is set: the fields and the page stay as they were, so the projection used by
    // proiettato still holds.
    RispostaCamera r;
    r.colore = QColor(255, 255, 255);
    camera(r);
    QCOMPARE(m_v->getColorBackground(), QColor(Qt::white));
    const QImage frame = m_v->grabFramebuffer();
    QCOMPARE(frame.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(frame.pixelColor(proiettato(s, -2, 0.5f)), QColor(Qt::white));
    // The points keep their colours on the new background.
    QCOMPARE(frame.pixelColor(proiettato(s, 4, 1)).green() > 200 && frame.pixelColor(proiettato(s, 4, 1)).red() < 3,
             true);
}

// The side and back views keep x at 4320 and turn z by quarters of 5760: 1440, 2880 and 4320. The
// view from above has no rotation.
void TestGlFinestra::standardViews_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::newRow("Fronte") << 0 << 4320 << 0 << 0;
    QTest::newRow("Sinistra") << 1 << 4320 << 0 << 1440;
    QTest::newRow("Destra") << 2 << 4320 << 0 << 4320;
    QTest::newRow("Dietro") << 3 << 4320 << 0 << 2880;
    QTest::newRow("Alto") << 4 << 0 << 0 << 0;
    QTest::newRow("Obliqua") << 5 << 4800 << 0 << 256;
}

void TestGlFinestra::standardViews()
{
    QFETCH(int, indice);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    auto* combo = parte<QComboBox>(*m_w, "comboBox_view");
    // Away from the view first, so that choosing it is a change.
    scegli(combo, indice == 5 ? 4 : 5);
    // From here to the drags, everything a view should restore is disturbed: box, axes, point
    // size, scale, shift and rotation.
    spunta(parte<QCheckBox>(*m_w, "checkBox_boundingBox"));
    spunta(parte<QCheckBox>(*m_w, "checkBox_Axes"));
    scatto(parte<QSlider>(*m_w, "horizontalSlider_Size"), true);
    rotella(m_v, 3);
    trascina(m_v, Qt::MiddleButton, QPoint(50, 50), QPoint(57, 50));
    trascina(m_v, Qt::LeftButton, QPoint(50, 50), QPoint(53, 52));
    // Confirms that the changes took hold; without it, a click that missed would let the checks
    // after the choice pass for nothing.
    QVERIFY(!m_v->getBoundingVis() && !m_v->getAxesVis());
    QCOMPARE(m_v->getSizePoints(), 3);
    scegli(combo, indice);
    QCOMPARE(combo->currentIndex(), indice);
    QCOMPARE(m_v->xRotation(), x);
    QCOMPARE(m_v->yRotation(), y);
    QCOMPARE(m_v->zRotation(), z);
    QVERIFY(m_v->getBoundingVis());
    QVERIFY(m_v->getAxesVis());
    QCOMPARE(m_v->getSizePoints(), 1);
    QCOMPARE(m_v->getScale(), 1.f);
    QCOMPARE(m_v->traslazione(), QVector3D());
    // The camera is the same for all six views, which differ in the rotations alone.
    QCOMPARE(m_v->camera.posizione, QVector3D(0, 0, 30));
    QCOMPARE(stato(*m_w), QStringLiteral("Camera:(0,30,0) Punto Osservato:(0,0,0)"));
    QVERIFY(m_v->hasFocus());
}

// Written out instead of QTEST_MAIN, because the environment has to be set before the application
// and the first window exist.
int main(int argc, char** argv)
{
    // The data folder is fixed when the window is built: a private one.
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dati.path()));
    QApplication app(argc, argv);
    // Qt puts this name at the end of the data path, and dataFolderMade expects it there.
    QApplication::setApplicationName(QStringLiteral("Calvestra_Clouds"));
    // Destroyed before the application, and the temporary data home last of all, in reverse order
    // of declaration. The result of qExec, 0 when no test failed, becomes the exit code.
    TestGlFinestra test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gl_finestra.moc"
