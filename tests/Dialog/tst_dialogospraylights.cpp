// The render window's lights panel: one description a light element, named
// by its kind and its place in the list, names and types kept across
// refreshes.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogospraylights.h"
#include "documentoprova.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/extendedlight.h"
#include "geometry3d/osprayviewermain.h"
#include "scene/deletecommand.h"
#include "testenvironment.h"
#include "testfloor.h"

// Each test gets a new document with one floor and three lights, then builds a viewer on it and
// the panel on the viewer. The descriptions belong to the viewer's list, luci(), and the panel's
// list widget mirrors them by row, so the tests compare both.
class TestDialogOSPRayLights : public QObject
{
    Q_OBJECT

    CTipoLuceRec* luce(CTipoLucRec* floor, TipoLuce kind)
    {
        auto* light = new CTipoLuceRec(kind, floor);
        light->setMyDocument(m_doc.get());
        return light;
    }

    QListWidget* lista(DialogOSPRayLights& d)
    {
        return d.findChild<QListWidget*>(QStringLiteral("listWidget_lights"));
    }
    QComboBox* tipi(DialogOSPRayLights& d)
    {
        return d.findChild<QComboBox*>(QStringLiteral("comboBox_type"));
    }

    // Reads the names from the descriptions, not from the list widget, so it shows whether an edit
    // in the panel got through to the viewer.
    QStringList nomi(OSPRayViewerMain& w)
    {
        QStringList out;
        // qAsConst keeps the range loop from detaching the viewer's Qt container.
        for (const ExtendedLight* e : qAsConst(w.luci()))
            out << e->parameter(QStringLiteral("name")).toString();
        return out;
    }

private slots:
    void init()
    {
        // The document comes first, since the floor is added to it and luce() hands it to every
        // light.
        m_doc = std::make_unique<DocumentoProva>();
        m_floor = addTestFloor(m_doc.get());
        // Stacked in creation order: point, directional, spot.
        m_luci = {luce(m_floor, kPointLight), luce(m_floor, kDirectionLight), luce(m_floor, kSpotLight)};
    }

    void cleanup()
    {
        // The floor is taken out while its document still exists, hence before the reset.
        removeTestFloor(m_doc.get(), m_floor);
        m_doc.reset();
    }

    void nomiETipiDalGenere()
    {
        OSPRayViewerMain w(m_doc.get());
        DialogOSPRayLights d(&w);
        // The number is the place in the list, counted over all kinds: the only spot light is 2
        // because it comes third.
        QCOMPARE(nomi(w), QStringList({"Light_Sphere_0", "Light_Directional_1", "Light_Spot_2"}));
        QStringList generi;
        for (const ExtendedLight* e : qAsConst(w.luci()))
            generi << e->type();
        // The type is a separate string from the kind in the name: the light named Directional has
        // the type "distant".
        QCOMPARE(generi, QStringList({"sphere", "distant", "spot"}));
        // Each description points back to its element, row for row. This link is what contains()
        // searches, and a null list or a null light gives false.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.luci()[i]->ogreLight(), m_luci[i]);
        QCOMPARE(lista(d)->count(), 3);
        QCOMPARE(lista(d)->currentRow(), 0);
        QCOMPARE(lista(d)->item(2)->text(), QStringLiteral("Light_Spot_2"));
        QVERIFY(lista(d)->item(0)->flags() & Qt::ItemIsEditable);
        QVERIFY(DialogOSPRayLights::contains(&w.luci(), m_luci[1]));
        QVERIFY(!DialogOSPRayLights::contains(nullptr, m_luci[1]));
        QVERIFY(!DialogOSPRayLights::contains(&w.luci(), nullptr));
        QVERIFY(d.windowFlags() & Qt::Tool);
        QCOMPARE(d.windowTitle(), QStringLiteral("Luci"));
    }

    void aggiornaTieneINomi()
    {
        OSPRayViewerMain w(m_doc.get());
        DialogOSPRayLights d(&w);
        // Changing the item's text is enough to rename the description, as the names read after
        // the refresh show.
        lista(d)->item(1)->setText(QStringLiteral("Sole"));
        // An empty name is a name too.
        lista(d)->item(2)->setText(QString());
        // Added once the panel is built, so it has no description until the refresh button is
        // pressed.
        luce(m_floor, kPointLight);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton_refresh")), Qt::LeftButton);
        // The new light is the second sphere but gets 3, its place in the list. The two edited
        // names stay, the empty one included, and are not made up again.
        QCOMPARE(nomi(w), QStringList({"Light_Sphere_0", "Sole", "", "Light_Sphere_3"}));
        QCOMPARE(lista(d)->count(), 4);
        QCOMPARE(lista(d)->item(1)->text(), QStringLiteral("Sole"));
        QCOMPARE(w.luci()[3]->type(), QStringLiteral("sphere"));
    }

    void sceltaDelTipo()
    {
        OSPRayViewerMain w(m_doc.get());
        DialogOSPRayLights d(&w);
        QListWidget* l = lista(d);
        l->setCurrentRow(0);
        // "Directional " is the third entry.
        QCOMPARE(tipi(d)->itemText(2), QStringLiteral("Directional "));
        // Changing the index from code does not emit activated(), which stands for a choice by the
        // user, so the signal is invoked directly.
        QVERIFY(QMetaObject::invokeMethod(tipi(d), "activated", Q_ARG(int, 2)));
        QCOMPARE(w.luci()[0]->type(), QStringLiteral("distant"));
        // The box is moved away first. Otherwise it would still show 2 from before and the press
        // on the item would prove nothing.
        tipi(d)->setCurrentIndex(0);
        QVERIFY(QMetaObject::invokeMethod(l, "itemPressed", Q_ARG(QListWidgetItem*, l->item(0))));
        QCOMPARE(tipi(d)->currentIndex(), 2);
        // A type out of the box's list shows its first entry.
        w.luci()[2]->setType(QStringLiteral("luna"));
        QVERIFY(QMetaObject::invokeMethod(l, "itemPressed", Q_ARG(QListWidgetItem*, l->item(2))));
        QCOMPARE(tipi(d)->currentIndex(), 0);
        // The spot's own index.
        QVERIFY(QMetaObject::invokeMethod(l, "itemPressed", Q_ARG(QListWidgetItem*, l->item(1))));
        // Row 1 is the directional light, whose type is "distant", so the box returns from 0 to 2.
        QCOMPARE(tipi(d)->currentIndex(), 2);
    }

    void elementoCancellatoTieneLaDescrizione()
    {
        OSPRayViewerMain w(m_doc.get());
        DialogOSPRayLights d(&w);
        // Pushing the command runs it. The element is only marked as deleted and still exists, so
        // reading deleted() through the pointer is valid.
        m_doc->getUndoStack()->push(new DeleteCommand(m_luci[0]));
        QVERIFY(m_luci[0]->deleted());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton_refresh")), Qt::LeftButton);
        // The refresh drops no description for a light marked as deleted, so the count stays 3 in
        // the viewer and in the list.
        QCOMPARE(w.luci().size(), 3);
        QCOMPARE(lista(d)->count(), 3);
    }

    void chiusuraTogliLaSpunta()
    {
        OSPRayViewerMain w(m_doc.get());
        auto* azione = w.findChild<QAction*>(QStringLiteral("actionLuci"));
        QVERIFY(azione);
        QVERIFY(!azione->isVisible());
        auto* d = new DialogOSPRayLights(&w);
        // Ticked by hand, so that the check after close() sees a change and not the initial state.
        azione->setChecked(true);
        d->show();
        d->close();
        QVERIFY(!azione->isChecked());
        // The panel is read after close(), so closing must hide it without destroying it.
        QVERIFY(!d->isVisible());
    }

private:
    std::unique_ptr<DocumentoProva> m_doc;
    // This pointer and those in m_luci are valid from init() to cleanup() only.
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoLuceRec*> m_luci;
};

VELTOCAD_TEST_MAIN(TestDialogOSPRayLights)
#include "tst_dialogospraylights.moc"
