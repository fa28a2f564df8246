// The photoreal pass's helpers: frame buffer to picture, the remaining time
// of the progress text, and a 3D light's element.
#include <QtTest>

#include "documentoprova.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/osprayworker.h"
#include "geometry3d/renderospray.h"
#include "testenvironment.h"
#include "testfloor.h"

using Pixel = QVector<float>;
using Byte = QVector<int>;

class TestRenderOSPRay : public QObject
{
    Q_OBJECT

private slots:
    void convertFromOSPRay_data()
    {
        QTest::addColumn<Pixel>("ingresso");
        QTest::addColumn<Byte>("uscita");
        // Brighter than 1: scaled to its largest component, the hue kept.
        QTest::newRow("oltre") << Pixel{2.0f, 1.0f, 0.5f, 1.0f} << Byte{255, 127, 63, 255};
        // Up to 1 nothing is scaled, and bytes are cut, not rounded: 0.5 x 255 = 127.5 gives 127.
        // In the row above, 2, 1, 0.5 is first divided by 2.
        QTest::newRow("entro") << Pixel{0.5f, 0.25f, 1.0f, 1.0f} << Byte{127, 63, 255, 255};
        // Zero alpha leaves the colour as it is: 0.2 x 255 = 51.
        QTest::newRow("trasparente") << Pixel{0.2f, 0.2f, 0.2f, 0.0f} << Byte{51, 51, 51, 0};
        // Negative components stop at 0 and an alpha above 1 stops at 255.
        QTest::newRow("negativo") << Pixel{-0.5f, 0.0f, 0.0f, 1.5f} << Byte{0, 0, 0, 255};
    }

    void convertFromOSPRay()
    {
        QFETCH(Pixel, ingresso);
        QFETCH(Byte, uscita);
        // Three pixels in two rows: the first row stays on top.
        QVector<float> buffer(3 * 2 * 4, 0.f);
        // Offset 4 is the second pixel of the first row; float 3 * 4 + 3 = 15 is the alpha of the
        // first pixel of the second row. A flipped or shifted picture fails one of the checks
        // below.
        std::copy(ingresso.begin(), ingresso.end(), buffer.begin() + 4);
        buffer[3 * 4 + 3] = 1.f;
        const QImage image = utility::convertFromOSPRay(buffer.constData(), 3, 2);
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.format(), QImage::Format_RGBA8888);
        const uchar* px = image.constScanLine(0) + 4;
        QCOMPARE(Byte({px[0], px[1], px[2], px[3]}), uscita);
        QCOMPARE(qAlpha(image.pixel(0, 1)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void convertFromOSPRayFrazionario()
    {
        // The sizes are truncated.
        QVector<float> buffer(2 * 1 * 4, 1.f);
        // 2.7 by 1.2 becomes 2 by 1, all the buffer holds; rounding up would read past its end.
        QCOMPARE(utility::convertFromOSPRay(buffer.constData(), 2.7, 1.2).size(), QSize(2, 1));
    }

    void tempoRimasto_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("trascorso");
        QTest::addColumn<QString>("coda");
        // k counts from 0, so k + 1 steps are done: 10 s / 2 = 5 s each, times the 3 left, is 15
        // s.
        QTest::newRow("secondo di cinque") << 1 << 5 << qint64(10000) << "1/5 - 00:00:15";
        QTest::newRow("primo") << 0 << 3 << qint64(61000) << "0/3 - 00:02:02";
        // After a stop the estimate is negative: no time.
        QTest::newRow("fermato") << 5 << 5 << qint64(10000) << "5/5 - ";
        // A day or more makes no time either.
        QTest::newRow("un giorno") << 0 << 2 << qint64(24 * 3600000LL) << "0/2 - ";
        // The last step leaves nothing to do, and zero is still shown as a time.
        QTest::newRow("ultimo") << 2 << 3 << qint64(9000) << "2/3 - 00:00:00";
    }

    void tempoRimasto()
    {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(qint64, trascorso);
        QFETCH(QString, coda);
        QCOMPARE(testoProgresso(k, n, trascorso),
                 OSPRayWorker::tr("Sto generando il rendering..... ") + coda);
    }

    void luceDellaScena()
    {
        DocumentoProva doc;
        CTipoLucRec* floor = addTestFloor(&doc);
        auto* a = new CTipoLuceRec(kPointLight, floor);
        auto* b = new CTipoLuceRec(kSpotLight, floor);
        // Made-up addresses, used only for comparison: the lookup has to match pointers without
        // following them.
        auto* fintaA = reinterpret_cast<Ogre::Light*>(quintptr(0x1000));
        auto* fintaB = reinterpret_cast<Ogre::Light*>(quintptr(0x2000));
        a->setLightOgre3d(fintaA);
        b->setLightOgre3d(fintaB);
        QCOMPARE(utility::getSceneLight({a, b}, fintaB), b);
        QCOMPARE(utility::getSceneLight({a, b}, fintaA), a);
        QCOMPARE(utility::getSceneLight({a, b}, reinterpret_cast<Ogre::Light*>(quintptr(0x3000))),
                 static_cast<CTipoLuceRec*>(nullptr));
        QCOMPARE(utility::getSceneLight({}, fintaA), static_cast<CTipoLuceRec*>(nullptr));
        // The made-up addresses are taken out before the floor is removed, so that no clean-up can
        // follow them.
        a->setLightOgre3d(nullptr);
        b->setLightOgre3d(nullptr);
        removeTestFloor(&doc, floor);
    }
};

VELTOCAD_TEST_MAIN(TestRenderOSPRay)
#include "tst_renderospray.moc"
