// The document's list of the selection as elements join and leave it one by
// one: each is listed once, in the order it came, the kind is the first
// one's, and a list changed elsewhere in between (emptied, replaced, edited
// in place) is what the next element finds; with no kind chosen to pick,
// only the camera's parts are picked.
#include <QtTest>

#include <memory>

#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// A stand-in of any kind: only its type code.
class DelGenere : public QGraphicsRectItem
{
public:
    explicit DelGenere(int code)
        : m_code(code)
    {
    }
    int type() const override { return QGraphicsItem::UserType + m_code; }

private:
    int m_code;
};

// Not an element: chosen, it lets go of another, as an element can.
class LasciaAltro : public QGraphicsRectItem
{
public:
    LasciaAltro(const QRectF& r, QGraphicsItem* parent, QGraphicsItem* other)
        : QGraphicsRectItem(r, parent)
        , m_other(other)
    {
        setFlag(ItemIsSelectable);
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemSelectedChange && value.toBool())
            m_other->setSelected(false);
        return QGraphicsRectItem::itemChange(change, value);
    }

private:
    QGraphicsItem* m_other;
};

// Segments named A, B, ... side by side on floor, a metre apart.
std::map<QChar, CTipoSegRec*> affiancati(Documento* doc, CTipoLucRec* floor, int count)
{
    std::map<QChar, CTipoSegRec*> out;
    for (int i = 0; i < count; ++i) {
        auto* e = new CTipoSegRec(QLineF(100 * i, 0, 100 * i + 10, 10), floor, doc);
        e->setSelectableMovable();
        out[QChar('A' + i)] = e;
    }
    return out;
}
} // namespace

class TestDocumentoSelezione : public QObject
{
    Q_OBJECT

private slots:
    void annotaSelezione_data();
    void annotaSelezione();
    void blockLeavesTheList();
    void toolkitChangesOfMany_data();
    void toolkitChangesOfMany();
    void aTextLetGoLeavesTheList_data();
    void aTextLetGoLeavesTheList();
    void selectedItemsAsTheToolkitGivesThem_data();
    void selectedItemsAsTheToolkitGivesThem();
    void pickedWithNoKindChosen();
};

void TestDocumentoSelezione::annotaSelezione_data()
{
    // "+A" selects A, "-A" deselects it; "clear", "set B" (a new list),
    // "drop A" (removed in place) and "put B" (written over the first, in
    // place) change the list elsewhere.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("kind");
    QTest::newRow("one") << "+A"
                         << "A" << int(kSegmento);
    QTest::newRow("two, in order") << "+B +A"
                                   << "BA" << int(kMista);
    QTest::newRow("the same twice") << "+A +A"
                                    << "A" << int(kSegmento);
    QTest::newRow("one of two leaves") << "+A +B -A"
                                       << "B" << int(kMista);
    QTest::newRow("the last leaves") << "+A -A"
                                     << "" << int(kNessuna);
    QTest::newRow("one never listed leaves") << "+A -B"
                                             << "A" << int(kMista);
    QTest::newRow("emptied elsewhere") << "+A +B clear +A"
                                       << "A" << int(kSegmento);
    QTest::newRow("replaced elsewhere") << "+A set B +B +C"
                                        << "BC" << int(kMista);
    QTest::newRow("replaced, then left") << "+A set B -A"
                                         << "B" << int(kMista);
    QTest::newRow("edited in place elsewhere") << "+A +B drop A +A"
                                               << "BA" << int(kMista);
    QTest::newRow("written over in place elsewhere") << "+A put B +A"
                                                     << "BA" << int(kMista);
    QTest::newRow("edited in place, then left") << "+A +B drop B -A"
                                                << "" << int(kNessuna);
}

void TestDocumentoSelezione::annotaSelezione()
{
    QFETCH(QString, steps);
    QFETCH(QString, list);
    QFETCH(int, kind);
    DocumentoProva doc;
    std::map<QChar, std::unique_ptr<CTipoSegRec>> elements;
    auto element = [&](QChar name) {
        auto& e = elements[name];
        if (!e)
            e = std::make_unique<CTipoSegRec>(QLineF(0, 0, 10, 10), nullptr, &doc);
        return e.get();
    };
    const QStringList words = steps.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        const QString& w = words.at(i);
        if (w == QLatin1String("clear"))
            doc.m_list_currentSelection.clear();
        else if (w == QLatin1String("set"))
            doc.m_list_currentSelection = {element(words.at(++i).at(0))};
        else if (w == QLatin1String("put"))
            doc.m_list_currentSelection[0] = element(words.at(++i).at(0));
        else if (w == QLatin1String("drop"))
            doc.m_list_currentSelection.removeAll(element(words.at(++i).at(0)));
        else
            doc.annotaSelezione(element(w.at(1)), w.at(0) == QLatin1Char('+'), kSegmento);
    }
    QList<CTipiElementi*> expected;
    for (QChar name : list)
        expected << element(name);
    QCOMPARE(doc.m_list_currentSelection, expected);
    QCOMPARE(int(doc.m_statoSelezione), kind);
}

void TestDocumentoSelezione::blockLeavesTheList()
{
    DocumentoProva doc;
    CTipoSegRec a(QLineF(0, 0, 10, 10), nullptr, &doc);
    doc.annotaSelezione(&a, true, kSegmento);
    {
        BloccoSelezione block(&doc);
        doc.annotaSelezione(&a, false, kSegmento);
        QCOMPARE(doc.m_list_currentSelection.size(), 1);
    }
    doc.annotaSelezione(&a, false, kSegmento);
    QVERIFY(doc.m_list_currentSelection.isEmpty());
    QCOMPARE(doc.m_statoSelezione, kNessuna);
}

void TestDocumentoSelezione::toolkitChangesOfMany_data()
{
    // The elements A to E side by side, chosen one by one in the order of
    // "chosen"; then the toolkit's clear, or its band over "band" (a "*"
    // in it: an item above A that lets go of A as the band takes it).
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("kind");
    QTest::newRow("clear") << "DBAEC" << "-" << "" << int(kNessuna);
    QTest::newRow("band keeps two") << "DBAEC" << "BE" << "BE" << int(kMista);
    QTest::newRow("band keeps the last") << "DBAEC" << "C" << "C" << int(kMista);
    QTest::newRow("band takes one more") << "AB" << "BC" << "BC" << int(kMista);
    QTest::newRow("band over none chosen") << "" << "CA" << "CA" << int(kMista);
    QTest::newRow("band over one chosen alone") << "" << "B" << "B" << int(kSegmento);
    QTest::newRow("band lets go of one and takes it back") << "ABC" << "*AC" << "CA" << int(kMista);
}

// The toolkit changes many selections in one go and tells of them once:
// whoever hears of it finds the list as one by one would have left it.
void TestDocumentoSelezione::toolkitChangesOfMany()
{
    QFETCH(QString, chosen);
    QFETCH(QString, band);
    QFETCH(QString, list);
    QFETCH(int, kind);
    DocumentoProva doc;
    Scene* scene = doc.scene();
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    doc.selezionaTutto = true;
    std::map<QChar, CTipoSegRec*> elements = affiancati(&doc, floor, 5);
    auto* letGo = new LasciaAltro(QRectF(-5, -5, 20, 20), floor, elements['A']);
    // Above the elements, chosen ones raised too: the band takes it first.
    letGo->setZValue(1e6);
    for (QChar c : chosen)
        elements[c]->setSelected(true);
    QList<CTipiElementi*> heard;
    bool told = false;
    QObject::connect(scene, &QGraphicsScene::selectionChanged, [&] {
        heard = doc.m_list_currentSelection;
        told = true;
    });
    if (band == QLatin1String("-")) {
        scene->clearSelection();
    } else {
        QPainterPath path;
        for (QChar c : band)
            path.addRect(c == QLatin1Char('*') ? QRectF(-5, -5, 20, 20)
                                               : QRectF(100 * (c.unicode() - 'A') - 2, -2, 14, 14));
        scene->setSelectionArea(path);
    }
    QList<CTipiElementi*> expected;
    for (QChar name : list)
        expected << elements[name];
    QVERIFY(told);
    QCOMPARE(heard, expected);
    QCOMPARE(doc.m_list_currentSelection, expected);
    QCOMPARE(int(doc.m_statoSelezione), kind);
    doc.selezionaTutto = false;
    removeTestFloor(&doc, floor);
}

void TestDocumentoSelezione::aTextLetGoLeavesTheList_data()
{
    QTest::addColumn<bool>("alone");
    QTest::newRow("let go alone") << true;
    QTest::newRow("in the toolkit's clear, as Esc does") << false;
}

// Chosen with the whole floor, then let go of where a text could not be
// chosen: a text refused its deselection too, and stayed in the list.
void TestDocumentoSelezione::aTextLetGoLeavesTheList()
{
    QFETCH(bool, alone);
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    auto* text = new CTipoTxtRec(floor, &doc);
    text->setPlainText(QStringLiteral("Testo"));
    text->setSelectableMovable();
    CTipoSegRec* segment = affiancati(&doc, floor, 1)['A'];
    doc.selezionaTutto = true;
    text->setSelected(true);
    segment->setSelected(true);
    doc.selezionaTutto = false;
    QCOMPARE(doc.m_list_currentSelection.size(), 2);
    if (alone)
        text->setSelected(false);
    else
        doc.scene()->clearSelection();
    QVERIFY(!text->isSelected());
    QCOMPARE(doc.m_list_currentSelection.contains(text), false);
    QCOMPARE(doc.m_list_currentSelection.size(), alone ? 1 : 0);
    removeTestFloor(&doc, floor);
}

void TestDocumentoSelezione::selectedItemsAsTheToolkitGivesThem_data()
{
    // Ten elements, A to J: "+A" chooses A, "-A" lets it go, "hA" hides
    // it, "xA" takes it out of the scene, "dA" deletes it; "?" asks in
    // between, as a window does after each change.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none") << "" << "";
    QTest::newRow("some") << "+C +A +H" << "ACH";
    QTest::newRow("one let go") << "+C +A +H -A ?" << "CH";
    QTest::newRow("let go before asked") << "+C +A -C +D" << "AD";
    QTest::newRow("most let go, then asked twice") << "+A +B +C +D +E +F +G +H -A -B -C -D -E -F -G ? ?" << "H";
    QTest::newRow("let go, chosen again") << "+A +B -A ? +A" << "AB";
    QTest::newRow("hidden") << "+A +B hA ?" << "B";
    QTest::newRow("taken out") << "+A +B xB" << "A";
    QTest::newRow("deleted, once let go") << "+A +B -B ? dB" << "A";
    QTest::newRow("deleted while chosen") << "+A +B dA ?" << "B";
}

// The scene's own call gives what the toolkit's gives, however the items
// left the selection and whenever it was asked.
void TestDocumentoSelezione::selectedItemsAsTheToolkitGivesThem()
{
    QFETCH(QString, steps);
    QFETCH(QString, chosen);
    DocumentoProva doc;
    Scene* scene = doc.scene();
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    doc.selezionaTutto = true;
    std::map<QChar, CTipoSegRec*> elements = affiancati(&doc, floor, 10);
    for (const QString& w : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w == QLatin1String("?")) {
            scene->selectedItems();
            continue;
        }
        CTipoSegRec*& e = elements[w.at(1)];
        switch (w.at(0).toLatin1()) {
        case '+': e->setSelected(true); break;
        case '-': e->setSelected(false); break;
        case 'h': e->setVisible(false); break;
        case 'x': scene->removeItem(e); break;
        case 'd': delete e; e = nullptr; break;
        }
    }
    QSet<QGraphicsItem*> expected;
    for (QChar name : chosen)
        expected.insert(elements[name]);
    const QList<QGraphicsItem*> ours = scene->selectedItems();
    QCOMPARE(ours.size(), expected.size());
    QCOMPARE(QSet<QGraphicsItem*>(ours.begin(), ours.end()), expected);
    const QList<QGraphicsItem*> toolkit = static_cast<QGraphicsScene*>(scene)->selectedItems();
    QCOMPARE(QSet<QGraphicsItem*>(toolkit.begin(), toolkit.end()), expected);
    // Again once the toolkit has made its table anew.
    QCOMPARE(scene->selectedItems().size(), expected.size());
    doc.selezionaTutto = false;
    for (auto& [name, e] : elements) {
        if (e && !e->scene())
            delete e;
    }
    removeTestFloor(&doc, floor);
}

void TestDocumentoSelezione::pickedWithNoKindChosen()
{
    DocumentoProva doc;
    doc.modoDisegno = false;
    QStringList picked;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        DelGenere item(k->code);
        if (doc.currentStateId(&item))
            picked << QString::fromLatin1(k->className);
    }
    QCOMPARE(picked, (QStringList{"cameraItem", "cameraHandle", "NearFarGraphicEement"}));
    doc.modoDisegno = true;
    DelGenere camera(TYPE_CAMERA);
    QVERIFY(!doc.currentStateId(&camera));
}

VELTOCAD_TEST_MAIN(TestDocumentoSelezione)
#include "tst_documento_selezione.moc"
