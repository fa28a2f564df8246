// Every row of the property table, on one element of each kind it reaches
// and on the default element with nothing selected, through the element
// panel's setter: whether it answers, the undo label, the floor's and the
// defaults' records and every page control after the step, its undo and its
// redo, for two values. The lines must be those in righeproprieta.txt
// beside this test, so that a change of how the rows are written changes
// none of what they do.
//
// VELTOCAD_RIGHE_SCRIVI=1 writes the file again from this build.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/valoreriempimento.h"
#include "defaultsblock.h"
#include "elementodelgenere.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

QString impronta(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(10));
}

// The defaults block without the run's private home, which it names.
QByteArray senzaCasa(QByteArray block)
{
    QByteArray casa;
    for (QChar c : TestEnvironment::current()->root())
        casa.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return block.replace(casa, QByteArray());
}

QString percorso()
{
    return QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/app/righeproprieta.txt");
}

// The kinds a row is tried on: its own, or a few of any kind.
QVector<int> generi(const RigaProprieta& riga)
{
    if (riga.anyType)
        return {TYPE_SEGMENTI, TYPE_RECT, TYPE_WALL, TYPE_TEXT};
    return riga.types;
}

} // namespace

class TestRigheProprieta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowDoesWhatItDid();

private:
    // Every control of every page of the element panel.
    QString pagine() const;
    // The state the step may touch.
    QString stato(CTipoLucRec* floor) const;
    // The row's step on the selection with one of its two values (0, 1).
    bool applica(Proprieta id, const std::type_info& tipo, int quale);
    // One row on one kind (-1: nothing selected) as one line.
    QString caso(const RigaProprieta& riga, int genere);

    FloorFixture m_fixture{FloorFixture::InUnaFinestra};
    MainWindow* m_w = nullptr;
    QByteArray m_predefiniti;
};

void TestRigheProprieta::initTestCase()
{
    m_w = m_fixture.window();
    QVERIFY(m_w);
    ensureMaterials(m_w, 3);
    m_predefiniti = defaultsBlock(*m_w);
}

QString TestRigheProprieta::pagine() const
{
    QStringList out;
    QStackedWidget* stack = m_w->ui->stackedWidget;
    for (int p = 0; p < stack->count(); ++p) {
        QStringList page;
        const QList<QWidget*> widgets = stack->widget(p)->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            QString value;
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                value = edit->text();
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
                value = spin->text();
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                value = QString::number(combo->currentIndex()) + combo->currentText();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                value = button->isCheckable() ? QString::number(button->isChecked()) : QString();
            else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
                value = QString::number(slider->value());
            else
                continue;
            page << widget->objectName() + QLatin1Char('=') + value + QLatin1Char(widget->isEnabled() ? 'e' : 'd');
        }
        out << impronta(page.join(QLatin1Char('\n')).toUtf8());
    }
    // The page shown, and one print of the pages' prints.
    return QString::number(stack->currentIndex()) + QLatin1Char(':')
           + impronta(out.join(QLatin1Char(',')).toUtf8());
}

QString TestRigheProprieta::stato(CTipoLucRec* floor) const
{
    return impronta(floorRecord(floor)) + QLatin1Char('/')
           + impronta(senzaCasa(defaultsBlock(*m_w))) + QLatin1Char('/') + QString::number(m_w->daAggiornare3D)
           + QString::number(m_w->aggiornaSubito3D) + QLatin1Char('/') + pagine();
}

bool TestRigheProprieta::applica(Proprieta id, const std::type_info& tipo, int quale)
{
    Scene* scene = m_w->scene();
    if (tipo == typeid(bool))
        return scene->applicaProprieta(id, quale == 0);
    if (tipo == typeid(int))
        return scene->applicaProprieta(id, quale == 0 ? 1 : 0);
    if (tipo == typeid(qreal))
        return scene->applicaProprieta(id, quale == 0 ? 37.5 : 12.25);
    if (tipo == typeid(QColor))
        return scene->applicaProprieta(id, quale == 0 ? QColor(200, 10, 10) : QColor(0, 128, 255, 200));
    if (tipo == typeid(QFont)) {
        QFont font(QStringLiteral("DejaVu Sans"), quale == 0 ? 14 : 9);
        font.setBold(quale == 0);
        return scene->applicaProprieta(id, font);
    }
    if (tipo == typeid(MarkerType))
        return scene->applicaProprieta(id, quale == 0 ? MarkerType(1) : MarkerType(2));
    if (tipo == typeid(CTipoMateriale*))
        return scene->applicaProprieta(id, m_w->materiale.at(quale + 1));
    if (tipo == typeid(ValoreRiempimento)) {
        ValoreRiempimento v;
        v.indice = quale;
        v.tipo = quale == 0 ? typefill(1) : undefined;
        PassoProprieta* passo = TabellaProprieta::crea(id, scene->selectedItems(), v, m_w);
        if (!passo)
            return false;
        m_w->pushUndoCommand(passo);
        return true;
    }
    return false;
}

QString TestRigheProprieta::caso(const RigaProprieta& riga, int genere)
{
    // Each case from the defaults a new window has.
    readDefaults(*m_w, m_predefiniti);
    CTipoLucRec* floor = m_fixture.begin();
    m_w->scene()->clearSelection();
    if (genere >= 0) {
        QGraphicsItem* item = elementoDelGenere(genere, floor, m_w, 0);
        if (!item) {
            m_fixture.end();
            return QStringLiteral("none");
        }
        m_w->selezionaTutto = true;
        item->setSelected(true);
        m_w->selezionaTutto = false;
    }
    QUndoStack* stack = m_w->getUndoStack();
    stack->clear();
    QStringList out;
    out << stato(floor);
    for (int quale = 0; quale < 2; ++quale) {
        m_w->daAggiornare3D = false;
        m_w->aggiornaSubito3D = false;
        const int prima = stack->count();
        const bool risposta = applica(riga.id, *riga.tipoValore, quale);
        out << QStringLiteral("v%1:%2 n%3 '%4'")
                   .arg(quale)
                   .arg(risposta)
                   .arg(stack->count() - prima)
                   .arg(stack->count() > prima ? stack->text(stack->count() - 1) : QString());
        out << QString::number(m_w->scene()->selectedItems().size()) + QLatin1Char(' ') + stato(floor);
        if (stack->count() > prima) {
            stack->undo();
            out << QStringLiteral("undo ") + stato(floor);
            stack->redo();
            out << QStringLiteral("redo ") + stato(floor);
            stack->undo();
        }
        stack->clear();
    }
    stack->clear();
    m_fixture.end();
    return out.join(QStringLiteral("\n    "));
}

void TestRigheProprieta::everyRowDoesWhatItDid()
{
    QStringList lines;
    for (int i = 0; i < int(Proprieta::Numero); ++i) {
        const RigaProprieta* riga = TabellaProprieta::riga(Proprieta(i));
        QVERIFY(riga);
        lines << QStringLiteral("row %1 none: ").arg(i) + caso(*riga, -1);
        for (int genere : generi(*riga))
            lines << QStringLiteral("row %1 kind %2: ").arg(i).arg(genere) + caso(*riga, genere);
    }
    const QByteArray scritto = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (qEnvironmentVariableIntValue("VELTOCAD_RIGHE_SCRIVI")) {
        QFile f(percorso());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(scritto);
        return;
    }
    QFile f(percorso());
    QVERIFY2(f.open(QIODevice::ReadOnly), "righeproprieta.txt");
    const QList<QByteArray> attese = f.readAll().split('\n');
    const QList<QByteArray> lette = scritto.split('\n');
    // The first line that differs, with the case it belongs to.
    for (int i = 0; i < qMin(attese.size(), lette.size()); ++i) {
        if (attese.at(i) != lette.at(i))
            QFAIL(QByteArray("line " + QByteArray::number(i + 1) + ": " + lette.at(i) + "\n expected: "
                             + attese.at(i))
                      .constData());
    }
    QCOMPARE(lette.size(), attese.size());
}

VELTOCAD_TEST_MAIN(TestRigheProprieta)
#include "tst_righeproprieta.moc"
