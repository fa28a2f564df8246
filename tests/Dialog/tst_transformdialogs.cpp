// The five transform dialogs driven by keys and clicks: what each reads,
// what it refuses and keeps open, what it remembers for the next opening,
// and that Cancel remembers nothing.
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Dialog/dialogdeforma.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogrototrasla.h"
#include "Dialog/dialogruota.h"
#include "Dialog/dialogtrasla.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "typedfield.h"

namespace {

// Which dialog opens is chosen by name, and the final else takes any other name, so a misspelled
// kind opens the roto-translation dialog instead of failing. For "deforma" and "inverti" the last
// argument is worked out from m_statoSelezione at this moment, so a case must set the selection
// state before it calls this. The caller owns the dialog.
std::unique_ptr<QDialog> openDialog(const QString& kind, MainWindow* w)
{
    std::unique_ptr<QDialog> d;
    if (kind == "trasla")
        d = std::make_unique<DialogTrasla>(w, true);
    else if (kind == "ruota")
        d = std::make_unique<DialogRuota>(w, false);
    else if (kind == "deforma")
        d = std::make_unique<DialogDeforma>(w, false, w->m_statoSelezione == kNessuna);
    else if (kind == "inverti")
        d = std::make_unique<DialogInverti>(w, false, w->m_statoSelezione == kNessuna);
    else
        d = std::make_unique<DialogRototrasla>(w);
    // show() returns at once, where exec() would block in its own event loop; the caller can then
    // send keys and clicks from the same function.
    d->show();
    return d;
}

// The confirming button has different object names, so the names are tried in turn and the first
// QPushButton found wins. findChild gives null for a name the dialog lacks, which moves the search
// on; when none matches, the Ok button of the dialog's button box is taken.
QAbstractButton* confirmButton(QDialog& d)
{
    for (const char* name : {"pushButton_ruota", "pushButton_Inverti", "pushButton"}) {
        if (auto* b = d.findChild<QPushButton*>(QLatin1String(name)))
            return b;
    }
    return child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok);
}

// "name=text" typed into the named field by keys.
void typeFields(QDialog& d, const QStringList& fields)
{
    // The split is at the first '=': "lineEdit_angolo=0" has it at index 15, so the name is the
    // first 15 characters and the text "0". An entry without '=' gives -1, and then the whole
    // entry would serve as both name and text.
    for (const QString& f : fields) {
        const int eq = f.indexOf('=');
        // The byte array from toLatin1() lives until the end of this full expression, so the
        // pointer handed to child() stays valid during the lookup.
        typeInto(child<QLineEdit>(d, f.left(eq).toLatin1().constData()), f.mid(eq + 1));
    }
}

// Names are clicked in list order. Looking them up as QAbstractButton lets one list mix check
// boxes and radio buttons. A click toggles a check box, so naming one twice would put it back.
void clickAll(QDialog& d, const QStringList& names)
{
    for (const QString& n : names)
        clickWidget(child<QAbstractButton>(d, n.toLatin1().constData()));
}

} // namespace

// One main window serves every case. Its gPOX is where the dialogs keep what they remember and
// m_statoSelezione is the selection they look at, so the cases set these two, open a dialog, and
// then compare its getters and gPOX with the expected values.
class TestTransformDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void translationZRowFollowsTheSelection_data();
    void translationZRowFollowsTheSelection();
    void translationYIsTypedUpwards();
    void confirmation_data();
    void confirmation();
    void centreChoiceNeedsASelection_data();
    void centreChoiceNeedsASelection();
    void rotoTranslationWithoutScalingReturnsOne();
    void rotoTranslationFourClicksDisableTheFields();
    void cancelRemembersNothing_data();
    void cancelRemembersNothing();

private:
    MainWindow* m_w = nullptr;
};

void TestTransformDialogs::initTestCase()
{
    m_w = new MainWindow;
    // These formats are set before any dialog opens, because the cases type bare figures such as
    // "5" and expect 5.0 back.
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatAngle());
    usePlainFigures(m_w->FormatCoefficienti());
}

// Qt Test calls this before every data row as well as every plain case, so values remembered by
// one accepted dialog cannot fill the fields of the next.
void TestTransformDialogs::init()
{
    m_w->gPOX = tipoPOX();
    m_w->m_statoSelezione = kNessuna;
}

void TestTransformDialogs::cleanupTestCase()
{
    delete m_w;
}

void TestTransformDialogs::translationZRowFollowsTheSelection_data()
{
    // The row is expected when both conditions hold: something is selected and the caller passes
    // conZ as true. Each of the two refusing rows drops one of them.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("conZ");
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing selected") << int(kNessuna) << true << false;
    QTest::newRow("a segment selected") << int(kSegmento) << true << true;
    QTest::newRow("the whole drawing") << int(kSegmento) << false << false;
}

void TestTransformDialogs::translationZRowFollowsTheSelection()
{
    QFETCH(int, state);
    QFETCH(bool, conZ);
    QFETCH(bool, shown);
    m_w->m_statoSelezione = TipoSelezioneMultipla(state);
    // Both remembered values differ from what a hidden row must return, 0 and false, so the
    // getters cannot pass by handing back what was remembered.
    m_w->gPOX.traslazioneZ = 30;
    m_w->gPOX.trasVert = true;
    DialogTrasla d(m_w, conZ);
    d.show();
    QCOMPARE(child<QLineEdit>(d, "lineEdit_trasla_z")->isVisible(), shown);
    QCOMPARE(child<QLabel>(d, "label_trasla_z")->isVisible(), shown);
    QCOMPARE(child<QCheckBox>(d, "checkBox_trasla_z")->isVisible(), shown);
    typeInto(child<QLineEdit>(d, "lineEdit_trasla_x"), "5");
    clickOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.valueX(), 5.0);
    // The getter depends on visibility: with 30 remembered, a shown row returns 30 and a hidden
    // one returns 0, so the caller never moves anything in z by a value the user could not see.
    QCOMPARE(d.valueZ(), shown ? 30.0 : 0.0);
    QCOMPARE(d.trasVertex(), shown);
    // A hidden row leaves what it remembered alone.
    QCOMPARE(m_w->gPOX.traslazioneZ, 30.0);
}

// The field counts y upwards while the stored value has the opposite sign. The sign must flip both
// on reading and on filling: 20 typed becomes -20 in valueY() and gPOX, and the next opening turns
// -20 back into 20. Flipping at one end alone would show -20 the second time.
void TestTransformDialogs::translationYIsTypedUpwards()
{
    {
        DialogTrasla d(m_w, true);
        d.show();
        QCOMPARE(d.focusWidget(), child<QLineEdit>(d, "lineEdit_trasla_x"));
        // The Return key sent after the text confirms the dialog, so no button is clicked here.
        typeInto(child<QLineEdit>(d, "lineEdit_trasla_y"), "20", Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.valueY(), -20.0);
        QCOMPARE(m_w->gPOX.traslazioneY, -20.0);
    }
    DialogTrasla again(m_w, true);
    double shownY = 0;
    // The text is read back through the window's own length format, so the check is on the number
    // and does not depend on how many decimals are written.
    QVERIFY(m_w->FormatLunghezza()->lineEditToReal(child<QLineEdit>(again, "lineEdit_trasla_y"), shownY));
    QCOMPARE(shownY, 20.0);
}

// An empty message stands for no message at all. Rows that are refused carry the exact text
// expected, so a dialog refusing for another reason fails too.
void TestTransformDialogs::confirmation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("rotation 0") << "ruota" << QStringList{"lineEdit_angolo=0"} << QStringList() << false
                                << "Nessuna rotazione scelta!";
    // The zero test must not be so wide that it swallows small angles: 0.0001 still counts as a
    // rotation.
    QTest::newRow("rotation 0.0001") << "ruota" << QStringList{"lineEdit_angolo=0.0001"} << QStringList() << true
                                     << QString();
    QTest::newRow("rotation unreadable") << "ruota" << QStringList{"lineEdit_angolo=3+*"} << QStringList() << false
                                         << "errore espressione algebrica";
    // All three factors are typed, so the row does not lean on what the fields hold at opening.
    // Three ones change nothing and are refused; the next row alters one factor and must pass.
    QTest::newRow("factors 1 1 1") << "deforma"
                                   << QStringList{"lineEdit_asse_X=1", "lineEdit_asse_Y=1", "lineEdit_asse_Z=1"}
                                   << QStringList() << false << "Nessuna Deformazione scelta!";
    QTest::newRow("factors 1 1 2") << "deforma"
                                   << QStringList{"lineEdit_asse_X=1", "lineEdit_asse_Y=1", "lineEdit_asse_Z=2"}
                                   << QStringList() << true << QString();
    // X is 2 here, so the refusal can come from the zero in Y and not from the rule against three
    // ones.
    QTest::newRow("factor 0") << "deforma"
                              << QStringList{"lineEdit_asse_X=2", "lineEdit_asse_Y=0", "lineEdit_asse_Z=1"}
                              << QStringList() << false << "Un coefficiente nullo non è ammesso!";
    QTest::newRow("mirror, no axis") << "inverti" << QStringList() << QStringList() << false
                                     << "Nessuna inversione scelta!";
    QTest::newRow("mirror in x") << "inverti" << QStringList() << QStringList{"checkBox_inverti_X"} << true
                                 << QString();
    QTest::newRow("scale 0") << "rototrasla" << QStringList{"lineEdit_scala=0"}
                             << QStringList{"checkBox_scalatura"} << false << "Una scala nulla non è ammessa!";
    QTest::newRow("scale 2") << "rototrasla" << QStringList{"lineEdit_scala=2"}
                             << QStringList{"checkBox_scalatura"} << true << QString();
}

void TestTransformDialogs::confirmation()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, clicks);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    // This is a copy, not a reference: the dialog writes to gPOX itself, and a reference would
    // compare the new values with themselves.
    const tipoPOX before = m_w->gPOX;
    std::unique_ptr<QDialog> d = openDialog(kind, m_w);
    // The record is made before the confirming click so that it is already in place when a refusal
    // raises its message.
    MessageRecord record;
    // Clicks come before typing because lineEdit_scala is disabled until checkBox_scalatura is
    // ticked, and a disabled field takes no keys.
    clickAll(*d, clicks);
    typeFields(*d, fields);
    clickWidget(confirmButton(*d));
    // A refused dialog has to stay open. Its result of 0 equals QDialog::Rejected, so the result
    // alone could not tell a refusal from a cancelled dialog; visibility does.
    QCOMPARE(d->isVisible(), !accepted);
    QCOMPARE(d->result(), accepted ? int(QDialog::Accepted) : 0);
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (accepted)
        return;
    // A refusal remembers nothing.
    QCOMPARE(m_w->gPOX.rotazione, before.rotazione);
    QCOMPARE(m_w->gPOX.defY, before.defY);
    QCOMPARE(m_w->gPOX.invAsseX, before.invAsseX);
    QCOMPARE(m_w->gPOX.rotoTraslazioneScalVal, before.rotoTraslazioneScalVal);
    QCOMPARE(m_w->gPOX.rotoTraslazioneScal, before.rotoTraslazioneScal);
}

void TestTransformDialogs::centreChoiceNeedsASelection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("selection");
    QTest::newRow("scaling, nothing selected") << "deforma" << false;
    QTest::newRow("scaling, a selection") << "deforma" << true;
    QTest::newRow("mirror, nothing selected") << "inverti" << false;
    QTest::newRow("mirror, a selection") << "inverti" << true;
}

void TestTransformDialogs::centreChoiceNeedsASelection()
{
    QFETCH(QString, kind);
    QFETCH(bool, selection);
    m_w->m_statoSelezione = selection ? kSegmento : kNessuna;
    // The value 2 is the id of radioButton_baricentro, as the last check shows. Remembering it in
    // both dialogs' fields tests the fallback: without a selection that button is disabled and the
    // choice drops to the origin, id 0.
    m_w->gPOX.refDef = 2;
    m_w->gPOX.refInv = 2;
    std::unique_ptr<QDialog> d = openDialog(kind, m_w);
    auto* centre = child<QRadioButton>(*d, "radioButton_baricentro");
    QCOMPARE(centre->isEnabled(), selection);
    QCOMPARE(centre->isChecked(), selection);
    QCOMPARE(child<QRadioButton>(*d, "radioButton_origine")->isChecked(), !selection);
    QCOMPARE(child<QRadioButton>(*d, "radioButton_origine")->text(), QStringLiteral("- Origine Globale"));
    // The casts are valid because the data rows name two kinds and openDialog builds exactly these
    // classes for them.
    const int id = kind == "deforma" ? static_cast<DialogDeforma*>(d.get())->tipoDef()
                                     : static_cast<DialogInverti*>(d.get())->tipoInv();
    QCOMPARE(id, selection ? 2 : 0);
}

void TestTransformDialogs::rotoTranslationWithoutScalingReturnsOne()
{
    // A remembered 3 makes the check on 1.0 meaningful: with scaling off, scale() must ignore the
    // stored factor. Confirming then replaces the 3 with 1 in gPOX and leaves 1 in the field.
    m_w->gPOX.rotoTraslazioneScalVal = 3;
    DialogRototrasla d(m_w);
    d.show();
    auto* scale = child<QLineEdit>(d, "lineEdit_scala");
    QVERIFY(!scale->isEnabled());
    QCOMPARE(d.scale(), 1.0);
    typeInto(child<QLineEdit>(d, "lineEdit_angolo_rot"), "30");
    typeInto(child<QLineEdit>(d, "lineEdit_centro_rotazioneY"), "-10");
    clickWidget(child<QPushButton>(d, "pushButton"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.scale(), 1.0);
    QCOMPARE(scale->text(), m_w->FormatCoefficienti()->formatReal(1));
    QCOMPARE(d.angle(), 30.0);
    // The y of this dialog is scene y as typed.
    QCOMPARE(d.centerRot(), QPointF(0, -10));
    QCOMPARE(m_w->gPOX.rotoTraslazioneScalVal, 1.0);
    QCOMPARE(m_w->gPOX.rotoTraslazioneCentroY, -10.0);
}

// Two check boxes govern the scale field. It is usable when scaling is ticked and four-click mode
// is not, so unticking the latter must bring back the state the first box asked for rather than
// leave everything disabled.
void TestTransformDialogs::rotoTranslationFourClicksDisableTheFields()
{
    DialogRototrasla d(m_w);
    d.show();
    auto* scale = child<QLineEdit>(d, "lineEdit_scala");
    auto* centre = child<QWidget>(d, "groupBox_centro_rotazione");
    clickWidget(child<QCheckBox>(d, "checkBox_scalatura"));
    QVERIFY(scale->isEnabled());
    // Read-only is checked apart from enabled, since a QLineEdit can be enabled and still refuse
    // typing.
    QVERIFY(!scale->isReadOnly());
    clickWidget(child<QCheckBox>(d, "checkBox_4_click"));
    QVERIFY(!scale->isEnabled());
    QVERIFY(!centre->isEnabled());
    QVERIFY(!child<QWidget>(d, "groupBox_traslazione")->isEnabled());
    QVERIFY(!child<QWidget>(d, "groupBox_rotazione")->isEnabled());
    clickWidget(child<QCheckBox>(d, "checkBox_4_click"));
    QVERIFY(scale->isEnabled());
    QVERIFY(centre->isEnabled());
    QVERIFY(d.scaled());
    QVERIFY(!d.is4click());
}

void TestTransformDialogs::cancelRemembersNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("translation") << "trasla" << QStringList{"lineEdit_trasla_x=7", "lineEdit_trasla_y=8"}
                                 << QStringList();
    QTest::newRow("rotation") << "ruota" << QStringList{"lineEdit_angolo=45"}
                              << QStringList{"radioButton_click_mouse"};
    QTest::newRow("scaling") << "deforma" << QStringList{"lineEdit_asse_X=3"}
                             << QStringList{"radioButton_click_mouse"};
    QTest::newRow("mirror") << "inverti" << QStringList() << QStringList{"checkBox_inverti_Y", "radioButton_clickmouse"};
    QTest::newRow("roto-translation") << "rototrasla" << QStringList{"lineEdit_traslazone_x=9"}
                                      << QStringList{"checkBox_scalatura", "checkBox_4_click"};
}

void TestTransformDialogs::cancelRemembersNothing()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, clicks);
    std::unique_ptr<QDialog> d = openDialog(kind, m_w);
    clickAll(*d, clicks);
    typeFields(*d, fields);
    clickWidget(child<QDialogButtonBox>(*d, "buttonBox")->button(QDialogButtonBox::Cancel));
    // Rejected is 0, which is also the result of a dialog nobody has closed, so the visibility
    // check that follows is what proves that Cancel closed it.
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
    // init() has reset gPOX to defaults, so a default record is the right reference. Every kind is
    // compared on the fields of all five dialogs, which also catches one dialog writing into
    // another's values.
    const tipoPOX fresh;
    const tipoPOX& now = m_w->gPOX;
    QCOMPARE(now.traslazioneX, fresh.traslazioneX);
    QCOMPARE(now.traslazioneY, fresh.traslazioneY);
    QCOMPARE(now.rotazione, fresh.rotazione);
    QCOMPARE(now.clickMouse, fresh.clickMouse);
    QCOMPARE(now.defX, fresh.defX);
    QCOMPARE(now.refDef, fresh.refDef);
    QCOMPARE(now.invAsseY, fresh.invAsseY);
    QCOMPARE(now.refInv, fresh.refInv);
    QCOMPARE(now.rotoTraslazioneX, fresh.rotoTraslazioneX);
    QCOMPARE(now.rotoTraslazioneScal, fresh.rotoTraslazioneScal);
    QCOMPARE(now.rotoTraslazioneUseMouse, fresh.rotoTraslazioneUseMouse);
}

VELTOCAD_TEST_MAIN(TestTransformDialogs)
#include "tst_transformdialogs.moc"
