// The style strip sets an element through the class its kind's code names:
// a kind built on another kind's class takes only what its own row gives.
#include "elements/stilitipo.h"

#include <functional>

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/myarcgraphicitem.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The thickness and area colour an element shows, as its class keeps them.
struct Stile
{
    int spessore;
    QColor area;
};

using Crea = std::function<QGraphicsItem*(CTipoLucRec* floor, Documento* doc)>;
using Leggi = std::function<Stile(QGraphicsItem* item)>;

template <typename T>
QGraphicsItem* conDocumento(CTipoLucRec* floor, Documento* doc)
{
    return new T(floor, doc);
}

template <typename T>
QGraphicsItem* senzaDocumento(CTipoLucRec* floor, Documento*)
{
    return new T(floor);
}

template <typename T>
Stile leggi(QGraphicsItem* item)
{
    auto* element = static_cast<T*>(item);
    return {element->spessore(), element->coloreArea()};
}

} // namespace

Q_DECLARE_METATYPE(Crea)
Q_DECLARE_METATYPE(Leggi)

class TestStiliTipo : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void aKindTakesOnlyItsOwnRow_data();
    void aKindTakesOnlyItsOwnRow();

private:
    FloorFixture m_fixture{FloorFixture::SenzaScena};
    CTipoLucRec* m_floor = nullptr;
};

void TestStiliTipo::aKindTakesOnlyItsOwnRow_data()
{
    QTest::addColumn<Crea>("crea");
    QTest::addColumn<Leggi>("leggi");
    QTest::addColumn<bool>("preso");
    QTest::newRow("rectangle") << Crea(&conDocumento<CTipoRetRec>) << Leggi(&leggi<CTipoRetRec>) << true;
    // A cloud is built on the rectangle's class and takes nothing.
    QTest::newRow("cloud") << Crea(&senzaDocumento<CTipoCloudRec>) << Leggi(&leggi<CTipoRetRec>) << false;
    QTest::newRow("circle") << Crea(&conDocumento<CTipoEllisseRec>) << Leggi(&leggi<CTipoEllisseRec>) << true;
    // A sector has a row of its own: the circle's setters.
    QTest::newRow("sector") << Crea(&senzaDocumento<MyArcGraphicItem>) << Leggi(&leggi<CTipoEllisseRec>)
                            << true;
}

void TestStiliTipo::aKindTakesOnlyItsOwnRow()
{
    QFETCH(Crea, crea);
    QFETCH(Leggi, leggi);
    QFETCH(bool, preso);
    Documento* doc = m_fixture.document();
    QGraphicsItem* item = crea(m_floor, doc);
    CTipiElementi::di(item)->setMyDocument(doc);
    const Stile before = leggi(item);
    const int thickness = before.spessore == 3 ? 2 : 3;
    const QColor colour(12, 34, 56);
    QVERIFY(before.area != colour);

    doc->changeWidthItem(item, thickness);
    doc->changeColorAreaItem(item, colour);
    const Stile after = leggi(item);
    QCOMPARE(after.spessore, preso ? thickness : before.spessore);
    QCOMPARE(after.area, preso ? colour : before.area);
    QCOMPARE(StiliTipo::di(item) != nullptr, preso);
}

VELTOCAD_TEST_MAIN(TestStiliTipo)
#include "tst_stilitipo.moc"
