// The render window's quality presets over the document's render records,
// and the user's custom set read back through the quality combo.
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QtTest>

#include "documentoprova.h"
#include "messagerecord.h"
#include "testenvironment.h"

#include "geometry3d/osprayviewermain.h"

namespace {

// The order of the fields matters: kNormale and the preset test fill them by position, so swapping
// two fields of the same type would shift the expected values without a compile error.
struct Atteso
{
    int aoSamples;
    float varianceThreshold;
    int maxPathLength;
    float minContribution;
    int pixelSamples;
    int lightSamples;
    int roulettePathLength;
    float volumeSamplingRate;
    int nMaxIter;
    int maxScatteringEvents;
};

// The ten fields of Atteso vary between presets; the renderer, shadows, denoising and image size
// checked at the end are the same for all. A failing QCOMPARE leaves only this helper, so the
// calling test goes on, already marked as failed.
void confronta(const PreferencesOSPray& p, const Atteso& a)
{
    QCOMPARE(p.aoSamples, a.aoSamples);
    QCOMPARE(p.varianceThreshold, a.varianceThreshold);
    QCOMPARE(p.maxPathLength, a.maxPathLength);
    QCOMPARE(p.minContribution, a.minContribution);
    QCOMPARE(p.pixelSamples, a.pixelSamples);
    QCOMPARE(p.lightSamples, a.lightSamples);
    QCOMPARE(p.roulettePathLength, a.roulettePathLength);
    QCOMPARE(p.volumeSamplingRate, a.volumeSamplingRate);
    QCOMPARE(p.nMaxIter, a.nMaxIter);
    QCOMPARE(p.maxScatteringEvents, a.maxScatteringEvents);
    QCOMPARE(p.renderName, QStringLiteral("pathtracer"));
    QVERIFY(p.enableShadow);
    QVERIFY(p.denoise);
    QCOMPARE(p.dimImg, QSize(1024, 768));
}

// The same values as the "Normale" row of preset_data(). They are expected after a plain opening
// and when no custom set is found.
const Atteso kNormale{1, 0.05f, 20, 0.005f, 1, -1, 4, 1.0f, 5, 20};

// Settings far from every preset, lists filled.
void scompiglia(PreferencesOSPray& p, ImageOptionOSPray& o)
{
    // None of these values occurs in a preset, and the two switches are off where the presets want
    // them on. A field that a preset forgets to write therefore shows up in confronta().
    p.aoSamples = 7;
    p.varianceThreshold = 3.5f;
    p.enableShadow = false;
    p.maxPathLength = 44;
    p.minContribution = 0.25f;
    p.pixelSamples = 9;
    p.lightSamples = 17;
    p.renderName = QStringLiteral("scivis");
    p.roulettePathLength = 6;
    p.volumeSamplingRate = 0.125f;
    p.nMaxIter = 77;
    p.dimImg = QSize(321, 123);
    p.maxScatteringEvents = 3;
    p.denoise = false;
    p.listaInt = {1, 2};
    o.exposure = 2.5f;
    o.contrast = 1.25f;
    o.shoulder = 0.5f;
    o.midIn = 0.3f;
    o.midOut = 0.4f;
    o.hdrMax = 6.f;
    o.acesColor = false;
}

// Floats are compared exactly, because these settings are only copied or stored and read back,
// never computed.
bool ugualiImmagine(const ImageOptionOSPray& a, const ImageOptionOSPray& b)
{
    return a.exposure == b.exposure && a.contrast == b.contrast && a.shoulder == b.shoulder
           && a.midIn == b.midIn && a.midOut == b.midOut && a.hdrMax == b.hdrMax
           && a.acesColor == b.acesColor;
}

// listaInt is left out of the comparison; costruitaSulNormale() checks it by itself.
bool ugualiPref(const PreferencesOSPray& a, const PreferencesOSPray& b)
{
    return a.aoSamples == b.aoSamples && a.varianceThreshold == b.varianceThreshold
           && a.enableShadow == b.enableShadow && a.maxPathLength == b.maxPathLength
           && a.minContribution == b.minContribution && a.pixelSamples == b.pixelSamples
           && a.lightSamples == b.lightSamples && a.renderName == b.renderName
           && a.roulettePathLength == b.roulettePathLength && a.volumeSamplingRate == b.volumeSamplingRate
           && a.nMaxIter == b.nMaxIter && a.dimImg == b.dimImg
           && a.maxScatteringEvents == b.maxScatteringEvents && a.denoise == b.denoise;
}

} // namespace

class TestOSPRayViewerMain : public QObject
{
    Q_OBJECT

    void scegli(OSPRayViewerMain& w, int voce)
    {
        // The widgets are found by their object names in the form, so renaming one there breaks
        // these helpers at run time and not at compile time.
        auto* combo = w.findChild<QComboBox*>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(voce);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the signal is sent by hand to stand in for the click.
        emit combo->activated(voce);
    }
    int voceCorrente(OSPRayViewerMain& w)
    {
        return w.findChild<QComboBox*>(QStringLiteral("comboBox"))->currentIndex();
    }
    // Two of the settings are also shown in spin boxes: the iterations and the path length. They
    // have to follow the record after each change of entry.
    void spinBoxDa(OSPRayViewerMain& w, const PreferencesOSPray& p)
    {
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("spinBox_numIterazioni"))->value(), p.nMaxIter);
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("spinBox_numRIflessioni"))->value(), p.maxPathLength);
    }

private slots:
    // personalizzatoSalvato() writes this file, and personalizzatoSenzaFile() needs it absent.
    // Removing it before each test keeps them independent of the order they run in.
    void init() { QFile::remove(OSPRayViewerMain::customRenderPath()); }

    void costruitaSulNormale()
    {
        DocumentoProva doc;
        // Scrambled before the window is built, so the normal values found afterwards must come
        // from its constructor.
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        const ImageOptionOSPray prima = doc.m_ospImageOpt;
        OSPRayViewerMain w(&doc);
        confronta(doc.m_ospPrefViewer, kNormale);
        // Opening the window leaves the tone mapping alone, while choosing a preset in the combo
        // resets it, as preset() checks.
        QVERIFY(ugualiImmagine(doc.m_ospImageOpt, prima));
        QCOMPARE(voceCorrente(w), 1);
        // The reserved lists are no part of a preset.
        QCOMPARE(doc.m_ospPrefViewer.listaInt, QVector<int>({1, 2}));
        spinBoxDa(w, doc.m_ospPrefViewer);
    }

    // Settings read back from a stored record are the user's: the first
    // opening keeps them and shows them as the current values.
    void lettiRestano()
    {
        DocumentoProva doc;
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        const PreferencesOSPray prima = doc.m_ospPrefViewer;
        // The third argument says that the settings were read from a record. Without it the
        // constructor would write the normal preset over them.
        OSPRayViewerMain w(&doc, nullptr, true);
        QCOMPARE(doc.m_ospPrefViewer.aoSamples, prima.aoSamples);
        QCOMPARE(doc.m_ospPrefViewer.renderName, prima.renderName);
        QCOMPARE(doc.m_ospPrefViewer.nMaxIter, prima.nMaxIter);
        QCOMPARE(doc.m_ospPrefViewer.maxPathLength, prima.maxPathLength);
        // Entry 4 stands for the current values, so the combo does not claim a preset that the
        // settings do not match.
        QCOMPARE(voceCorrente(w), 4);
        spinBoxDa(w, doc.m_ospPrefViewer);
    }

    void preset_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("aoSamples");
        QTest::addColumn<float>("varianceThreshold");
        QTest::addColumn<int>("maxPathLength");
        QTest::addColumn<float>("minContribution");
        QTest::addColumn<int>("pixelSamples");
        QTest::addColumn<int>("lightSamples");
        QTest::addColumn<int>("roulettePathLength");
        QTest::addColumn<float>("volumeSamplingRate");
        QTest::addColumn<int>("nMaxIter");
        QTest::addColumn<int>("maxScatteringEvents");
        // After the entry number the columns follow the order of Atteso. From row to row the
        // variance threshold falls, 0.2, 0.05, 0.01, while the path length grows, 4, 20, 30, and
        // so do the iterations, 3, 5, 10.
        QTest::newRow("Rapido") << 0 << 0 << 0.2f << 4 << 0.01f << 1 << 1 << 1 << 2.0f << 3 << 5;
        QTest::newRow("Normale") << 1 << 1 << 0.05f << 20 << 0.005f << 1 << -1 << 4 << 1.0f << 5 << 20;
        QTest::newRow("Alta qualità") << 2 << 2 << 0.01f << 30 << 0.001f << 16 << 8 << 8 << 0.5f << 10 << 20;
    }
    // Each entry also puts the tone mapping back to its defaults.
    void preset()
    {
        QFETCH(int, voce);
        QFETCH(int, aoSamples);
        QFETCH(float, varianceThreshold);
        QFETCH(int, maxPathLength);
        QFETCH(float, minContribution);
        QFETCH(int, pixelSamples);
        QFETCH(int, lightSamples);
        QFETCH(int, roulettePathLength);
        QFETCH(float, volumeSamplingRate);
        QFETCH(int, nMaxIter);
        QFETCH(int, maxScatteringEvents);
        DocumentoProva doc;
        OSPRayViewerMain w(&doc);
        // Scrambled after the window is built, because the constructor already applies the normal
        // preset. Otherwise the "Normale" row would pass even if the combo did nothing.
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        scegli(w, voce);
        confronta(doc.m_ospPrefViewer,
                  {aoSamples, varianceThreshold, maxPathLength, minContribution, pixelSamples, lightSamples,
                   roulettePathLength, volumeSamplingRate, nMaxIter, maxScatteringEvents});
        QVERIFY(ugualiImmagine(doc.m_ospImageOpt, ImageOptionOSPray()));
        spinBoxDa(w, doc.m_ospPrefViewer);
    }

    void valoriCorrentiNonCambia()
    {
        DocumentoProva doc;
        OSPRayViewerMain w(&doc);
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        const PreferencesOSPray p = doc.m_ospPrefViewer;
        const ImageOptionOSPray o = doc.m_ospImageOpt;
        // Entry 4 changes no setting but still refreshes the spin boxes. They showed 5 and 20 from
        // the opening and must now show 77 and 44.
        scegli(w, 4);
        QVERIFY(ugualiPref(doc.m_ospPrefViewer, p));
        QVERIFY(ugualiImmagine(doc.m_ospImageOpt, o));
        spinBoxDa(w, p);
    }

    void personalizzatoSenzaFile()
    {
        DocumentoProva doc;
        OSPRayViewerMain w(&doc);
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        const ImageOptionOSPray o = doc.m_ospImageOpt;
        MessageRecord record;
        // Entry 3 asks for the custom set, whose file init() has removed. The user gets one
        // message, and the combo moves to entry 1 with its values.
        scegli(w, 3);
        QCOMPARE(record.texts(),
                 QStringList(QStringLiteral("Non è presente un render personalizzato. Verranno utilizzati i "
                                            "parametri del render di default")));
        QCOMPARE(voceCorrente(w), 1);
        confronta(doc.m_ospPrefViewer, kNormale);
        // The fallback keeps the tone mapping as it was, unlike choosing entry 1 by hand.
        QVERIFY(ugualiImmagine(doc.m_ospImageOpt, o));
        spinBoxDa(w, doc.m_ospPrefViewer);
    }

    // The custom set comes back whole but for midOut, which no record keeps.
    void personalizzatoSalvato()
    {
        DocumentoProva doc;
        OSPRayViewerMain w(&doc);
        scompiglia(doc.m_ospPrefViewer, doc.m_ospImageOpt);
        const PreferencesOSPray p = doc.m_ospPrefViewer;
        const ImageOptionOSPray o = doc.m_ospImageOpt;
        QVERIFY(w.saveCustomRender());
        doc.m_ospPrefViewer.renderName = QStringLiteral("pathtracer");
        QFile file(OSPRayViewerMain::customRenderPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "scivis": four characters, eight bytes, fewer than the 143 bytes of
        // "pathtracer".
        QCOMPARE(file.size(), qint64(143 - 8));
        file.close();
        // The high quality preset overwrites the settings and resets the tone mapping, so the
        // values found after the next choice can only come from the file.
        scegli(w, 2);
        // Set after the preset, which would have reset it. The value differs from the 0.4 in force
        // when the set was saved, so finding 0.9 later shows that loading does not touch midOut.
        doc.m_ospImageOpt.midOut = 0.9f;
        MessageRecord record;
        scegli(w, 3);
        // With the file present there is no message, and the combo stays on entry 3 instead of
        // falling back to 1.
        QVERIFY(record.messages.isEmpty());
        QCOMPARE(voceCorrente(w), 3);
        QVERIFY(ugualiPref(doc.m_ospPrefViewer, p));
        // The expected tone mapping is the saved one with midOut alone replaced by the value that
        // was current before loading.
        ImageOptionOSPray atteso = o;
        atteso.midOut = 0.9f;
        QVERIFY(ugualiImmagine(doc.m_ospImageOpt, atteso));
        spinBoxDa(w, p);
    }
};

VELTOCAD_TEST_MAIN(TestOSPRayViewerMain)
#include "tst_osprayviewermain.moc"
