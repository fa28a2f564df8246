// The preferences dialog driven by mouse and keys: the undo levels and their
// question, the automatic work area, the checks of OK, the autosave minutes,
// the backup folder, and the reset of the settings files.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

#include "Dialog/dialogpreference.h"
#include "Dialog/dialogresetpreferences.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/mymarkergraphicitem.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "typedfield.h"

namespace {

// Shown and active, so that Tab moves the focus and finishes the field.
bool showActive(QDialog& d)
{
    d.show();
    d.activateWindow();
    if (!QTest::qWaitForWindowActive(&d))
        return false;
    QApplication::setActiveWindow(&d);
    return QApplication::activeWindow() == &d;
}

void clickButton(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

// Moves the list by keys to the item with text.
void chooseByKeys(QComboBox* box, const QString& text)
{
    const int row = box->findText(text);
    QVERIFY(row >= 0);
    box->setFocus();
    // One key to the end: each item passed on the way would be a choice.
    if (row == box->count() - 1) {
        QTest::keyClick(box, Qt::Key_End);
        return;
    }
    // Counted before: a refused choice puts the list back.
    const int steps = row - box->currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// Lengths and coordinates as centimetres with one decimal.
void plain(MainWindow& w)
{
    usePlainLengths(&w);
    w.FormatCoordinate()->setUnitaDiMisura(MyFormatter::kcentimetri);
    usePlainFigures(w.FormatCoordinate());
}

void fillUndo(MainWindow& w, int count)
{
    for (int i = 0; i < count; ++i)
        w.undoStack->push(new QUndoCommand(QStringLiteral("passo %1").arg(i)));
}

const QStringList kAmbiente = {DEFAULT_SAVE,  SPESSORI_SAVE,  ANGLE_SAVE,  COLOR_SAVE,  UNIT_SAVE,
                               SUNLIGHT_SAVE, VECTORIAL_SAVE, CAMERA_SAVE, STRATI_SAVE, STRATIGRAFIE_SAVE,
                               RECENT_SAVE,   LAST_PATH,      OSPRAY_PATH};
const QStringList kAmbienteLingua = {COLOR_SAVE, STRATI_SAVE, STRATIGRAFIE_SAVE};
const QStringList kModuli = {SUPERROT_SAVE,  SUPERPIPE_SAVE,   ESTRUSION_SAVE,    SUPER2D3D_SAVE,
                             SUPERRAIL_SAVE, SPIRALSTAIR_SAVE, FLOORANDROOF_SAVE, ROOFTALES_SAVE};

// Every settings file of the reset, in the data folder and in its language
// folder, and a texture; the paths relative to the data folder.
QStringList makeSettingsFiles(const QString& folder)
{
    QStringList all;
    for (const QString& name : kAmbiente + kModuli + QStringList{MATERIALS_SAVE, FILLS_SAVE})
        all << name;
    for (const QString& name : kAmbienteLingua + QStringList{MATERIALS_SAVE, FILLS_SAVE})
        all << QStringLiteral("italian/") + name;
    all << QStringLiteral("textures/legno/rovere.png");
    for (const QString& path : all) {
        const QString full = folder + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        file.open(QIODevice::WriteOnly);
        file.write("x");
    }
    return all;
}

QStringList existing(const QString& folder, const QStringList& paths)
{
    QStringList found;
    for (const QString& path : paths) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + path))
            found << path;
    }
    return found;
}

} // namespace

class TestDialogPreference : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QDir(TestEnvironment::appDataDir()).removeRecursively();
        QDir().mkpath(TestEnvironment::appDataDir());
    }

    void undoLevels_data();
    void undoLevels();
    void automaticWorkArea_data();
    void automaticWorkArea();
    void okChecksEveryField();
    void appliedOnOk();
    void minutesZeroStopsTheTimer();
    void integerFieldsOnlyOnOk();
    void cancelledFolderChooserKeepsTheFolder();
    void reset_data();
    void reset();
    void resetCancelledDeletesNothing();
    void resetNeedsAnAbsoluteFolder_data();
    void resetNeedsAnAbsoluteFolder();
};

void TestDialogPreference::undoLevels_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("steps");

    const int none = QMessageBox::NoButton;
    const int yes = QMessageBox::Ok;
    const int no = QMessageBox::Cancel;
    // stored, shown at opening, chosen, answer to the question, OK or Cancel,
    // then the stored count, the stack's limit and its steps.
    QTest::newRow("0 opens on Illimitato") << 0 << "Illimitato"
                                           << "" << none << true << 0 << 0 << 3;
    QTest::newRow("7 shown and kept") << 7 << "7"
                                      << "" << none << true << 7 << 7 << 3;
    QTest::newRow("20 shown") << 20 << "20"
                              << "" << none << true << 20 << 20 << 3;
    QTest::newRow("change, OK, OK") << 20 << "20"
                                    << "50" << yes << true << 50 << 50 << 0;
    QTest::newRow("change to Illimitato") << 20 << "20"
                                          << "Illimitato" << yes << true << 0 << 0 << 0;
    QTest::newRow("change, OK, Cancel") << 20 << "20"
                                        << "50" << yes << false << 20 << 20 << 3;
    QTest::newRow("change refused") << 20 << "20"
                                    << "50" << no << true << 20 << 20 << 3;
    QTest::newRow("from 7 to 10") << 7 << "7"
                                  << "10" << yes << true << 10 << 10 << 0;
}

void TestDialogPreference::undoLevels()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choose);
    QFETCH(int, answer);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(int, limit);
    QFETCH(int, steps);

    MainWindow w;
    w.gPOE.numeroLivelliAnnullaRipeti = stored;
    w.setLimiteAnnulla(stored);
    fillUndo(w, 3);
    auto question =
        std::make_unique<ModalAnswer>(QMessageBox::StandardButton(answer ? answer : QMessageBox::Ok));
    DialogPreference d(&w);
    d.show();
    auto* levels = child<QComboBox>(d, "comboBox_numeroivelli");
    QCOMPARE(levels->currentText(), shown);
    QVERIFY(!question->seen());
    if (!choose.isEmpty()) {
        chooseByKeys(levels, choose);
        QVERIFY(question->seen());
        QCOMPARE(question->informativeText(),
                 QStringLiteral("Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le operazioni "
                                "attualmente annullabili. Vuoi continuare?"));
        QCOMPARE(question->buttons(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question->defaultButton(), QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            QCOMPARE(levels->currentText(), shown);
        // Nothing changes before OK.
        QCOMPARE(w.undoStack->count(), 3);
        QCOMPARE(w.undoStack->undoLimit(), stored);
    }
    clickButton(d, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QVERIFY(!d.isVisible());
    QCOMPARE(w.gPOE.numeroLivelliAnnullaRipeti, count);
    QCOMPARE(w.undoStack->undoLimit(), limit);
    QCOMPARE(w.undoStack->count(), steps);
    if (choose.isEmpty())
        QVERIFY(!question->seen());
}

void TestDialogPreference::automaticWorkArea_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("covering 100, 50, 400 x 200") << true << QStringList{"600.0", "300.0", "300.0", "-150.0"};
    QTest::newRow("nothing visible") << false << QStringList{"10000.0", "10000.0", "0.0", "0.0"};
}

void TestDialogPreference::automaticWorkArea()
{
    QFETCH(bool, visible);
    QFETCH(QStringList, fields);
    MainWindow w;
    plain(w);
    w.gPOG.areaLavoro = QRectF(-5000, -5000, 10000, 10000);
    auto* box = new QGraphicsRectItem(QRectF(100, 50, 400, 200), w.currentLayer());
    box->setPen(Qt::NoPen);
    box->setVisible(visible);

    DialogPreference d(&w);
    d.show();
    QTest::mouseClick(child<QPushButton>(d, "pushButton_calculate_workArea"), Qt::LeftButton);
    QCOMPARE((QStringList{child<QLineEdit>(d, "lineEdit_larghezzaarea")->text(),
                          child<QLineEdit>(d, "lineEdit_altezzaarea")->text(),
                          child<QLineEdit>(d, "lineEdit_centrodisegnox")->text(),
                          child<QLineEdit>(d, "lineEdit_centrodisegnoy")->text()}),
             fields);
    MessageRecord record;
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(w.gPOG.areaLavoro, visible ? QRectF(0, 0, 600, 300) : QRectF(-5000, -5000, 10000, 10000));
    QCOMPARE(w.scene()->sceneRect(), w.gPOG.areaLavoro);
}

void TestDialogPreference::okChecksEveryField()
{
    MainWindow w;
    plain(w);
    const tipoPOG before = w.gPOG;
    const bool antialiasing = w.gPOE.antialiasing;
    DialogPreference d(&w);
    QVERIFY(showActive(d));
    typeInto(child<QLineEdit>(d, "lineEdit_passogrigliax"), QStringLiteral("abc"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_passogrigliay"), QStringLiteral("25"), Qt::Key_Tab);
    QTest::mouseClick(child<QCheckBox>(d, "checkBox_antialiasing"), Qt::LeftButton, {}, QPoint(5, 5));

    MessageRecord record;
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), QStringList{QStringLiteral("errore espressione algebrica")});
    QVERIFY(d.isVisible());
    // The later valid field does not make the refused one good, and nothing
    // was applied.
    QCOMPARE(w.gPOG.grigliaPassoX, before.grigliaPassoX);
    QCOMPARE(w.gPOG.grigliaPassoY, before.grigliaPassoY);
    QCOMPARE(w.gPOE.antialiasing, antialiasing);

    typeInto(child<QLineEdit>(d, "lineEdit_passogrigliax"), QStringLiteral("5"), Qt::Key_Tab);
    clickButton(d, QDialogButtonBox::Ok);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(w.gPOG.grigliaPassoX, 5.0);
    QCOMPARE(w.gPOG.grigliaPassoY, 25.0);
    QCOMPARE(w.gPOE.antialiasing, !antialiasing);
    QCOMPARE(w.view()->renderHints().testFlag(QPainter::Antialiasing), !antialiasing);
}

void TestDialogPreference::appliedOnOk()
{
    MainWindow w;
    plain(w);
    DialogPreference d(&w);
    QVERIFY(showActive(d));
    typeInto(child<QLineEdit>(d, "lineEdit_passotraslazione"), QStringLiteral("2.5"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_larghezzaarea"), QStringLiteral("2000"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_altezzaarea"), QStringLiteral("1000"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_centrodisegnox"), QStringLiteral("100"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_centrodisegnoy"), QStringLiteral("50"), Qt::Key_Tab);
    child<QCheckBox>(d, "checkBox_vediposizionecorrente")->setChecked(false);
    child<QCheckBox>(d, "checkBox_insert_2_click")->setChecked(true);
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(w.gPOF.passoFreccia, 2.5);
    // The centre's y is shown upwards, the scene's downwards.
    QCOMPARE(w.gPOG.areaLavoro, QRectF(-900, -550, 2000, 1000));
    QCOMPARE(w.view()->sceneRect(), QRectF(-1100, -650, 2400, 1200));
    QVERIFY(!w.gPOF.posizioneAttualeVisibile);
    QVERIFY(!w.puntoOrigine()->isVisible());
    QVERIFY(w.m_insert2Click);
}

void TestDialogPreference::minutesZeroStopsTheTimer()
{
    MainWindow w;
    w.m_salvataggioAutomatico = true;
    w.setMinuteSave(40);
    w.setTimerSave(40);
    QVERIFY(w.timerSaveActive());
    DialogPreference d(&w);
    QVERIFY(showActive(d));
    typeInto(child<QLineEdit>(d, "lineEdit_tempo"), QStringLiteral("0"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_numerooperazioni"), QStringLiteral("0"), Qt::Key_Tab);
    MessageRecord record;
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(w.minuteSave(), 0);
    QCOMPARE(w.m_maxNumOperazioni, 0);
    QVERIFY(!w.timerSaveActive());
}

void TestDialogPreference::integerFieldsOnlyOnOk()
{
    MainWindow w;
    w.setMinuteSave(40);
    w.m_maxNumOperazioni = 300;
    w.gPOG.nMaxBackup = 10;
    DialogPreference d(&w);
    QVERIFY(showActive(d));
    child<QCheckBox>(d, "checkBox_attivasalvataggioautomatico")->setChecked(true);
    typeInto(child<QLineEdit>(d, "lineEdit_tempo"), QStringLiteral("5"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_numerooperazioni"), QStringLiteral("12"), Qt::Key_Tab);
    typeInto(child<QLineEdit>(d, "lineEdit_maxBackup"), QStringLiteral("3"), Qt::Key_Tab);
    {
        // Out of bounds: told at once, kept out.
        MessageRecord record;
        typeInto(child<QLineEdit>(d, "lineEdit_maxBackup"), QStringLiteral("40000"), Qt::Key_Tab);
        QCOMPARE(record.texts(), QStringList{QStringLiteral("Valore troppo grande")});
    }
    clickButton(d, QDialogButtonBox::Cancel);
    QCOMPARE(w.minuteSave(), 40);
    QCOMPARE(w.m_maxNumOperazioni, 300);
    QCOMPARE(w.gPOG.nMaxBackup, short(10));
}

void TestDialogPreference::cancelledFolderChooserKeepsTheFolder()
{
    MainWindow w;
    const QString folder = TestEnvironment::appDataDir();
    w.gPOG.pathFolderBackup = folder;
    DialogPreference d(&w);
    d.show();
    {
        FileDialogAnswer cancel{QString()};
        QTest::mouseClick(child<QPushButton>(d, "pushButton_sfoglia"), Qt::LeftButton);
        QVERIFY(cancel.seen());
    }
    QCOMPARE(child<QLineEdit>(d, "lineEdit_pathBackup")->text(), folder);
    clickButton(d, QDialogButtonBox::Ok);
    QCOMPARE(w.gPOG.pathFolderBackup, folder);
}

void TestDialogPreference::reset_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("undoCleared");

    QStringList ambiente = kAmbiente;
    for (const QString& name : kAmbienteLingua)
        ambiente << QStringLiteral("italian/") + name;
    QTest::newRow("Ambiente Operativo") << "checkBox_env_operative" << ambiente << false;
    QTest::newRow("Materiali") << "checkBox_mat"
                               << QStringList{MATERIALS_SAVE, QStringLiteral("italian/") + MATERIALS_SAVE,
                                              QStringLiteral("textures/legno/rovere.png")}
                               << false;
    QTest::newRow("Riempimenti") << "checkBox_fill"
                                 << QStringList{FILLS_SAVE, QStringLiteral("italian/") + FILLS_SAVE} << false;
    QTest::newRow("Preferenze Moduli") << "checkBox_module" << kModuli << false;
    QTest::newRow("Reset Annulla-Ripeti") << "checkBox_resetannullaripeti" << QStringList() << true;
}

void TestDialogPreference::reset()
{
    QFETCH(QString, box);
    QFETCH(QStringList, deleted);
    QFETCH(bool, undoCleared);

    // The files after the window: it reads them as it starts.
    MainWindow w;
    const QString folder = TestEnvironment::appDataDir();
    const QStringList all = makeSettingsFiles(folder);
    w.listaFileRecenti = {QStringLiteral("/tmp/a.vlt")};
    w.setDefaultPath(defaultPathListIndex(0), QStringLiteral("/tmp"));
    fillUndo(w, 2);
    const int limit = w.undoStack->undoLimit();

    DialogPreference d(&w);
    d.show();
    ModalWatch resetWatch(DialogResetPreferences::staticMetaObject, [&](QDialog* r) {
        for (QCheckBox* check : r->findChildren<QCheckBox*>())
            check->setChecked(check->objectName() == box);
        QTest::mouseClick(r->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ModalAnswer question(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>(d, "pushButton"), Qt::LeftButton);
    QCOMPARE(resetWatch.shown(), 1);
    QCOMPARE(question.seen(), undoCleared);
    if (undoCleared)
        QCOMPARE(question.informativeText(),
                 QStringLiteral("Vuoi annullare tutti i livelli di Annulla-Ripeti?"));

    QStringList kept = all;
    for (const QString& path : deleted)
        kept.removeAll(path);
    QCOMPARE(existing(folder, all), kept);
    QCOMPARE(w.undoStack->count(), undoCleared ? 0 : 2);
    QCOMPARE(w.undoStack->undoLimit(), limit);
    const bool ambiente = box == QLatin1String("checkBox_env_operative");
    QCOMPARE(w.listaFileRecenti.isEmpty(), ambiente);
    QCOMPARE(w.defaultPath(defaultPathListIndex(0)).isEmpty(), ambiente);
    // The preferences stay open.
    QVERIFY(d.isVisible());
}

void TestDialogPreference::resetCancelledDeletesNothing()
{
    MainWindow w;
    const QString folder = TestEnvironment::appDataDir();
    const QStringList all = makeSettingsFiles(folder);
    DialogPreference d(&w);
    d.show();
    ModalWatch resetWatch(DialogResetPreferences::staticMetaObject, [&](QDialog* r) {
        for (QCheckBox* check : r->findChildren<QCheckBox*>())
            check->setChecked(true);
        QTest::mouseClick(r->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(d, "pushButton"), Qt::LeftButton);
    QCOMPARE(resetWatch.shown(), 1);
    QCOMPARE(existing(folder, all), all);
}

void TestDialogPreference::resetNeedsAnAbsoluteFolder_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << QStringLiteral("dati");
}

void TestDialogPreference::resetNeedsAnAbsoluteFolder()
{
    QFETCH(QString, location);
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const QStringList all = makeSettingsFiles(work.path() + QStringLiteral("/dati"));
    makeSettingsFiles(work.path());
    DialogResetPreferences::cancellaImpostazioni(location, QStringLiteral("italian/"), true, true, true,
                                                 true);
    const QStringList inWork = existing(work.path(), all);
    const QStringList inDati = existing(work.path() + QStringLiteral("/dati"), all);
    QDir::setCurrent(previous);
    QCOMPARE(inWork, all);
    QCOMPARE(inDati, all);
}

VELTOCAD_TEST_MAIN(TestDialogPreference)
#include "tst_dialogpreference.moc"
