// The sun in the real window with its 3D view: "Genera luce solare..." makes
// a sun light of a place, date and time as one undo step; the place list
// comes back on Cancel and after a restart once saved; the sun animation
// runs the year and the day on a light and gives the other lights back.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDial>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QUndoStack>
#include <QFileDialog>
#include <QtTest>

#include <cmath>

#include <OgreLight.h>

#include "Dialog/dialogluceanno.h"
#include "Dialog/dialogposizionesole.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/tipoolocalita.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "core/messagehook.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

template <typename T>
T* campo(QDialog* d, const char* name)
{
    T* w = d->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

void premi(QDialog* d, QDialogButtonBox::StandardButton which)
{
    campo<QDialogButtonBox>(d, "buttonBox")->button(which)->click();
}

// The document's own lights, there before any test.
QList<CTipoLuceRec*> g_esistenti;

// The live lights of the overlay sheet that the tests made.
QList<CTipoLuceRec*> luciOverlay(MainWindow* w)
{
    QList<CTipoLuceRec*> lights;
    for (QGraphicsItem* child : w->overlayLayer->childItems())
        if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(child))
            if (!light->deleted() && !g_esistenti.contains(light))
                lights.append(light);
    return lights;
}

QStringList nomiLuoghi(const Documento& d)
{
    QStringList names;
    for (const TipooLocalita* place : d.localitaLatitudine)
        names << QStringLiteral("%1=%2").arg(place->Localita).arg(place->latititudine);
    return names;
}

bool finita(const CTipoLuceRec* light)
{
    const QVector3D d = light->getDirection();
    return std::isfinite(d.x()) && std::isfinite(d.y()) && std::isfinite(d.z()) &&
           std::isfinite(light->angoloOrizzontale()) && std::isfinite(light->angoloVerticale()) &&
           std::isfinite(light->rotation());
}

} // namespace

class TestSole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void okMakesOneUndoableSunLight();
    void launchersOpenTheDialog_data();
    void launchersOpenTheDialog();
    void switchOffTouchesOnlyTheOverlayLights();
    void everyLatitudeMakesAFiniteLight_data();
    void everyLatitudeMakesAFiniteLight();
    void dialAt180StoresNorthZero();
    void cancelGivesThePlacesBack_data();
    void cancelGivesThePlacesBack();
    void savedPlacesComeBackAfterARestart();

    void animationOfASelection_data();
    void animationOfASelection();
    void yearAndDayRunsPointTheLight();
    void ownSunGoesOnCancelAndEscape_data();
    void ownSunGoesOnCancelAndEscape();
    void ownSunKeptOnOkIsOneUndoStep();
    void yearRunFrames_data();
    void yearRunFrames();
    void dayRunFrames();
    void nothingClosesTheDialogDuringARun();

private:
    // Places the tests start from: two, the second current.
    void luoghiNoti();
    void selezionaSolo(CTipiElementi* element);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QVector<TipooLocalita*> m_luoghiPrima;
};

void TestSole::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    for (QGraphicsItem* child : m_w->overlayLayer->childItems())
        if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(child))
            g_esistenti.append(light);
}

void TestSole::cleanupTestCase()
{
    delete m_w;
}

void TestSole::luoghiNoti()
{
    qDeleteAll(m_w->localitaLatitudine);
    m_w->localitaLatitudine = {new TipooLocalita(QStringLiteral("Roma"), 41.9),
                               new TipooLocalita(QStringLiteral("Quaranta"), 40.0)};
    m_w->gPOX.ixLatitudine = 1;
    m_w->gPOX.numGiorno = 172;
    m_w->gPOX.numOra = 9;
    m_w->gPOX.numMinuto = 0;
    m_w->gPOX.orientamentoNord = 270;
    m_w->gPOF.oraDecimale = 9.0;
    m_w->gPOF.latitudineRad = 40 * M_PI / 180;
}

void TestSole::init()
{
    m_floor = addPointerTestFloor(m_w);
    luoghiNoti();
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestSole::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    for (CTipoLuceRec* light : luciOverlay(m_w)) {
        m_w->vista3D()->removeLight(light);
        light->setLightOgre3d(nullptr);
        delete light;
    }
    for (CTipoLuceRec* light : qAsConst(g_esistenti))
        light->setAccesa(true);
    removePointerTestFloor(m_w, m_floor);
}

void TestSole::selezionaSolo(CTipiElementi* element)
{
    m_w->scene()->clearSelection();
    if (auto* item = dynamic_cast<QGraphicsItem*>(element))
        item->setSelected(true);
}

void TestSole::okMakesOneUndoableSunLight()
{
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [](QDialog* d) { premi(d, QDialogButtonBox::Ok); });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(watch.failures().isEmpty());

    const QList<CTipoLuceRec*> lights = luciOverlay(m_w);
    QCOMPARE(lights.size(), 1);
    CTipoLuceRec* sun = lights.first();
    QCOMPARE(sun->lightType(), kDirectionLight);
    QVERIFY(sun->isSelected());
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{sun});
    QCOMPARE(m_w->paginaPannello(), int(kLucePanel));
    QVERIFY(sun->getLightOgre3d());
    QCOMPARE(sun->getLightOgre3d()->getType(), Ogre::Light::LT_DIRECTIONAL);
    QVERIFY(std::fabs(sun->getDirection().x() + 0.64871f) < 1e-4f);
    QVERIFY(std::fabs(sun->getDirection().y() - 0.11214f) < 1e-4f);
    QVERIFY(std::fabs(sun->angoloOrizzontale() - 99.807) < 1e-3);
    QVERIFY(std::fabs(sun->angoloVerticale() - 48.828) < 1e-3);
    QCOMPARE(sun->rotation(), sun->angoloOrizzontale());
    QCOMPARE(sun->lightColor(), QColor(Qt::white));
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->modificato());
    settlePaint();
    QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("sole"), QStringLiteral("sun made"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    m_w->undoStack->undo();
    QVERIFY(luciOverlay(m_w).isEmpty());
    QVERIFY(!sun->isVisible());
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("sole"), QStringLiteral("sun undone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->redo();
    QCOMPARE(luciOverlay(m_w), lights);
}

void TestSole::launchersOpenTheDialog_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::newRow("menu") << "menu";
    QTest::newRow("light page button") << "button";
}

void TestSole::launchersOpenTheDialog()
{
    QFETCH(QString, launcher);
    QString title;
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [&](QDialog* d) {
        title = d->windowTitle();
        premi(d, QDialogButtonBox::Cancel);
    });
    if (launcher == QLatin1String("menu")) {
        QVERIFY(m_w->ui->actionGenera_luce_solare->isEnabled());
        m_w->ui->actionGenera_luce_solare->trigger();
    } else {
        QVERIFY(m_w->ui->pushButton_crealuce->isEnabled());
        m_w->ui->pushButton_crealuce->click();
    }
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(title, QStringLiteral("Posizione Sole"));
    QVERIFY(luciOverlay(m_w).isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestSole::switchOffTouchesOnlyTheOverlayLights()
{
    auto* older = new CTipoLuceRec(kDirectionLight, m_w->overlayLayer);
    older->setMyDocument(m_w);
    m_w->vista3D()->addLight(older);
    auto* lamp = new CTipoLuceRec(kPointLight, m_floor);
    lamp->setMyDocument(m_w);
    QVERIFY(older->accesa() && lamp->accesa());
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [](QDialog* d) {
        campo<QCheckBox>(d, "checkBox")->setChecked(true);
        premi(d, QDialogButtonBox::Ok);
    });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(m_w->gPOX.spengiTutteLeLuci);
    QVERIFY(!older->accesa());
    QVERIFY(!older->getLightOgre3d()->isVisible());
    QVERIFY(lamp->accesa());
    const QList<CTipoLuceRec*> lights = luciOverlay(m_w);
    QCOMPARE(lights.size(), 2);
    QVERIFY(lights.last()->accesa() || lights.first()->accesa());
    delete lamp;
    m_w->gPOX.spengiTutteLeLuci = false;
}

void TestSole::everyLatitudeMakesAFiniteLight_data()
{
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<int>("mese");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<QString>("alba");
    QTest::addColumn<QString>("durata");
    QTest::newRow("equator") << 0.0 << 5 << 21 << "6:0" << "12:0";
    QTest::newRow("80 N, polar day") << 80.0 << 5 << 21 << QStringLiteral("\u2014") << "24:0";
    QTest::newRow("80 N, polar night") << 80.0 << 11 << 21 << QStringLiteral("\u2014") << "0:0";
}

void TestSole::everyLatitudeMakesAFiniteLight()
{
    QFETCH(double, latitudine);
    QFETCH(int, mese);
    QFETCH(int, giorno);
    QFETCH(QString, alba);
    QFETCH(QString, durata);
    // The sun dialog is itself modal: messages are only recorded.
    QStringList said;
    const MessageHook::Show before =
        MessageHook::setShow([&](const MessageHook::Message& message) { said << message.text; });
    const auto restore = qScopeGuard([&] { MessageHook::setShow(before); });
    QString shownAlba, shownTramonto, shownDurata;
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [&](QDialog* d) {
        campo<QLineEdit>(d, "lineEdit_latitudine")->setText(QString::number(latitudine));
        campo<QLineEdit>(d, "lineEdit_nome")->setText(QStringLiteral("Altrove"));
        campo<QPushButton>(d, "pushButton_piu")->click();
        // The month as the user picks it.
        auto* month = campo<QComboBox>(d, "comboBox_mese");
        month->setCurrentIndex(mese);
        QMetaObject::invokeMethod(month, "activated", Q_ARG(int, mese));
        campo<QSpinBox>(d, "spinBox_giorno")->setValue(giorno);
        shownAlba = campo<QLabel>(d, "label_alba")->text();
        shownTramonto = campo<QLabel>(d, "label_tramonto")->text();
        shownDurata = campo<QLabel>(d, "label_duratainsolazione")->text();
        premi(d, QDialogButtonBox::Ok);
    });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QCOMPARE(m_w->gPOF.latitudineRad, latitudine * 0.017453292519943295);
    QCOMPARE(shownAlba, alba);
    if (alba == QStringLiteral("\u2014"))
        QCOMPARE(shownTramonto, alba);
    QCOMPARE(shownDurata, durata);
    const QList<CTipoLuceRec*> lights = luciOverlay(m_w);
    QCOMPARE(lights.size(), 1);
    QVERIFY(finita(lights.first()));
}

void TestSole::dialAt180StoresNorthZero()
{
    QString label;
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [&](QDialog* d) {
        // North 270 shows as 90 on the dial.
        QCOMPARE(campo<QDial>(d, "dial_direzione")->value(), 90);
        QCOMPARE(campo<QLabel>(d, "label_direzione")->text(), QStringLiteral("270"));
        campo<QDial>(d, "dial_direzione")->setValue(180);
        label = campo<QLabel>(d, "label_direzione")->text();
        premi(d, QDialogButtonBox::Ok);
    });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(label, QStringLiteral("360"));
    QCOMPARE(m_w->gPOX.orientamentoNord, 0.0);
    // The same sun direction; the horizontal angle turned by the north.
    CTipoLuceRec* sun = luciOverlay(m_w).value(0);
    QVERIFY(sun);
    QVERIFY(std::fabs(sun->getDirection().x() + 0.64871f) < 1e-4f);
    QVERIFY(std::fabs(sun->angoloOrizzontale() - (99.807 - 270 + 360)) < 1e-3);
}

void TestSole::cancelGivesThePlacesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
}

void TestSole::cancelGivesThePlacesBack()
{
    QFETCH(QString, how);
    const QStringList before = nomiLuoghi(*m_w);
    QStringList during;
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [&](QDialog* d) {
        auto* places = campo<QComboBox>(d, "comboBox_localita");
        QCOMPARE(places->currentText(), QStringLiteral("Quaranta"));
        campo<QPushButton>(d, "pushButton_meno")->click();
        // The remaining place is current and applied.
        QCOMPARE(places->currentText(), QStringLiteral("Roma"));
        campo<QLineEdit>(d, "lineEdit_nome")->setText(QStringLiteral("Roma Nord"));
        campo<QPushButton>(d, "pushButton_modifica")->click();
        during = nomiLuoghi(*m_w);
        if (how == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            premi(d, QDialogButtonBox::Cancel);
    });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(during, QStringList{QStringLiteral("Roma Nord=41.9")});
    QCOMPARE(nomiLuoghi(*m_w), before);
    QVERIFY(luciOverlay(m_w).isEmpty());
}

void TestSole::savedPlacesComeBackAfterARestart()
{
    ModalWatch watch(DialogPosizioneSole::staticMetaObject, [&](QDialog* d) {
        campo<QLineEdit>(d, "lineEdit_latitudine")->setText(QStringLiteral("-33.9"));
        campo<QLineEdit>(d, "lineEdit_nome")->setText(QStringLiteral("Sydney"));
        campo<QPushButton>(d, "pushButton_piu")->click();
        campo<QSpinBox>(d, "spinBox_ora")->setValue(15);
        premi(d, QDialogButtonBox::Save);
    });
    m_w->ui->actionGenera_luce_solare->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(luciOverlay(m_w).isEmpty());
    const QStringList saved = nomiLuoghi(*m_w);
    QCOMPARE(saved.size(), 3);

    MainWindow again;
    QCOMPARE(nomiLuoghi(again), saved);
    QCOMPARE(again.gPOX.ixLatitudine, 2);
    QCOMPARE(again.gPOX.numOra, 15);
    QCOMPARE(again.gPOX.numGiorno, 172);
}

// --- the animation ---

void TestSole::animationOfASelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("point light") << int(kPointLight) << "La luce non è direzionale. Seleziona una luce direzionale";
    QTest::newRow("spot light") << int(kSpotLight) << "La luce non è direzionale. Seleziona una luce direzionale";
    QTest::newRow("not a light") << -1 << "Seleziona una luce direzionale";
}

void TestSole::animationOfASelection()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    CTipiElementi* element = nullptr;
    if (kind >= 0) {
        auto* light = new CTipoLuceRec(TipoLuce(kind), m_floor);
        light->setMyDocument(m_w);
        element = light;
    } else {
        auto* polygon = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}), m_floor);
        polygon->setMyDocument(m_w);
        polygon->setSelectableMovable();
        element = polygon;
    }
    QVERIFY(element);
    selezionaSolo(element);
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    MessageRecord messages;
    m_w->ui->actionAnimazione_sole->trigger();
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.dialogs(), 0);
    m_w->scene()->clearSelection();
    delete element;
}

void TestSole::yearAndDayRunsPointTheLight()
{
    auto* given = new CTipoLuceRec(kDirectionLight, m_w->overlayLayer);
    given->setMyDocument(m_w);
    m_w->vista3D()->addLight(given);
    given->setObjectName(QStringLiteral("mine"));
    selezionaSolo(given);
    QString date, hour;
    QVector3D afterYear, afterDay;
    ModalWatch watch(DialogLuceAnno::staticMetaObject, [&](QDialog* d) {
        auto* dialog = static_cast<DialogLuceAnno*>(d);
        QCOMPARE(dialog->luce(), given);
        // A given light keeps the form's own state: film on.
        campo<QGroupBox>(d, "groupBox_3")->setChecked(false);
        auto* year = campo<QSlider>(d, "horizontalSlider_anno");
        year->setValue(60);
        date = campo<QLabel>(d, "label_data")->text();
        campo<QPushButton>(d, "pushButton")->click();
        QCOMPARE(year->value(), 365);
        afterYear = given->getDirection();
        campo<QPushButton>(d, "pushButton_giorno")->click();
        QCOMPARE(campo<QSlider>(d, "horizontalSlider_giorno")->value(), 199);
        hour = campo<QLabel>(d, "label_ora")->text();
        afterDay = given->getDirection();
        premi(d, QDialogButtonBox::Ok);
    });
    m_w->ui->pushButton_animazioneluce->click();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(watch.failures().isEmpty());
    QCOMPARE(date, QDate(QDate::currentDate().year(), 3, 1).toString());
    QCOMPARE(given->objectName(), QString());
    // The year at the working hour 9:00 ends on 31 December.
    const utility::PosizioneSole dicembre = utility::posizioneSole(365, 9.0, 40 * M_PI / 180, 270);
    QCOMPARE(afterYear, dicembre.direzione);
    // The day runs on the stored day 172, its last step one before sunset.
    double alba = 0, tramonto = 0;
    QVERIFY(utility::albaTramonto(172, 40 * M_PI / 180, alba, tramonto));
    const double last = 199 * (tramonto - alba) / 200 + alba;
    QCOMPARE(hour, utility::OraDecToOraMinutoStr(last));
    QCOMPARE(afterDay, utility::posizioneSole(172, last, 40 * M_PI / 180, 270).direzione);
    QCOMPARE(given->angoloOrizzontale(), utility::posizioneSole(172, last, 40 * M_PI / 180, 270).orizzontale);
    QVERIFY(luciOverlay(m_w).contains(given));
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestSole::ownSunGoesOnCancelAndEscape_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close control") << "close";
}

void TestSole::ownSunGoesOnCancelAndEscape()
{
    QFETCH(QString, how);
    auto* onLight = new CTipoLuceRec(kDirectionLight, m_w->overlayLayer);
    onLight->setMyDocument(m_w);
    m_w->vista3D()->addLight(onLight);
    auto* offLamp = new CTipoLuceRec(kPointLight, m_floor);
    offLamp->setMyDocument(m_w);
    offLamp->setAccesa(false);
    m_w->vista3D()->addLight(offLamp);
    int during = -1;
    bool othersOff = false;
    ModalWatch watch(DialogLuceAnno::staticMetaObject, [&](QDialog* d) {
        auto* dialog = static_cast<DialogLuceAnno*>(d);
        QVERIFY(dialog->luce());
        QCOMPARE(dialog->luce()->objectName(), QStringLiteral("newsun"));
        QVERIFY(dialog->luce()->getLightOgre3d());
        during = luciOverlay(m_w).size();
        othersOff = !onLight->accesa() && !onLight->getLightOgre3d() && !offLamp->getLightOgre3d();
        campo<QSlider>(d, "horizontalSlider_anno")->setValue(100);
        if (how == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            d->close();
        else
            premi(d, QDialogButtonBox::Cancel);
    });
    m_w->ui->actionAnimazione_sole->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(watch.failures().isEmpty());
    QCOMPARE(during, 2);
    QVERIFY(othersOff);
    QCOMPARE(luciOverlay(m_w), QList<CTipoLuceRec*>{onLight});
    QVERIFY(onLight->accesa());
    QVERIFY(onLight->getLightOgre3d());
    QVERIFY(!offLamp->accesa());
    QVERIFY(offLamp->getLightOgre3d());
    QCOMPARE(m_w->undoStack->count(), 0);
    delete offLamp;
}

void TestSole::ownSunKeptOnOkIsOneUndoStep()
{
    ModalWatch watch(DialogLuceAnno::staticMetaObject, [&](QDialog* d) {
        campo<QSlider>(d, "horizontalSlider_anno")->setValue(172);
        premi(d, QDialogButtonBox::Ok);
    });
    m_w->ui->actionAnimazione_sole->trigger();
    QCOMPARE(watch.shown(), 1);
    const QList<CTipoLuceRec*> lights = luciOverlay(m_w);
    QCOMPARE(lights.size(), 1);
    QCOMPARE(lights.first()->objectName(), QStringLiteral("newsun"));
    QVERIFY(lights.first()->accesa());
    QCOMPARE(lights.first()->getDirection(), utility::posizioneSole(172, 9.0, 40 * M_PI / 180, 270).direzione);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->modificato());
    m_w->undoStack->undo();
    QVERIFY(luciOverlay(m_w).isEmpty());
}

void TestSole::yearRunFrames_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("frames");
    QTest::newRow("from day 1") << 1 << 364;
    QTest::newRow("from day 200") << 200 << 365;
}

// The frames are counted as the run writes them, on a dialog of the
// dialog's own sun shown by the test; the encode is cancelled at its save
// dialog, so that the frames' folder is seen while it lives.
void TestSole::yearRunFrames()
{
    QFETCH(int, start);
    QFETCH(int, frames);
    QStringList files;
    QSize size;
    DialogLuceAnno dialog(nullptr, m_w);
    dialog.initDialog();
    dialog.show();
    campo<QGroupBox>(&dialog, "groupBox_3")->setChecked(true);
    campo<QComboBox>(&dialog, "comboBox_formato")->setCurrentIndex(0);
    auto* year = campo<QSlider>(&dialog, "horizontalSlider_anno");
    year->setValue(start);
    QObject::connect(year, &QSlider::valueChanged, &dialog, [&](int v) {
        if (v == 365) {
            QDir folder(dialog.cartellaFrame());
            files = folder.entryList(QDir::Files, QDir::Name);
            size = QImage(folder.filePath(QStringLiteral("frame_0.png"))).size();
        }
    });
    ModalWatch save(QFileDialog::staticMetaObject, [&](QDialog* d) { d->reject(); });
    campo<QPushButton>(&dialog, "pushButton")->click();
    QCOMPARE(save.shown(), 1);
    QCOMPARE(dialog.frameScritti(), frames);
    QVERIFY(dialog.cartellaFrame().isEmpty());
    // Numbered from 0 without gaps.
    QCOMPARE(files.size(), frames);
    QVERIFY(files.contains(QStringLiteral("frame_0.png")));
    QVERIFY(files.contains(QStringLiteral("frame_%1.png").arg(frames - 1)));
    QCOMPARE(size, QSize(954, 480));
    dialog.reject();
    QVERIFY(luciOverlay(m_w).isEmpty());
}

void TestSole::dayRunFrames()
{
    DialogLuceAnno dialog(nullptr, m_w);
    dialog.initDialog();
    dialog.show();
    campo<QGroupBox>(&dialog, "groupBox_3")->setChecked(true);
    campo<QComboBox>(&dialog, "comboBox_formato")->setCurrentIndex(5);
    campo<QCheckBox>(&dialog, "checkBox_verticale")->setChecked(true);
    dialog.risoluzioneVideo();
    QCOMPARE(QSize(dialog.larghezzaFrame(), dialog.altezzaFrame()), QSize(4320, 7680));
    campo<QComboBox>(&dialog, "comboBox_formato")->setCurrentIndex(0);
    campo<QCheckBox>(&dialog, "checkBox_verticale")->setChecked(false);
    ModalWatch save(QFileDialog::staticMetaObject, [&](QDialog* d) { d->reject(); });
    campo<QPushButton>(&dialog, "pushButton_giorno")->click();
    QCOMPARE(save.shown(), 1);
    QCOMPARE(dialog.frameScritti(), 200);
    dialog.reject();
}

void TestSole::nothingClosesTheDialogDuringARun()
{
    bool stillOpen = false, buttonsOff = false;
    int runs = 0;
    ModalWatch watch(DialogLuceAnno::staticMetaObject, [&](QDialog* d) {
        auto* dialog = static_cast<DialogLuceAnno*>(d);
        campo<QGroupBox>(d, "groupBox_3")->setChecked(false);
        auto* hours = campo<QSlider>(d, "horizontalSlider_giorno");
        QObject::connect(hours, &QSlider::valueChanged, d, [&, dialog, d](int v) {
            if (v != 50)
                return;
            ++runs;
            buttonsOff = !campo<QPushButton>(d, "pushButton")->isEnabled() &&
                         !campo<QDialogButtonBox>(d, "buttonBox")->isEnabled();
            // Neither the keys nor the close control nor a second run end it.
            QTest::keyClick(d, Qt::Key_Escape);
            d->close();
            dialog->reject();
            QMetaObject::invokeMethod(campo<QPushButton>(d, "pushButton"), "click");
            stillOpen = d->isVisible() && dialog->inCorso() && dialog->luce();
        });
        campo<QPushButton>(d, "pushButton_giorno")->click();
        QVERIFY(d->isVisible());
        QVERIFY(!dialog->inCorso());
        QVERIFY(campo<QPushButton>(d, "pushButton")->isEnabled());
        premi(d, QDialogButtonBox::Cancel);
    });
    m_w->ui->actionAnimazione_sole->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(runs, 1);
    QVERIFY(buttonsOff);
    QVERIFY(stillOpen);
    QVERIFY(luciOverlay(m_w).isEmpty());
}

VELTOCAD_TEST_MAIN(TestSole)
#include "tst_gl_sole.moc"
