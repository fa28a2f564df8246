// The document's list of the selection as elements join and leave it one by
// one: each is listed once, in the order it came, the kind is the first
// one's, and a list changed elsewhere in between (emptied, replaced, edited
// in place) is what the next element finds.
#include <QtTest>

#include <memory>

#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "elements/ctiposegrec.h"
#include "testenvironment.h"

class TestDocumentoSelezione : public QObject
{
    Q_OBJECT

private slots:
    void annotaSelezione_data();
    void annotaSelezione();
    void blockLeavesTheList();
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

VELTOCAD_TEST_MAIN(TestDocumentoSelezione)
#include "tst_documento_selezione.moc"
