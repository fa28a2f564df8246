// The roof tiles generator in the real window: opened from its menu, typed
// into, accepted with the mouse; the covering it builds, its one undo step,
// its settings file and the values it refuses.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/costruttoretegole.h"
#include "Dialog/dialogrooftiles.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "io/cserialize.h"
#include "documentload.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"

namespace {

// Ctrl+A selects what the dialog put in the field, so the first key typed replaces it. Key clicks
// emit textEdited, which setText() would not.
void type(QDialog* dialog, const char* name, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// On its box, where the user clicks.
void clickBox(QDialog* dialog, const char* name)
{
    auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
    QVERIFY(box);
    // A mouse click with no position lands on the centre of the widget, which in a wide check box
    // can lie past the end of its text. Half the height from the left edge falls on the indicator:
    // a box 20 high is clicked at (10, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// The click is delivered before this returns, so any refusal has already been shown by then. That
// is why refusedField() and tooLarge() can read isVisible() on the next line.
void clickOk(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The file an accepted dialog writes. When it exists it wins over the one in the program folder,
// as programFolder() checks, so a test that wants defaults needs it gone.
QString userFile()
{
    return CartelleImpostazioni::fileUtente(ROOFTALES_SAVE);
}

// Builds a settings file in memory from the parameters' own serialize(), then bends it: another
// mark, a missing last byte, or a cut. The tests so follow the real layout without spelling it out
// field by field.
QByteArray record(qint32 mark, const ParametriTegole& p, int cut = -1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    ParametriTegole copy = p;
    copy.serialize(out);
    // The mark written is the one asked.
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    // ReadWrite keeps the bytes already there and starts at position 0, so the four bytes of the
    // qint32 replace the mark serialize() wrote and nothing after them moves.
    patch.setVersion(_DataStream_);
    patch << mark;
    // A record with this older mark ends before the grouping switch, which is the last byte: 69
    // bytes become 68.
    if (mark == ParametriTegole::kMarcaSenzaRaggruppa)
        bytes.chop(1);
    // The cut is the number of bytes kept, counted after the step above: 4 leaves the mark alone,
    // 68 drops only the grouping, and the default of -1 keeps everything.
    if (cut >= 0)
        bytes.truncate(cut);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, so a comparison with a record fails in the
// test instead of needing its own check.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One window serves all the tests, while the floor, the undo stack, the user's settings file and
// the recorded messages are made fresh by init(). A test that leaves something elsewhere, such as
// in the program folder, has to remove it itself.
class TestDialogRoofTiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void defaults();
    void variants_data();
    void variants();
    void grouped();
    void facesArePlanar();
    void settingsRecord();
    void settingsRead_data();
    void settingsRead();
    void programFolder();
    void refusedField_data();
    void refusedField();
    void tooLarge_data();
    void tooLarge();
    void cancelLeavesFile();
    void failedWrite();

private:
    // The live generated elements of the test floor.
    QList<QGraphicsItem*> built() const;
    // Runs the dialog from its menu; answer types and accepts.
    void run(const std::function<void(QDialog*)>& answer);

    MainWindow* m_w = nullptr;
    // Made by init() and taken away by cleanup(), so it is a different floor in each test; built()
    // looks only at its children.
    CTipoLucRec* m_floor = nullptr;
    QStringList m_messages;
    // The handler that was in place before this class set its own; cleanupTestCase() gives it
    // back.
    MessageHook::Show m_show;
};

void TestDialogRoofTiles::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // Set after the window is made, because a new MainWindow installs its own handler and would
    // replace this one.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogRoofTiles::cleanupTestCase()
{
    // The recording handler captures this object, so it is taken out before the window goes and
    // the test object ends.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestDialogRoofTiles::init()
{
    // Without the file the dialog opens with its defaults, such as eaves of 400, on which the
    // counts in these tests rest.
    QFile::remove(userFile());
    m_floor = addPointerTestFloor(m_w);
    // Cleared once the floor is in place, so that a count of 1 later means the covering alone, and
    // 0 means nothing was built.
    m_w->undoStack->clear();
    m_messages.clear();
    // A window opened by a test installs its own boxes.
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogRoofTiles::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// Undone elements may still be children of the floor, so deleted and hidden ones are passed over.
// The same call can therefore count a covering, find none after undo, and find it again after
// redo.
QList<QGraphicsItem*> TestDialogRoofTiles::built() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted() && child->isVisible())
            out << child;
    }
    return out;
}

void TestDialogRoofTiles::run(const std::function<void(QDialog*)>& answer)
{
    // The watch has to exist before the click: the dialog is modal, and the click returns only
    // once the answer has closed it. An answer whose OK is refused must call reject() itself.
    ModalWatch watch(DialogRoofTiles::staticMetaObject, answer);
    clickInMenu(m_w->ui->actionRoofTiles);
    QCOMPARE(watch.shown(), 1);
}

void TestDialogRoofTiles::defaults()
{
    // Three materials make index 2 exist, and an index other than the first shows that the choice
    // in the list really reaches the elements.
    ensureMaterials(m_w, 3);
    CTipoMateriale* chosen = m_w->materiale.at(2);
    run([](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    // Eleven rows, each with one slab and nine tiles: 11 * 10 = 110. Rows advance by 30 * cos(18°)
    // = 28.532 in plan, so a pitch of 300 holds ten full ones and a short one.
    QCOMPARE(items.size(), 110);
    int slabs = 0, lastRow = 0;
    double lastDepth = 0;
    for (QGraphicsItem* item : items) {
        if (auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            ++slabs;
            for (int i = 0; i < 3; ++i)
                QCOMPARE(slab->solaioMat(i), chosen);
            const QRectF box = slab->mapToParent(slab->polygon()).boundingRect();
            QCOMPARE(box.width(), 400.0);
            // Full rows are about 28.5 deep, so only the short last one falls under 20. Its depth
            // is 300 - 10 * 28.532 = 14.683; if there were no such row, lastDepth would stay 0 and
            // fail below.
            if (box.height() < 20)
                lastDepth = box.height();
        } else {
            auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
            QVERIFY(mesh);
            QCOMPARE(mesh->materiale(), chosen);
            QCOMPARE(mesh->m_rigaGrid.size(), 2);
            QCOMPARE(mesh->m_rigaGrid.at(0)->poly.size(), 9);
            // The upper radius: half the width of row 1.
            const QPolygonF upper = mesh->m_rigaGrid.at(1)->poly;
            // Points 0 and 8 are the two ends of the nine-point arc. Tiles of full rows narrow to
            // a radius of 7; those of the short row end at the wider 7.5343, and there must be
            // exactly nine of them, one row.
            const double radius = (upper.at(0).x() - upper.at(8).x()) / 2;
            if (std::fabs(radius - 7.5343) < 1e-3)
                ++lastRow;
            else
                QVERIFY2(std::fabs(radius - 7) < 1e-9, qPrintable(QString::number(radius)));
        }
    }
    QCOMPARE(slabs, 11);
    QCOMPARE(lastRow, 9);
    QVERIFY2(std::fabs(lastDepth - 14.683) < 1e-3, qPrintable(QString::number(lastDepth)));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("RoofTiles"));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("rooftiles"), QStringLiteral("built")).isEmpty(),
             "built");

    // Saved and opened again, the covering is whole.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tegole.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, m_w));
    // A second window, so what is counted can only come from the file. Its handler replaces the
    // recording one, which init() sets again for the next test.
    MainWindow target;
    QVERIFY(readsInto(file, &target));
    int read = 0;
    CTipoSolSpezRec* readSlab = nullptr;
    // Every floor of the document is searched, so the total of 110 also rules out elements read
    // twice or onto another floor.
    for (CTipoLucRec* floor : target.mainHdl)
        for (QGraphicsItem* child : floor->childItems())
            if (qgraphicsitem_cast<CTipoSolSpezRec*>(child) || qgraphicsitem_cast<CTipoMeshRec*>(child)) {
                ++read;
                if (!readSlab)
                    readSlab = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
            }
    QCOMPARE(read, 110);
    // Drawn with the pen the document gives it back with.
    QVERIFY(readSlab);
    // The cast relies on the first built element being a slab.
    QCOMPARE(readSlab->pen().widthF(), qgraphicsitem_cast<CTipoSolSpezRec*>(items.first())->pen().widthF());

    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("rooftiles"), QStringLiteral("undone")).isEmpty(),
             "undone");
    m_w->undoStack->redo();
    QCOMPARE(built().size(), 110);
}

// The counts follow from rows times elements per row: 11 * 19 = 209 with channel tiles, 11 * 10 =
// 110 for either sign of the angle, and 10 * 10 = 100 when the short row is left out.
void TestDialogRoofTiles::variants_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("elements");
    // Each row of 10 gains 9 channel tiles, the last row too.
    QTest::newRow("lower tiles") << "18" << "300" << true << 209;
    QTest::newRow("falling pitch") << "-18" << "300" << false << 110;
    // 287 leaves 1.683 past the tenth row: no more than three thicknesses.
    QTest::newRow("no last row") << "18" << "287" << false << 100;
}

void TestDialogRoofTiles::variants()
{
    QFETCH(QString, angle);
    QFETCH(QString, pitch);
    QFETCH(bool, lower);
    QFETCH(int, elements);
    run([&](QDialog* d) {
        type(d, "lineEdit_angolotetto", angle);
        type(d, "lineEdit_lunghezzafalda", pitch);
        if (lower)
            clickBox(d, "checkBox_coppiinferiori");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), elements);
    // The plan step of a row and its climb. The cosine is the same for both signs, so a falling
    // pitch changes only the climb: 9.271 per row at 18 degrees, -9.271 at -18.
    const double S = 30 * std::cos(18 * M_PI / 180);
    const double rise = (angle.startsWith('-') ? -1 : 1) * std::tan(18 * M_PI / 180) * S;
    QList<double> channels;
    for (QGraphicsItem* item : items) {
        auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
        if (!mesh)
            continue;
        // In floor coordinates the rows run towards negative y, so the row number is -y divided by
        // the step. Rounding absorbs the floating-point error of the division.
        const QPolygonF base = mesh->mapToParent(mesh->m_rigaGrid.at(0)->poly);
        const double centre = (base.at(0).x() + base.at(8).x()) / 2;
        const int row = qRound(-base.at(0).y() / S);
        // A channel tile hangs below its base.
        const bool channel = mesh->m_rigaGrid.at(0)->zgrid.at(4) < 0;
        // The base height is 1, and a channel tile sits 4 higher. In row 1 at 18 degrees a cover
        // tile is expected at 9.271 + 1 = 10.271 and a channel tile at 14.271.
        const double expected = row * rise + 1 + (channel ? 4 : 0);
        QVERIFY2(std::fabs(mesh->quotaElemento() - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(mesh->quotaElemento()).arg(expected)));
        if (channel && row == 0)
            channels << centre;
    }
    if (lower) {
        // The elements come in the order of the floor's children, which need not run from left to
        // right. Once sorted, the centres are 20, 60 and so on up to 340.
        std::sort(channels.begin(), channels.end());
        QCOMPARE(channels.size(), 9);
        for (int j = 0; j < 9; ++j)
            QVERIFY(std::fabs(channels.at(j) - (20 + 40 * j)) < 1e-9);
    } else {
        QVERIFY(channels.isEmpty());
    }
}

void TestDialogRoofTiles::grouped()
{
    run([](QDialog* d) {
        clickBox(d, "checkBox_raggruppa");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 1);
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
    QVERIFY(object);
    // At least 110, as the object may hold children besides the generated elements.
    QCOMPARE(object->childItems().size() >= 110, true);
    QCOMPARE(m_w->undoStack->count(), 1);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("rooftiles"), QStringLiteral("grouped")).isEmpty(),
             "grouped");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
}

// Runs with the lower tiles on, so that slabs, cover tiles and channel tiles are all split into
// faces.
void TestDialogRoofTiles::facesArePlanar()
{
    run([](QDialog* d) {
        clickBox(d, "checkBox_coppiinferiori");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 209);
    for (QGraphicsItem* item : items) {
        CSpliFace faces(2, false);
        faces.splitToFace(dynamic_cast<CTipiElementi*>(item), false);
        QVERIFY(!faces.facce().isEmpty());
        for (const tipoPolyRec& f : faces.facce()) {
            // Ordering comparisons with NaN are false, so a tolerance test alone need not notice
            // one; the heights are checked to be finite first.
            for (double z : f.qtVert)
                QVERIFY(std::isfinite(z));
            QVERIFY(CSpliFace::isPolygon3DPlanar(QPolygonF(f.polygon()), f.qtVert));
        }
    }
}

void TestDialogRoofTiles::settingsRecord()
{
    run([](QDialog* d) {
        type(d, "lineEdit_lunghezzagronda", "250");
        clickOk(d);
    });
    const QByteArray bytes = readFile(userFile());
    // The mark 101 is 0x65, written with the high byte first, as QDataStream does by default.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000065"));
    // Mark, seven doubles, four switches, the material, the grouping.
    QCOMPARE(bytes.size(), 4 + 7 * 8 + 4 + 4 + 1);
    ParametriTegole read;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(read.deserialize(in));
    QCOMPARE(read.gronda, 250.0);
    // The next run shows it.
    QString shown;
    // The dialog is gone once run() returns, so the text is copied out inside the answer. The
    // expected text goes through the window's length format, as the field does.
    run([&](QDialog* d) {
        shown = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_lunghezzagronda"))->text();
        d->reject();
    });
    QCOMPARE(shown, m_w->FormatLunghezza()->formatReal(250));
}

// A record is taken whole or not at all: any fault leaves eaves of 400 instead of the 123 it
// holds. Only the older mark is accepted with something absent, and grouping is then off.
void TestDialogRoofTiles::settingsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("eaves");
    QTest::addColumn<bool>("grouping");
    ParametriTegole p;
    p.gronda = 123;
    p.raggruppa = true;
    QTest::newRow("mark 101") << record(101, p) << 123.0 << true;
    QTest::newRow("mark 100 has no grouping") << record(100, p) << 123.0 << false;
    QTest::newRow("cut after the mark") << record(101, p, 4) << 400.0 << false;
    QTest::newRow("cut before the grouping") << record(101, p, 4 + 7 * 8 + 4 + 4) << 400.0 << false;
    QTest::newRow("unknown mark") << record(102, p) << 400.0 << false;
    ParametriTegole zero = p;
    zero.interasseTegole = 0;
    QTest::newRow("zero spacing") << record(101, zero) << 400.0 << false;
    ParametriTegole steep = p;
    steep.angolo = 85;
    QTest::newRow("angle past its field") << record(101, steep) << 400.0 << false;
}

void TestDialogRoofTiles::settingsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, eaves);
    QFETCH(bool, grouping);
    // Written before the dialog is made, because the constructor reads the settings.
    writeFile(userFile(), bytes);
    DialogRoofTiles dialog(m_w);
    QCOMPARE(dialog.parametri().gronda, eaves);
    QCOMPARE(dialog.parametri().raggruppa, grouping);
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked(), grouping);
    // What is not taken leaves every default.
    if (eaves == 400.0)
        QCOMPARE(dialog.parametri().interasseTegole, 30.0);
}

void TestDialogRoofTiles::programFolder()
{
    ParametriTegole p;
    p.gronda = 321;
    const QString program = CartelleImpostazioni::cartellaProgramma() + QLatin1Char('/') + ROOFTALES_SAVE;
    // Stops the test before it could overwrite, and then delete, a settings file that really
    // belongs to the program folder.
    QVERIFY(!QFile::exists(program));
    writeFile(program, record(101, p));
    // A failed check returns from the test at once; the destructor still removes the file then.
    struct Remove
    {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{program};
    QString shown;
    run([&](QDialog* d) {
        shown = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_lunghezzagronda"))->text();
        type(d, "lineEdit_lunghezzagronda", "111");
        clickOk(d);
    });
    QCOMPARE(shown, m_w->FormatLunghezza()->formatReal(321));
    QCOMPARE(readFile(program), record(101, p));
    QVERIFY(QFile::exists(userFile()));
    // Both files now exist, holding 321 and 111, and the user's wins.
    DialogRoofTiles next(m_w);
    QCOMPARE(next.parametri().gronda, 111.0);
}

void TestDialogRoofTiles::refusedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("angle above its maximum") << "lineEdit_angolotetto" << "81" << "Valore troppo grande";
    QTest::newRow("spacing below its minimum") << "lineEdit_interassetegole" << "0" << "Valore troppo piccolo";
    QTest::newRow("not a number") << "lineEdit_raggiocoppo" << "8+" << "errore espressione algebrica";
}

// A refused value keeps the dialog open with every value typed; a later
// good entry in another field does not let OK build with it.
void TestDialogRoofTiles::refusedField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    bool stayed = false;
    QString kept;
    QString eaves;
    run([&](QDialog* d) {
        type(d, qPrintable(field), text);
        type(d, "lineEdit_lunghezzagronda", "350");
        // Leaving the field with Tab completes the good entry before OK is clicked, so the earlier
        // refused value has to be found again by OK.
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_lunghezzagronda")), Qt::Key_Tab);
        clickOk(d);
        stayed = d->isVisible();
        kept = d->findChild<QLineEdit*>(field)->text();
        eaves = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_lunghezzagronda"))->text();
        d->reject();
    });
    QVERIFY(stayed);
    QCOMPARE(kept, text);
    QCOMPARE(eaves, QStringLiteral("350"));
    QVERIFY2(!m_messages.isEmpty() && m_messages.first() == message, qPrintable(m_messages.join('|')));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!QFile::exists(userFile()));
}

void TestDialogRoofTiles::tooLarge_data()
{
    QTest::addColumn<QString>("eaves");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("message");
    // 100000 / 0.5 gives 200000 columns, so a row has 199999 tiles and a slab; over 11 rows that
    // is 2200000 elements.
    QTest::newRow("past 32,767 columns") << "100000" << "0.5" << "Copertura troppo grande: 2200000 elementi";
    // One column, but wider than a drawing keeps.
    QTest::newRow("past the measures") << "1000000000" << "1000000000" << "Copertura oltre le misure del disegno";
}

// Refused before anything is built, the dialog still open.
void TestDialogRoofTiles::tooLarge()
{
    QFETCH(QString, eaves);
    QFETCH(QString, spacing);
    QFETCH(QString, message);
    bool stayed = false;
    run([&](QDialog* d) {
        type(d, "lineEdit_lunghezzagronda", eaves);
        type(d, "lineEdit_interassecoppi", spacing);
        clickOk(d);
        stayed = d->isVisible();
        d->reject();
    });
    QVERIFY(stayed);
    QCOMPARE(m_messages, QStringList{message});
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestDialogRoofTiles::cancelLeavesFile()
{
    ParametriTegole p;
    p.gronda = 222;
    writeFile(userFile(), record(101, p));
    run([](QDialog* d) {
        type(d, "lineEdit_lunghezzagronda", "500");
        QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    QCOMPARE(readFile(userFile()), record(101, p));
    QVERIFY(built().isEmpty());
}

// A settings file that cannot be written: the covering stands, what was
// there stays, and one line says so.
void TestDialogRoofTiles::failedWrite()
{
    // A folder standing at the file's path makes opening it for writing fail on any platform.
    QVERIFY(QDir().mkpath(userFile()));
    struct Remove
    {
        QString path;
        // init() removes only a file at this path, so a folder left behind would spoil the tests
        // that follow.
        ~Remove() { QDir(path).removeRecursively(); }
    } remove{userFile()};
    // The test also fails if this warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^impostazioni non salvate ")));
    run([](QDialog* d) { clickOk(d); });
    QCOMPARE(built().size(), 110);
    QVERIFY(QFileInfo(userFile()).isDir());
    QCOMPARE(m_w->undoStack->count(), 1);
}

VELTOCAD_TEST_MAIN(TestDialogRoofTiles)
#include "tst_dialogrooftiles.moc"
