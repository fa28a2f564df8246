// The walk-through of the 3D view in the real window: an orbit of the
// observed point or a walk along the selected polygon, filmed into frames
// that ffmpeg really encodes; ffprobe reads back the video's frames, rate
// and size. A stand-in ffmpeg that fails is told and opens nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogseguipercorso.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// What ffprobe reads of a video's first stream.
struct Video
{
    // -1 stands for a value that was not read. No check expects it, so a missing or unreadable
    // video fails the comparisons.
    int frames = -1;
    QString rate;
    int width = -1;
    int height = -1;
};

Video sonda(const QString& path)
{
    QProcess probe;
    // With -count_frames ffprobe decodes the stream and counts what it really read, instead of
    // trusting a number in the file's header.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=nb_read_frames,r_frame_rate,width,height"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1"), path});
    Video video;
    // Waits without a time limit; when ffprobe cannot be started the wait returns false and the
    // values stay at -1.
    if (!probe.waitForFinished(-1))
        return video;
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Each line is key=value, such as "r_frame_rate=30/1". The rate is kept as text, so the
        // fraction is compared exactly and never rounded.
        const QString key = line.section('=', 0, 0), value = line.section('=', 1);
        if (key == QLatin1String("nb_read_frames"))
            video.frames = value.toInt();
        else if (key == QLatin1String("r_frame_rate"))
            video.rate = value;
        else if (key == QLatin1String("width"))
            video.width = value.toInt();
        else if (key == QLatin1String("height"))
            video.height = value.toInt();
    }
    return video;
}

} // namespace

// The files the program hands to the desktop to open.
class Aperture : public QObject
{
    Q_OBJECT

public:
    // While this object lives, file addresses go to apri instead of a desktop program. Qt calls
    // the handler by its name, so apri has to stay a slot under that name.
    Aperture() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    // The handler is taken away with the object, so that Qt does not call one that is gone.
    ~Aperture() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> aperti;

public slots:
    void apri(const QUrl& url) { aperti.append(url); }
};


// The cases share one window, while init and cleanup give each a floor of its own and put the
// camera back. Some drive the whole action from the menu; the last ones call
// utility::createVideoFromImages directly with a few small frames.
class TestFilmato : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wrongSelectionIsTold();
    void orbitFilmed();
    void walkAlongAPolygonFilmed();
    void portraitFrames();
    void filmOffWritesNothing();
    void cancelledSaveKeepsAutosave_data();
    void cancelledSaveKeepsAutosave();
    void failingEncoderIsToldAndOpensNothing();
    void missingEncoderIsTold();
    void percentInTheFramesFolder();
    void cancelledEncodeOpensNothing();

private:
    // The walk dialog answered: film on or off, format, portrait, rate.
    void rispondiPercorso(ModalWatch*& watch, bool film, int formato, bool verticale, int frameIndex,
                          const QString& velocita = QString());

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Each film has its own file name in this folder, so a check cannot pass on a video left by
    // another case.
    QTemporaryDir m_out;
    // The camera as it stood before the case, in scene coordinates: p1 the eye, p2 the point it
    // looks at.
    QLineF m_camera;
};

void TestFilmato::initTestCase()
{
    RICHIEDE_GL();
    // A missing ffmpeg makes the run fail here, before the window is made.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg is in scripts/deps");
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
}

void TestFilmato::cleanupTestCase()
{
    // Deleting a null pointer does nothing, so this also holds when initTestCase stopped before
    // making the window.
    delete m_w;
}

void TestFilmato::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->scene()->clearSelection();
    m_camera = QLineF(m_w->mycamera->getP1Scene(), m_w->mycamera->getP2Scene());
}

void TestFilmato::cleanup()
{
    m_w->scene()->clearSelection();
    // The camera goes back without adding an undo step, and the stack is emptied before the floor
    // is removed, so no command outlives the floor it was made on.
    m_w->mycamera->setP1P2SceneNoUndo(m_camera.p1(), m_camera.p2());
    m_w->undoStack->clear();
    removePointerTestFloor(m_w, m_floor);
}

void TestFilmato::rispondiPercorso(ModalWatch*& watch, bool film, int formato, bool verticale, int frameIndex,
                                   const QString& velocita)
{
    // The watch is made on the heap because it must outlive this function; the caller owns it. The
    // answer runs later, when the dialog opens, so everything it uses is captured by value.
    watch = new ModalWatch(DialogSeguiPercorso::staticMetaObject, [=](QDialog* d) {
        d->findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->setChecked(film);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_formato"))->setCurrentIndex(formato);
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_verticale"))->setChecked(verticale);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_frame"))->setCurrentIndex(frameIndex);
        // An empty velocita leaves the speed the dialog proposes.
        if (!velocita.isEmpty())
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_velocita"))->setText(velocita);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

void TestFilmato::wrongSelectionIsTold()
{
    const auto poligono = [&](double y) {
        auto* polygon = new CTipoSolSpezRec(
            QPolygonF(QVector<QPointF>{QPointF(0, y), QPointF(100, y), QPointF(0, y + 100)}), m_floor);
        polygon->setMyDocument(m_w);
        polygon->setSelectableMovable();
        return polygon;
    };
    CTipoSolSpezRec* a = poligono(0);
    CTipoSolSpezRec* b = poligono(300);
    auto* light = new CTipoLuceRec(kPointLight, m_floor);
    light->setMyDocument(m_w);
    // Two polygons are too many and a light is not a polygon; both selections must be refused in
    // the same way.
    const QList<QList<QGraphicsItem*>> cases{{a, b}, {light}};
    for (const QList<QGraphicsItem*>& chosen : cases) {
        m_w->scene()->clearSelection();
        for (QGraphicsItem* item : chosen)
            item->setSelected(true);
        // Makes sure the selection really reached the window, since an empty one is allowed and
        // would not bring the message.
        QCOMPARE(m_w->m_list_currentSelection.size(), chosen.size());
        // A new record for each selection, so each must bring exactly one message, and no dialog.
        MessageRecord messages;
        m_w->ui->actionSegui_percorso->trigger();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Devi selezionare un poligono oppure niente")});
        QCOMPARE(messages.dialogs(), 0);
    }
    // Deselected before it is deleted, so the window's selection no longer holds the light.
    m_w->scene()->clearSelection();
    delete light;
}

void TestFilmato::orbitFilmed()
{
    const QString file = m_out.filePath(QStringLiteral("orbit.mp4"));
    ModalWatch* walk = nullptr;
    // Film on, format 0, landscape and rate entry 2, which the checks below expect to come out as
    // 954 x 480 at 30 frames a second.
    rispondiPercorso(walk, true, 0, false, 2);
    // The owner frees the watch also when a failed check returns early.
    const std::unique_ptr<ModalWatch> own(walk);
    FileDialogAnswer save(file);
    Aperture opened;
    // The centre and radius come from the line saved in init, because the action moves the camera.
    const QPointF t = m_camera.p2();
    const double r = m_camera.length();
    m_w->ui->actionSegui_percorso->trigger();
    QCOMPARE(walk->shown(), 1);
    QVERIFY(save.seen());
    QCOMPARE(save.title, QStringLiteral("Salva il video"));
    QVERIFY(save.proposed.endsWith(QStringLiteral("output.mp4")));
    // One request to open, and for the very file chosen in the save dialog.
    QCOMPARE(opened.aperti, QList<QUrl>{QUrl::fromLocalFile(file)});
    const Video video = sonda(file);
    QCOMPARE(video.frames, 60);
    QCOMPARE(video.rate, QStringLiteral("30/1"));
    QCOMPARE(QSize(video.width, video.height), QSize(954, 480));
    // The last of the 60 steps of 6 degrees, at the same distance.
    const QPointF e = m_w->mycamera->getP1Scene();
    // Steps count from 0, so the last is 59: 6 * 59 + 90 = 444 degrees, the same as 84. The eye
    // ends at about (0.10 r, 0.99 r) from the observed point, wherever on the circle it stood
    // before.
    const double a = (6.0 * 59 + 90) * M_PI / 180;
    QVERIFY(std::fabs(e.x() - (t.x() + r * std::cos(a))) < 1e-6);
    QVERIFY(std::fabs(e.y() - (t.y() + r * std::sin(a))) < 1e-6);
    QVERIFY(std::fabs(QLineF(e, t).length() - r) < 1e-6);
    QCOMPARE(m_w->mycamera->getP2Scene(), t);
}

void TestFilmato::walkAlongAPolygonFilmed()
{
    auto* path = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}), m_floor);
    path->setMyDocument(m_w);
    // Left open, the path is 100 long; closed, the way back to the first point would count as
    // well.
    path->setChiuso(false);
    path->setSelectableMovable();
    // The perimeter is worked out before the length is read, as the walk's number of steps depends
    // on it.
    path->areaPerimetro();
    QCOMPARE(path->lunghezza(), 100.0);
    path->setSelected(true);
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);

    const QString file = m_out.filePath(QStringLiteral("walk.mp4"));
    ModalWatch* walk = nullptr;
    // Speed 100 at rate entry 0, ten frames a second: 100 cm take one second at 10 cm a step,
    // which with both ends makes 11 frames.
    rispondiPercorso(walk, true, 0, false, 0, QStringLiteral("100"));
    const std::unique_ptr<ModalWatch> own(walk);
    FileDialogAnswer save(file);
    Aperture opened;
    m_w->ui->actionSegui_percorso->trigger();
    QCOMPARE(walk->shown(), 1);
    QVERIFY(save.seen());
    const Video video = sonda(file);
    // Steps at 0, 10, ... 100 cm, played at the rate they were taken.
    QCOMPARE(video.frames, 11);
    QCOMPARE(video.rate, QStringLiteral("10/1"));
    // At the end itself eye and point ahead meet: the camera stays where
    // the last step before it put it, looking along the path.
    const QPointF e = m_w->mycamera->getP1Scene();
    const QPointF ahead = m_w->mycamera->getP2Scene();
    // The polygon's points are in its own coordinates and the camera's in the scene's, so the step
    // at 90 cm is mapped before comparing.
    const QPointF last = path->mapToScene(QPointF(90, 0));
    QVERIFY2(QLineF(e, last).length() < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(e.x()).arg(e.y())));
    QVERIFY(std::fabs(QLineF(e, ahead).length() - 0.1) < 1e-6);
    // The distance alone would also fit a camera looking backwards; the greater x shows that it
    // looks forwards.
    QVERIFY(ahead.x() > e.x());
}

void TestFilmato::portraitFrames()
{
    const QString file = m_out.filePath(QStringLiteral("portrait.mp4"));
    ModalWatch* walk = nullptr;
    // Format 1 turned upright at rate entry 5. An orbit has 60 frames at any rate, so here it
    // lasts one second, against two at 30 a second.
    rispondiPercorso(walk, true, 1, true, 5);
    const std::unique_ptr<ModalWatch> own(walk);
    FileDialogAnswer save(file);
    Aperture opened;
    m_w->ui->actionSegui_percorso->trigger();
    QVERIFY(save.seen());
    const Video video = sonda(file);
    QCOMPARE(QSize(video.width, video.height), QSize(720, 1280));
    QCOMPARE(video.frames, 60);
    QCOMPARE(video.rate, QStringLiteral("60/1"));
}

void TestFilmato::filmOffWritesNothing()
{
    ModalWatch* walk = nullptr;
    rispondiPercorso(walk, false, 0, false, 2);
    const std::unique_ptr<ModalWatch> own(walk);
    // This watch must stay unused. If a save dialog did open it would be dismissed, so the test
    // would not hang, and counted, so the check below would fail.
    ModalWatch files(QFileDialog::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    Aperture opened;
    const QPointF t = m_camera.p2();
    m_w->ui->actionSegui_percorso->trigger();
    QCOMPARE(walk->shown(), 1);
    QCOMPARE(files.shown(), 0);
    QVERIFY(opened.aperti.isEmpty());
    // The orbit ran all the same.
    QVERIFY(std::fabs(QLineF(m_w->mycamera->getP1Scene(), t).length() - m_camera.length()) < 1e-6);
}

void TestFilmato::cancelledSaveKeepsAutosave_data()
{
    // Both starting values are tried: a program that simply switched autosave on afterwards would
    // pass the first row and fail the second.
    QTest::addColumn<bool>("autosave");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestFilmato::cancelledSaveKeepsAutosave()
{
    QFETCH(bool, autosave);
    m_w->m_salvataggioAutomatico = autosave;
    // Starts from the row's value, so in the "on" row it can only be false if the dialog was
    // reached and autosave was off at that moment.
    bool during = autosave;
    ModalWatch* walk = nullptr;
    rispondiPercorso(walk, true, 0, false, 2);
    const std::unique_ptr<ModalWatch> own(walk);
    ModalWatch files(QFileDialog::staticMetaObject, [&](QDialog* d) {
        // Read while the save dialog is open, the only time the suspension can be seen; by the end
        // of the action the value is back.
        during = m_w->m_salvataggioAutomatico;
        d->reject();
    });
    Aperture opened;
    m_w->ui->actionSegui_percorso->trigger();
    QCOMPARE(files.shown(), 1);
    QVERIFY(!during);
    QCOMPARE(m_w->m_salvataggioAutomatico, autosave);
    QVERIFY(opened.aperti.isEmpty());
    // The window is shared, so autosave is left on for the cases that follow, whichever row ran.
    m_w->m_salvataggioAutomatico = true;
}

void TestFilmato::failingEncoderIsToldAndOpensNothing()
{
    QTemporaryDir bin;
    QFile fake(bin.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // The script fails as an encoder would: a reason on the error stream and exit code 1, without
    // writing a video.
    fake.write("#!/bin/sh\necho 'Unknown encoder libx264' >&2\nexit 1\n");
    fake.close();
    // Without the execute permission the search along PATH would pass over the file and find the
    // real ffmpeg.
    QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray pathBefore = qgetenv("PATH");
    // Put in front, the folder hides the real ffmpeg, and the rest of the path still serves other
    // programs.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + pathBefore);
    // The guard puts PATH back also when a check fails and returns early; the later cases and
    // ffprobe depend on it.
    const auto restore = qScopeGuard([&] { qputenv("PATH", pathBefore); });
    QCOMPARE(utility::percorsoFFmpeg(), fake.fileName());

    QStringList said;
    const MessageHook::Show before =
        MessageHook::setShow([&](const MessageHook::Message& message) { said << message.text; });
    // Declared after the list of texts, so it runs first at the end: the hook is gone before the
    // list it writes to.
    const auto unhook = qScopeGuard([&] { MessageHook::setShow(before); });
    const QString file = m_out.filePath(QStringLiteral("failed.mp4"));
    ModalWatch* walk = nullptr;
    rispondiPercorso(walk, true, 0, false, 2);
    const std::unique_ptr<ModalWatch> own(walk);
    FileDialogAnswer save(file);
    Aperture opened;
    m_w->ui->actionSegui_percorso->trigger();
    QVERIFY(save.seen());
    // The error text arrives without the line break that echo adds.
    QCOMPARE(said, QStringList{QStringLiteral("ffmpeg error:Unknown encoder libx264")});
    QVERIFY(opened.aperti.isEmpty());
    QVERIFY(!QFileInfo::exists(file));
}

namespace {

// A stand-in ffmpeg, first on the search path while it lives.
class FintoFFmpeg
{
public:
    // If the script cannot be written the constructor returns with PATH untouched, and the
    // destructor then only sets the value it already has.
    explicit FintoFFmpeg(const QByteArray& script)
        : m_path(qgetenv("PATH"))
    {
        QFile fake(m_bin.filePath(QStringLiteral("ffmpeg")));
        if (!fake.open(QIODevice::WriteOnly))
            return;
        fake.write(script);
        fake.close();
        fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The old path stays behind the new folder, so the script can still find commands such as
        // sleep.
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path);
    }
    ~FintoFFmpeg() { qputenv("PATH", m_path); }

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// The messages told while it lives; the dialogs the test answers may open.
class Avvisi
{
public:
    // The hook writes into testi through this. testi is declared before m_before, so it already
    // exists when the hook is set, and the destructor puts the old hook back before testi goes.
    Avvisi()
        : m_before(MessageHook::setShow([this](const MessageHook::Message& m) { testi << m.text; }))
    {
    }
    ~Avvisi() { MessageHook::setShow(m_before); }
    QStringList testi;

private:
    MessageHook::Show m_before;
};

// Frames 0 to n - 1 of a size the encoder takes, in folder.
bool scriviFrame(const QString& folder, int n)
{
    for (int i = 0; i < n; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        // Steps of 40 in hue make the frames differ. A hue ends at 359, so n may be at most 9 (8 *
        // 40 = 320); the cases here ask for 2 or 3.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        if (!image.save(folder + QStringLiteral("/frame_%1.png").arg(i)))
            return false;
    }
    return true;
}

} // namespace

void TestFilmato::missingEncoderIsTold()
{
    QTemporaryDir empty;
    const QByteArray pathBefore = qgetenv("PATH");
    // The path is replaced, not extended, so that an installed ffmpeg cannot be found either.
    qputenv("PATH", empty.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("PATH", pathBefore); });
    QTemporaryDir frames;
    QVERIFY(scriviFrame(frames.path(), 2));
    const QString file = m_out.filePath(QStringLiteral("none.mp4"));
    FileDialogAnswer save(file);
    Aperture opened;
    Avvisi messages;
    QVERIFY(!utility::createVideoFromImages(frames.path(), file, m_w, 24));
    // The file name is asked for even though no encoder exists; the message about it comes as
    // well, and the call returns false.
    QVERIFY(save.seen());
    QCOMPARE(messages.testi, QStringList{QStringLiteral("ffmpeg non trovato")});
    QVERIFY(opened.aperti.isEmpty());
}

// A '%' of the frames' folder is the folder's, not a number of the pattern.
void TestFilmato::percentInTheFramesFolder()
{
    // Only the closing XXXXXX is replaced with random letters; %d and %s stay in the folder's
    // name, where a pattern built from the whole path would take them for fields.
    QTemporaryDir frames(QDir::tempPath() + QStringLiteral("/sole%d%sXXXXXX"));
    QVERIFY(frames.isValid());
    QVERIFY(frames.path().contains(QLatin1Char('%')));
    QVERIFY(scriviFrame(frames.path(), 3));
    const QString file = m_out.filePath(QStringLiteral("percent.mp4"));
    FileDialogAnswer save(file);
    Aperture opened;
    QVERIFY(utility::createVideoFromImages(frames.path(), file, m_w, 5));
    const Video video = sonda(file);
    // All three frames are in the video, so the numbers were filled in at the file name and the
    // folder was found.
    QCOMPARE(video.frames, 3);
    QCOMPARE(video.rate, QStringLiteral("5/1"));
    QCOMPARE(opened.aperti, QList<QUrl>{QUrl::fromLocalFile(file)});
}

// An encode that does not end waits in its box; "Annulla" stops it.
void TestFilmato::cancelledEncodeOpensNothing()
{
    // With exec the sleep takes the shell's place, so stopping the process stops the sleep itself
    // and leaves no child running. Ten minutes is far longer than the case needs: the end must
    // come from the button.
    const FintoFFmpeg fake("#!/bin/sh\nexec sleep 600\n");
    QTemporaryDir frames;
    QVERIFY(scriviFrame(frames.path(), 2));
    const QString file = m_out.filePath(QStringLiteral("cancelled.mp4"));
    FileDialogAnswer save(file);
    Aperture opened;
    QString label;
    // The watch is set before the call, because the progress box opens and is answered while the
    // encoding still holds the program.
    ModalWatch progress(QProgressDialog::staticMetaObject, [&](QDialog* d) {
        auto* box = static_cast<QProgressDialog*>(d);
        // The text is copied while the box is open and compared after the call, when the box may
        // be gone.
        label = box->labelText();
        QPushButton* cancel = box->findChild<QPushButton*>();
        // Inside the answer a failed check leaves only this function, not the test case, though
        // the failure is still recorded.
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Annulla"));
        cancel->click();
    });
    Avvisi messages;
    QVERIFY(!utility::createVideoFromImages(frames.path(), file, m_w, 24));
    QCOMPARE(progress.shown(), 1);
    QCOMPARE(label, QStringLiteral("Creo Filmato"));
    // Stopping is the user's own choice: the call returns false, but no error is told.
    QVERIFY(messages.testi.isEmpty());
    QVERIFY(opened.aperti.isEmpty());
}

VELTOCAD_TEST_MAIN(TestFilmato)
#include "tst_gl_filmato.moc"
