// The light page's dials and sliders: a drag shows every value on the
// selected lights and leaves one undo step; a change without a drag is a
// step of its own; undo gives each light its values from before.
#include <QAbstractSlider>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "testfloor.h"
#include "undorecord.h"

class TestLightSliders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragIsOneStep_data();
    void dragIsOneStep();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestLightSliders::init()
{
    m_floor = m_fixture.begin();
    m_fixture.window()->undoStack->clear();
    m_fixture.window()->selezionaTutto = true;
}

void TestLightSliders::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

using Getter = double (*)(const CTipoLuceRec*);

void TestLightSliders::dragIsOneStep_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<void*>("getter");
    // The property per unit of the slider.
    QTest::addColumn<double>("unit");
    const struct
    {
        const char* name;
        Getter get;
        double unit;
    } rows[] = {
        {"dial_direzioneLuceorizzontale_3", [](const CTipoLuceRec* l) { return l->angoloOrizzontale(); }, 1},
        {"dial_direzioneLuceVerticale_3", [](const CTipoLuceRec* l) { return l->angoloVerticale(); }, 1},
        {"horizontalSliderLuce_4", [](const CTipoLuceRec* l) { return l->intensity(); }, 0.01},
        {"horizontalSlider_angoloSpot_3", [](const CTipoLuceRec* l) { return l->angolo(); }, 1},
        {"horizontalSlider_angoloSpot_Esterno", [](const CTipoLuceRec* l) { return l->angoloEsterno(); }, 1},
        {"horizontalSlider_attCostante", [](const CTipoLuceRec* l) { return l->constantAttenuation(); },
         1.0 / 50},
        {"horizontalSlider_AttLineare", [](const CTipoLuceRec* l) { return l->linearAttenuation(); },
         1.0 / 5000},
        {"horizontalSlider_AttQuadratica", [](const CTipoLuceRec* l) { return l->quadraticAttenuation(); },
         1.0 / 500000},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << reinterpret_cast<void*>(r.get) << r.unit;
}

void TestLightSliders::dragIsOneStep()
{
    QFETCH(QString, slider);
    QFETCH(void*, getter);
    QFETCH(double, unit);
    const auto get = reinterpret_cast<Getter>(getter);
    MainWindow* w = m_fixture.window();
    auto* control = w->findChild<QAbstractSlider*>(slider);
    QVERIFY(control);

    auto* light = new CTipoLuceRec(kSpotLight, m_floor);
    light->setMyDocument(w);
    light->setPos(40, 60);
    light->setAngolo(1);
    light->setAngoloEsterno(2);
    light->setIntensity(0.013);
    light->setConstantAttenuation(0.00123);
    light->setLinearAttenuation(0.0000123);
    light->setQuadraticAttenuation(0.000000123);
    light->setFlag(QGraphicsItem::ItemIsSelectable, true);
    light->setSelected(true);
    const QByteArray before = elementRecord(light);

    const int span = control->maximum() - control->minimum();
    QVERIFY(span >= 3);
    const int first = control->minimum() + span / 3;
    const int last = control->minimum() + 2 * span / 3;
    {
        const QSignalBlocker quiet(control);
        control->setValue(control->minimum());
    }

    control->setSliderDown(true);
    control->setValue(first);
    QCOMPARE(get(light), first * unit);
    control->setValue(last);
    QCOMPARE(get(light), last * unit);
    QCOMPARE(w->undoStack->count(), 0);
    control->setSliderDown(false);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(get(light), last * unit);
    w->undoStack->undo();
    QCOMPARE(elementRecord(light), before);

    // A step without a drag.
    control->setValue(first);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(get(light), first * unit);
    w->undoStack->undo();
    QCOMPARE(elementRecord(light), before);
    w->undoStack->clear();
}

QTEST_MAIN(TestLightSliders)
#include "tst_lightsliders.moc"
