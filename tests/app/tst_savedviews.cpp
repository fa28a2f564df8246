// The saved 3D views of the camera page: "+" keeps the camera under the
// typed name in both view combos, "-" and "Modifica" work on saved views
// only, the document carries them, and keeping one changes the document
// without an undo step.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "documentload.h"
#include "elements/cameraitem.h"
#include "io/cserialize.h"
#include "messagerecord.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// Texts in index order, so comparing the result with a list checks order and count as well as
// names.
QStringList voci(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Names in the order of the window's own list, to be held against the combos: a view at position i
// here has its entry at index 8 + i there.
QStringList nomi(const MainWindow& w)
{
    QStringList names;
    for (const cameraItem* view : w.savedView)
        names << view->nomeVista();
    return names;
}

// The eight entries a new window's view combo starts with, at indexes 0 to 7. The order matters:
// the tests pick entries by number, 7 being "Autocentra" and 8 the first saved view.
const QStringList kPredefinite{"Fronte", "Sinistra", "Destra", "Retro", "Sopra", "Sotto", "Obliquo", "Autocentra"};

} // namespace

class TestSavedViews : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no saved view carries over
    // from one case to the next.
    void init();
    void cleanup();

    void saveAppendsToBothCombos();
    void emptyNameIsRefused();
    void deleteAndModifyOnlySavedViews_data();
    void deleteAndModifyOnlySavedViews();
    void buttonsFollowTheChoice();
    void modifyOverwritesWithTheCamera();
    void savedViewsAreIndependentCopies();
    void documentCarriesTheViews();

private:
    void salva(const QString& name);
    // As the user picks it in the management combo.
    void choose(int index);

    MainWindow* m_w = nullptr;
};

void TestSavedViews::init()
{
    m_w = new MainWindow;
    // An empty stack and a cleared modified flag are the baseline: a later count or flag then
    // comes from the test's own actions.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

// Runs also after a failed check, which returns early from the test function, so the window is
// freed there too.
void TestSavedViews::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

// Goes through the name field and the button, as a user would, so an empty name reaches the
// refusal too.
void TestSavedViews::salva(const QString& name)
{
    m_w->ui->lineEdit_NomeVista->setText(name);
    QTest::mouseClick(m_w->ui->toolButton_AggiungiVitsa, Qt::LeftButton);
}

void TestSavedViews::choose(int index)
{
    m_w->ui->comboBox_gestioneviste->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the slot is called by hand.
    m_w->on_comboBox_gestioneviste_activated(index);
}

void TestSavedViews::saveAppendsToBothCombos()
{
    QCOMPARE(voci(m_w->ui->comboBox_vista), kPredefinite);
    for (const char* name : {"A", "B", "C"})
        salva(QString::fromLatin1(name));
    // The first three saves have already marked the document; clearing the flag here makes the
    // later check speak for "D" alone.
    m_w->setModificato(false);
    salva(QStringLiteral("D"));
    for (QComboBox* combo : {m_w->ui->comboBox_vista, m_w->ui->comboBox_gestioneviste}) {
        // Eight predefined entries and four saved ones; "D" is the last, at 8 + 3 = 11.
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->itemText(11), QStringLiteral("D"));
    }
    QCOMPARE(m_w->ui->comboBox_vista->currentIndex(), 11);
    QCOMPARE(nomi(*m_w), (QStringList{"A", "B", "C", "D"}));
    // The camera takes the name as well, which the byte comparison below relies on.
    QCOMPARE(m_w->mycamera->nomeVista(), QStringLiteral("D"));
    // Out of the drawing, and the camera's copy.
    QVERIFY(!m_w->savedView.at(3)->scene());
    QCOMPARE(elementBytes(m_w->savedView.at(3)), elementBytes(m_w->mycamera));
    // No step, but the document changed.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->isWindowModified());
    // Undo recording must not stay suspended once the view is kept.
    QVERIFY(!m_w->m_SospendiUndoRedo);

    // Index 9 is 8 + 1, the second saved view, "B". Once it is gone, "C" moves from 10 to 9 and
    // "D" from 11 to 10, in both combos.
    choose(9);
    m_w->setModificato(false);
    QTest::mouseClick(m_w->ui->toolButton_CancellaVista, Qt::LeftButton);
    for (QComboBox* combo : {m_w->ui->comboBox_vista, m_w->ui->comboBox_gestioneviste}) {
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->itemText(10), QStringLiteral("D"));
        QCOMPARE(combo->itemText(9), QStringLiteral("C"));
    }
    QCOMPARE(nomi(*m_w), (QStringList{"A", "C", "D"}));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->isWindowModified());
}

void TestSavedViews::emptyNameIsRefused()
{
    // Stands before the click, so that the refusal's message falls within its life.
    MessageRecord messages;
    salva(QString());
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Manca il nome della vista")});
    QVERIFY(m_w->savedView.isEmpty());
    QCOMPARE(m_w->ui->comboBox_vista->count(), 8);
    QVERIFY(!m_w->isWindowModified());
}

void TestSavedViews::deleteAndModifyOnlySavedViews_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("-") << "toolButton_CancellaVista";
    QTest::newRow("Modifica") << "toolButton_ModificaVista";
}

// A predefined view chosen: the slot does nothing, whoever calls it.
void TestSavedViews::deleteAndModifyOnlySavedViews()
{
    QFETCH(QString, button);
    salva(QStringLiteral("A"));
    const QByteArray kept = elementBytes(m_w->savedView.at(0));
    m_w->setModificato(false);
    // The last predefined entry, right beside the first saved one, where a limit wrong by one
    // would show.
    m_w->ui->comboBox_gestioneviste->setCurrentIndex(7);
    m_w->ui->lineEdit_NomeVista->setText(QStringLiteral("altro"));
    // Name and height now differ from the kept view, so an overwrite would change its bytes.
    m_w->mycamera->setAltezzaCamera(m_w->mycamera->altezzaCamera() + 77);
    // Called by name because a click on a disabled button would not reach the slot. invokeMethod
    // returns false when no such slot exists, so a misspelt row fails instead of passing idly.
    QVERIFY(QMetaObject::invokeMethod(m_w, qPrintable("on_" + button + "_clicked")));
    QCOMPARE(voci(m_w->ui->comboBox_gestioneviste), kPredefinite + QStringList{"A"});
    QCOMPARE(voci(m_w->ui->comboBox_vista), kPredefinite + QStringList{"A"});
    QCOMPARE(m_w->savedView.size(), 1);
    QCOMPARE(elementBytes(m_w->savedView.at(0)), kept);
    QVERIFY(!m_w->isWindowModified());
}

void TestSavedViews::buttonsFollowTheChoice()
{
    auto* minus = m_w->ui->toolButton_CancellaVista;
    auto* modify = m_w->ui->toolButton_ModificaVista;
    QVERIFY(!minus->isEnabled());
    QVERIFY(!modify->isEnabled());
    salva(QStringLiteral("A"));
    // Saved and predefined choices alternate, so each step after the first has to switch the
    // buttons over.
    const struct
    {
        int index;
        bool enabled;
        const char* name;
    } rows[] = {{8, true, "A"}, {3, false, "Retro"}, {8, true, "A"}, {0, false, "Fronte"}};
    for (const auto& r : rows) {
        choose(r.index);
        QCOMPARE(m_w->ui->comboBox_vista->currentIndex(), r.index);
        QCOMPARE(minus->isEnabled(), r.enabled);
        QCOMPARE(modify->isEnabled(), r.enabled);
        QCOMPARE(m_w->ui->lineEdit_NomeVista->text(), QString::fromLatin1(r.name));
    }
}

void TestSavedViews::modifyOverwritesWithTheCamera()
{
    salva(QStringLiteral("A"));
    salva(QStringLiteral("B"));
    cameraItem* cam = m_w->mycamera;
    // The camera is changed before the view is chosen: choosing in the management combo must leave
    // these values alone, or the view would not end up with 33.
    cam->setAltezzaCamera(cam->altezzaCamera() + 55);
    cam->setAngoloCampo(33);
    choose(8);
    m_w->setModificato(false);
    // Typed after the choice, since choosing an entry writes that entry's name into this field.
    m_w->ui->lineEdit_NomeVista->setText(QStringLiteral("Alta"));
    QTest::mouseClick(m_w->ui->toolButton_ModificaVista, Qt::LeftButton);
    // The view is replaced in place: "Alta" takes the position of "A" and "B" stays second.
    QCOMPARE(nomi(*m_w), (QStringList{"Alta", "B"}));
    QCOMPARE(cam->nomeVista(), QStringLiteral("Alta"));
    QCOMPARE(elementBytes(m_w->savedView.at(0)), elementBytes(cam));
    QCOMPARE(m_w->savedView.at(0)->angoloCampo(), 33.0);
    QCOMPARE(m_w->ui->comboBox_vista->itemText(8), QStringLiteral("Alta"));
    QCOMPARE(m_w->ui->comboBox_gestioneviste->itemText(8), QStringLiteral("Alta"));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_w->isWindowModified());
}

void TestSavedViews::savedViewsAreIndependentCopies()
{
    salva(QStringLiteral("A"));
    // Bytes taken before the camera changes; a view sharing data with the camera would no longer
    // match them.
    const QByteArray kept = elementBytes(m_w->savedView.at(0));
    m_w->mycamera->setAltezzaCamera(m_w->mycamera->altezzaCamera() + 10);
    m_w->mycamera->setNomeVista(QStringLiteral("cambiata"));
    QCOMPARE(elementBytes(m_w->savedView.at(0)), kept);
}

void TestSavedViews::documentCarriesTheViews()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("viste.vltc"));
    salva(QStringLiteral("A"));
    salva(QStringLiteral("B"));
    // One more whose name went empty: it is not read back.
    salva(QStringLiteral("C"));
    // Emptied on the stored view itself, since the button refuses an empty name.
    m_w->savedView.last()->setNomeVista(QString());
    QVERIFY(CSerialize::saveGraphics(file, m_w));

    MainWindow target;
    // The target has a view of its own, 8 + 1 = 9 entries, to show that reading replaces the list:
    // "vecchia" must be gone afterwards, not followed by "A" and "B".
    target.ui->lineEdit_NomeVista->setText(QStringLiteral("vecchia"));
    QTest::mouseClick(target.ui->toolButton_AggiungiVitsa, Qt::LeftButton);
    QCOMPARE(target.ui->comboBox_vista->count(), 9);
    QVERIFY(readsInto(file, &target));
    for (QComboBox* combo : {target.ui->comboBox_vista, target.ui->comboBox_gestioneviste})
        QCOMPARE(voci(combo), kPredefinite + QStringList({"A", "B"}));
    QCOMPARE(nomi(target), (QStringList{"A", "B"}));
}

QTEST_MAIN(TestSavedViews)
#include "tst_savedviews.moc"
