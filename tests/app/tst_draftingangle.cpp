// The drafting-machine angle: the menu of favourite angles sets the segment
// and wall sub-mode with its angle, the dialog takes any other angle, and an
// angle can be taken from a selected wall or segment.
#include <QAction>
#include <QDialogButtonBox>
#include <QGraphicsLineItem>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "Dialog/dialogsceltaangolo.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Triggers the actions of menuTracciamento and the angle-taking action on a MainWindow that is not
// shown, and checks the mode, the current favourite, the user angle and the rotation of the mouse
// axis. Most tests set angoliPreferiti and then call aggiornaMenuAngoliTecnigrafo, because the
// menu has to be rebuilt before voce can find an entry by its number. The modal dialog is answered
// by a watch made before the action that opens it is triggered. Each test has its own window, so
// no window state passes from one to the next.
Q_DECLARE_METATYPE(tipoModoOperativo)
Q_DECLARE_METATYPE(TipoSelezioneMultipla)

namespace {

// Matches an entry by its data: 0 is "Libero", the favourites count from 1 in list order and -1 is
// "Scegli...". With favourites {0, 30, 45, 60}, data 3 is therefore 45. The result is null when
// nothing matches, and the callers use it directly, so ask only for numbers the built menu holds.
QAction* voce(MainWindow& w, int data)
{
    for (QAction* a : w.ui->menuTracciamento->actions()) {
        if (a->data().toInt() == data)
            return a;
    }
    return nullptr;
}

// Collects the data of every ticked entry rather than the first one, so that two ticks at once
// fail a comparison just as a missing tick does.
QList<int> spuntate(MainWindow& w)
{
    QList<int> out;
    for (QAction* a : w.ui->menuTracciamento->actions()) {
        if (a->isChecked())
            out << a->data().toInt();
    }
    return out;
}

// Answers the angle dialog with text, or cancels it when text is empty.
ModalWatch* rispondi(const QString& text)
{
    // The text is captured by copy because the callback runs later, while the triggered action
    // waits in the dialog. The caller owns the watch and keeps it until it has read shown().
    return new ModalWatch(DialogSceltaAngolo::staticMetaObject, [text](QDialog* dialog) {
        auto* box = dialog->findChild<QDialogButtonBox*>();
        if (text.isEmpty()) {
            box->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        // The field is looked up by its object name, so the dialog's field has to keep the name
        // nomeAngolo.
        dialog->findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(text);
        box->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

class TestDraftingAngle : public QObject
{
    Q_OBJECT

private slots:
    void menuEntries()
    {
        MainWindow w;
        w.angoliPreferiti = {0, 30, 45.5};
        w.aggiornaMenuAngoliTecnigrafo();
        const QList<QAction*> actions = w.ui->menuTracciamento->actions();
        // Three favourites, with the free entry before them and the dialog entry after them.
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.first()->text(), QStringLiteral("Libero"));
        // The expected label goes through the window's own formatter, so it follows the decimals
        // and separator in use.
        QCOMPARE(actions.at(3)->text(), w.FormatAngle()->formatReal(45.5) + QStringLiteral("°"));
        QCOMPARE(actions.last()->text(), QStringLiteral("Scegli..."));
        QVERIFY(!actions.last()->isCheckable());
        // One entry checked at a time.
        actions.at(2)->trigger();
        QCOMPARE(spuntate(w), QList<int>{2});
        actions.at(1)->trigger();
        QCOMPARE(spuntate(w), QList<int>{1});
        // Rebuilding keeps the choice shown.
        w.aggiornaMenuAngoliTecnigrafo();
        // spuntate asks the menu again, so this check does not rest on the action pointers taken
        // before the rebuild.
        QCOMPARE(spuntate(w), QList<int>{1});
    }

    void menuChoice_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<tipoModoOperativo>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("angle");
        // This row and the next share the angle 0.0; only the mode and the index tell them apart.
        QTest::newRow("free") << 0 << modoSegmentoLibero << 0 << 0.0;
        // A favourite of 0 is horizontal/vertical, not free.
        QTest::newRow("favourite 0") << 1 << modoSegOrtog << 1 << 0.0;
        QTest::newRow("favourite 30") << 2 << modoSegObliquo << 2 << 30.0;
    }
    void menuChoice()
    {
        QFETCH(int, entry);
        QFETCH(tipoModoOperativo, mode);
        QFETCH(int, index);
        QFETCH(double, angle);
        MainWindow w;
        w.angoliPreferiti = {0, 30, 45, 60};
        w.aggiornaMenuAngoliTecnigrafo();
        // No row expects modoPassivo, so an entry that left the mode alone would fail.
        w.modoOperativo = modoPassivo;
        voce(w, entry)->trigger();
        QCOMPARE(w.modoOperativo, mode);
        QCOMPARE(w.angoloAttuale, index);
        QCOMPARE(w.gPOF.angoloTecnigrafoUtente, angle);
        // The mouse axes turn against the angle (y grows downwards).
        QCOMPARE(w.scene()->getAxisMouseX()->rotation(), -angle);
    }

    void dialogTwiceKeepsTheTypedAngle()
    {
        MainWindow w;
        w.angoliPreferiti = {0, 30, 45, 60};
        w.aggiornaMenuAngoliTecnigrafo();
        // A favourite is ticked first, so the empty list after the dialog shows that its tick was
        // taken away.
        voce(w, 2)->trigger();
        {
            // The block ends this watch before the next one is made, so each dialog has a single
            // watch to answer it.
            std::unique_ptr<ModalWatch> watch(rispondi(QStringLiteral("33")));
            voce(w, -1)->trigger();
            QCOMPARE(watch->shown(), 1);
        }
        // A typed angle belongs to no favourite, hence index -1 and no tick. The second dialog
        // starts from this state and must still replace 33 with 12.
        QCOMPARE(w.angoloAttuale, -1);
        QVERIFY(spuntate(w).isEmpty());
        {
            std::unique_ptr<ModalWatch> watch(rispondi(QStringLiteral("12")));
            voce(w, -1)->trigger();
            QCOMPARE(watch->shown(), 1);
        }
        QVERIFY(spuntate(w).isEmpty());
        QCOMPARE(w.gPOF.angoloTecnigrafoUtente, 12.0);
        QCOMPARE(w.modoOperativo, modoSegObliquo);
    }

    void cancelledDialogChangesNothing()
    {
        MainWindow w;
        w.angoliPreferiti = {0, 30, 45, 60};
        w.aggiornaMenuAngoliTecnigrafo();
        voce(w, 3)->trigger();
        // A null string counts as empty, so this watch presses Cancel.
        std::unique_ptr<ModalWatch> watch(rispondi(QString()));
        voce(w, -1)->trigger();
        QCOMPARE(watch->shown(), 1);
        QCOMPARE(w.modoOperativo, modoSegObliquo);
        QCOMPARE(w.angoloAttuale, 3);
        QCOMPARE(w.gPOF.angoloTecnigrafoUtente, 45.0);
        // The tick must still be on 45, the third favourite, although another entry was triggered
        // after it.
        QCOMPARE(spuntate(w), QList<int>{3});
        QCOMPARE(w.scene()->getAxisMouseX()->rotation(), -45.0);
    }

    void angleFromTheSelection_data()
    {
        // The kind is written straight into the window's selection state, so a row can pair an
        // element with a state that does not fit it. The angle is taken only when both agree.
        QTest::addColumn<QString>("element");
        QTest::addColumn<TipoSelezioneMultipla>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("segment") << "segment" << kSegmento << true;
        QTest::newRow("wall") << "wall" << kMuro << true;
        // Another kind leaves the angle, yet the fixed-angle mode is chosen.
        QTest::newRow("segment read as a rectangle") << "segment" << kRect << false;
        QTest::newRow("wall read as a segment's state") << "wall" << kSegmento << false;
        QTest::newRow("segment read as a wall's state") << "segment" << kMuro << false;
        QTest::newRow("segment among several") << "segment" << kMista << false;
        QTest::newRow("wall of two") << "wall" << kSoloDueMuri << false;
    }
    void angleFromTheSelection()
    {
        QFETCH(QString, element);
        QFETCH(TipoSelezioneMultipla, kind);
        QFETCH(bool, taken);
        MainWindow w;
        // 5 differs from the line's 37 and from 0, so an angle left alone can be told from one
        // taken or reset.
        w.gPOF.angoloTecnigrafoUtente = 5;
        w.modoOperativo = modoSegmentoLibero;
        // QLineF counts angles counter-clockwise on screen: the line runs about 239.6 right and
        // 180.5 up, and moving it keeps the 37 degrees.
        const QLineF line = QLineF::fromPolar(300, 37).translated(600, 400);
        CTipiElementi* e = nullptr;
        if (element == QLatin1String("segment")) {
            e = new CTipoSegRec(line, w.currentLayer(), &w);
        } else {
            auto* wall = new CTipoMurRec(w.currentLayer(), &w);
            // The axis is given in the wall's own coordinates, starting at its position, so the
            // wall lies along the same line as the segment would.
            wall->setPos(line.p1());
            wall->setAxe(QPointF(0, 0), line.p2() - line.p1());
            e = wall;
        }
        // Qt does not let the checked button of an exclusive group be unchecked directly, so the
        // other one is checked first. The fixed-angle button has to start unchecked, or the check
        // after the trigger would prove nothing.
        w.ui->toolButton_Segmento_libero->setChecked(true);
        w.ui->toolButton_segmento_angolo_fisso->setChecked(false);
        QVERIFY(!w.ui->toolButton_segmento_angolo_fisso->isChecked());
        w.m_list_currentSelection = {e};
        w.m_statoSelezione = kind;
        w.ui->actionAcquisisci_angolo->trigger();
        QVERIFY(w.ui->toolButton_segmento_angolo_fisso->isChecked());
        if (taken) {
            QCOMPARE(w.modoOperativo, modoSegObliquo);
            // The angle is worked out again from the end points, so it is compared with a
            // tolerance.
            QVERIFY(qAbs(w.gPOF.angoloTecnigrafoUtente - 37) < 1e-9);
            QCOMPARE(w.angoloAttuale, -1);
        } else {
            // Here only the tool button has changed: the operating mode and the 5 stay as they
            // were set.
            QCOMPARE(w.modoOperativo, modoSegmentoLibero);
            QCOMPARE(w.gPOF.angoloTecnigrafoUtente, 5.0);
        }
    }

    void angleNeedsASelection()
    {
        MainWindow w;
        w.m_list_currentSelection.clear();
        // The state claims a segment while the list is empty. The action has to go by the list,
        // and unlike the rows above it leaves even the button alone.
        w.m_statoSelezione = kSegmento;
        w.ui->toolButton_Segmento_libero->setChecked(true);
        w.ui->toolButton_segmento_angolo_fisso->setChecked(false);
        QVERIFY(!w.ui->toolButton_segmento_angolo_fisso->isChecked());
        w.ui->actionAcquisisci_angolo->trigger();
        QVERIFY(!w.ui->toolButton_segmento_angolo_fisso->isChecked());
    }
};

VELTOCAD_TEST_MAIN(TestDraftingAngle)
#include "tst_draftingangle.moc"
