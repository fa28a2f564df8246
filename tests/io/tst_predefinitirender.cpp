// The defaults block tells the window whether it brought the render
// settings, so that the render window keeps them rather than its preset.
#include <QtTest>

#include "defaultsblock.h"
#include "document/finestradocumento.h"
#include "document/predefinitifinestra.h"
#include "documentoprova.h"
#include "testenvironment.h"

namespace {

class FinestraRegistrata : public FinestraDocumento
{
public:
    void mostraPredefiniti(const PredefinitiFinestra& letti) override
    {
        ++mostrati;
        renderLetto = letti.renderLetto;
    }
    int mostrati = 0;
    bool renderLetto = false;
};

} // namespace

class TestPredefinitiRender : public QObject
{
    Q_OBJECT

private slots:
    void renderLetto_data()
    {
        QTest::addColumn<int>("tolti");
        QTest::addColumn<bool>("letto");
        QTest::newRow("intero") << 0 << true;
        // The render record is the block's last: cut short, it was not read.
        QTest::newRow("troncato") << 6 << false;
    }

    void renderLetto()
    {
        QFETCH(int, tolti);
        QFETCH(bool, letto);
        DocumentoProva sorgente;
        sorgente.m_ospPrefViewer.nMaxIter = 42;
        QByteArray bytes = defaultsBlock(sorgente);
        bytes.chop(tolti);
        DocumentoProva destinazione;
        FinestraRegistrata finestra;
        destinazione.setFinestra(&finestra);
        readDefaults(destinazione, bytes);
        destinazione.setFinestra(nullptr);
        QCOMPARE(finestra.mostrati, 1);
        QCOMPARE(finestra.renderLetto, letto);
        if (letto)
            QCOMPARE(destinazione.m_ospPrefViewer.nMaxIter, 42);
    }
};

VELTOCAD_TEST_MAIN(TestPredefinitiRender)
#include "tst_predefinitirender.moc"
