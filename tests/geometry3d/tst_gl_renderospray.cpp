// The photoreal pass over a real 3D model: the renderer camera and lights it
// makes from the plan camera and the light elements, and the frames it
// renders, stopped or not.
#include <QSignalSpy>
#include <QtTest>

#include <OgreCamera.h>

#include "dataarray.h"
#include "renderobject.h"
#include <ospray/ospray_cpp.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/osprayworker.h"
#include "geometry3d/renderospray.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "granaimmagine.h"
#include "testfloor.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

photorender::RenderObject* oggetto(const void* handle)
{
    return reinterpret_cast<photorender::RenderObject*>(const_cast<void*>(handle));
}

QVector3D vettore(photorender::RenderObject* o, const char* nome)
{
    const float nessuno[3] = {-99.f, -99.f, -99.f};
    float v[3];
    o->vec3Param(nome, v, nessuno);
    return QVector3D(v[0], v[1], v[2]);
}

// Colours by their ratios, so that light bounced off a recoloured model
// changes no answer. Red: the colour a picked model is given; the yellow
// square and the grey wall have no red of their own to lose.
bool rosso(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) > 0 && qRed(c) > 4 * qGreen(c) && qRed(c) > 4 * qBlue(c);
}

bool giallo(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) > 0 && qGreen(c) > 0 && qRed(c) > 4 * qBlue(c)
           && qGreen(c) > 4 * qBlue(c);
}

bool grigio(QRgb c)
{
    return qAlpha(c) == 255 && qBlue(c) > 0 && 2 * qBlue(c) > qRed(c);
}

// The first pixel of column x, from the bottom up, that meets test.
QPoint daSotto(const QImage& image, int x, bool (*test)(QRgb))
{
    for (int y = image.height() - 1; y >= 0; --y)
        if (test(image.pixel(x, y)))
            return QPoint(x, y);
    return QPoint(-1, -1);
}

// The point of the screen at the middle of pixel p of a w x h picture.
QPointF schermo(QPoint p, int w = 320, int h = 240)
{
    return QPointF((p.x() + 0.5) / w, (p.y() + 0.5) / h);
}

// The renderer lights of a pass by kind, the ambient one included.
QMultiMap<QString, photorender::RenderObject*> perGenere(const PassataOSPRay& p)
{
    QMultiMap<QString, photorender::RenderObject*> out;
    for (const auto& l : p.luci)
        out.insert(QString::fromStdString(oggetto(l.handle())->kind()), oggetto(l.handle()));
    return out;
}

} // namespace

class TestGlRenderOSPRay : public QObject
{
    Q_OBJECT

    CTipoLuceRec* luce(TipoLuce kind, double intensita)
    {
        auto* light = new CTipoLuceRec(kind, m_floor);
        light->setMyDocument(m_w);
        light->setPos(QPointF(100, 100));
        light->setZParent(250);
        light->setIntensity(intensita);
        m_view->addLight(light);
        return light;
    }

    PreferencesOSPray rapido(int n)
    {
        PreferencesOSPray s;
        s.aoSamples = 0;
        s.pixelSamples = 1;
        s.lightSamples = 1;
        s.maxPathLength = 4;
        s.roulettePathLength = 1;
        s.nMaxIter = n;
        s.dimImg = QSize(320, 240);
        // The frames as they come, unless a case asks for "Riduzione rumore".
        s.denoise = false;
        return s;
    }

    // A yellow square above the wall: a model of its own beside the wall's.
    void aggiungiQuadroGiallo()
    {
        m_giallo.coloreMatRGB = QColor(220, 200, 0);
        m_giallo.coloreSpeculareRGB = Qt::black;
        m_giallo.coloreTrasparenzaRGB = Qt::white;
        ospmesh quadro;
        quadro.positions = {QVector3D(30, 160, 0), QVector3D(170, 160, 0), QVector3D(170, 400, 0),
                            QVector3D(30, 400, 0)};
        quadro.indices = {0, 1, 2, 0, 2, 3};
        m_view->ospBuckets().addMeshFlat(&m_giallo, quadro);
    }

    // The pictures of a pick pass of two frames at (x, y) of the screen.
    QList<QImage> scelta(QPointF punto, bool denoise = false)
    {
        std::atomic<bool> stop{false};
        PreferencesOSPray s = rapido(2);
        s.denoise = denoise;
        const ImageOptionOSPray o;
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QList<QImage> immagini;
        connect(&worker, &OSPRayWorker::pixmapReady, this, [&](const QImage& i) { immagini << i; });
        if (!renderosprayPick(&worker, m_w, nullptr, &s, &o, &stop, punto.x(), punto.y()))
            return {};
        return immagini;
    }

private slots:
    void initTestCase()
    {
        RICHIEDE_GL();
        m_w = m_fixture.window();
        QVERIFY(avviaVista3D(m_w));
        m_view = m_w->ogre3D();
    }

    void init()
    {
        m_floor = m_fixture.begin();
        m_floor->setQuotaLuc(0);
        m_floor->setLcVis3D(true);
        // Below the eye, so that the picture's top half looks at nothing.
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(50, 0, 150, 0), 15);
        wall->setAltezP(100, 100);
        wall->setQuotaP(0, 0);
        cameraItem* cam = m_w->mycamera;
        m_linea = cam->line();
        m_altezze = {cam->altezzaCamera(), cam->altezzaOsservato()};
        cam->setLine(QLineF(QPointF(100, 200), QPointF(100, 0)));
        cam->setAltezzaCamera(150);
        cam->setAltezzaOsservato(150);
        m_ampiezza = cam->ampiezzaCampo();
        cam->setTipoProiezione(0);
        m_view->setCameraUpdate(cam);
        m_w->luceAmbiente.intensita = 0.4;
        m_view->clear3DModel();
        m_view->create3DModel();
    }

    void cleanup()
    {
        cameraItem* cam = m_w->mycamera;
        cam->setLine(m_linea);
        cam->setAltezzaCamera(m_altezze.first);
        cam->setAltezzaOsservato(m_altezze.second);
        cam->setTipoProiezione(0);
        cam->setAmpiezzaCampo(m_ampiezza);
        m_view->setCameraUpdate(cam);
        for (QGraphicsItem* item : m_floor->childItems())
            if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item)) {
                m_view->removeLight(light);
                light->setLightOgre3d(nullptr);
            }
        m_fixture.end();
        m_view->clear3DModel();
        for (CTipoMateriale* material : qAsConst(m_materiali)) {
            m_w->materiale.removeAll(material);
            delete material;
        }
        m_materiali.clear();
        m_view->create3DModel();
        if (OSPDevice d = ospGetCurrentDevice()) {
            ospDeviceRelease(d);
            ospShutdown();
        }
    }

    void cameraDalPiano()
    {
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PassataOSPRay p;
        QVERIFY(preparaPassata(m_w, rapido(1), ImageOptionOSPray(), p));
        photorender::RenderObject* c = oggetto(p.camera.handle());
        QCOMPARE(QString::fromStdString(c->kind()), QStringLiteral("perspective"));
        QCOMPARE(vettore(c, "position"), QVector3D(1, -1.5f, 2));
        QCOMPARE(vettore(c, "direction"), QVector3D(0, 0, -200));
        QCOMPARE(vettore(c, "up"), QVector3D(0, 1, 0));
        QCOMPARE(c->floatParam("aspect", 0), 320.f / 240.f);
        QCOMPARE(c->floatParam("fovy", 0), float(m_view->camera()->getFOVy().valueDegrees()));
        QCOMPARE(c->floatParam("nearClip", 0), float(m_view->camera()->getNearClipDistance()) * 0.01f);
        QCOMPARE(p.w, 320);
        QCOMPARE(p.h, 240);
    }

    void luciDagliElementi()
    {
        // What the window's own drawing lights already.
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PassataOSPRay prima;
        QVERIFY(preparaPassata(m_w, rapido(1), ImageOptionOSPray(), prima));
        const auto gia = perGenere(prima);
        prima = PassataOSPRay();
        luce(kPointLight, 1);
        luce(kDirectionLight, 0.5);
        CTipoLuceRec* spot = luce(kSpotLight, 1);
        spot->setAngolo(30);
        spot->setAngoloEsterno(40);
        m_view->updateLight(spot);
        CTipoLuceRec* spenta = luce(kPointLight, 3);
        spenta->setAccesa(false);
        m_view->updateLight(spenta);
        PassataOSPRay p;
        QVERIFY(preparaPassata(m_w, rapido(1), ImageOptionOSPray(), p));
        const auto luci = perGenere(p);
        // The switched-off element gives none.
        QCOMPARE(luci.size(), gia.size() + 3);
        QCOMPARE(luci.count(QStringLiteral("sphere")), gia.count(QStringLiteral("sphere")) + 1);
        QCOMPARE(luci.count(QStringLiteral("distant")), gia.count(QStringLiteral("distant")) + 1);
        QCOMPARE(luci.count(QStringLiteral("spot")), gia.count(QStringLiteral("spot")) + 1);
        QCOMPARE(luci.count(QStringLiteral("ambient")), 1);
        const auto nuova = [&](const char* genere) {
            for (photorender::RenderObject* o : luci.values(QString::fromLatin1(genere)))
                if (!gia.values(QString::fromLatin1(genere)).contains(o))
                    return o;
            return static_cast<photorender::RenderObject*>(nullptr);
        };
        photorender::RenderObject* sfera = nuova("sphere");
        QVERIFY(sfera);
        QCOMPARE(sfera->floatParam("intensity", 0), 325.f);
        QCOMPARE(sfera->floatParam("radius", 0), 0.05f);
        QCOMPARE(sfera->intParam("intensityQuantity", -1), int64_t(OSP_INTENSITY_QUANTITY_INTENSITY));
        QCOMPARE(vettore(sfera, "position"), QVector3D(1, -2.5f, 1));
        QVERIFY(nuova("distant"));
        QCOMPARE(nuova("distant")->floatParam("intensity", 0), 2.5f);
        photorender::RenderObject* cono = nuova("spot");
        QVERIFY(cono);
        QCOMPARE(cono->floatParam("openingAngle", 0), 40.f);
        QCOMPARE(cono->floatParam("penumbraAngle", 0), 5.f);
        QCOMPARE(cono->floatParam("intensity", 0), 325.f);
        photorender::RenderObject* ambiente = luci.value(QStringLiteral("ambient"));
        QVERIFY(ambiente);
        QCOMPARE(ambiente->floatParam("intensity", 0), 2.f);
        QCOMPARE(ambiente->intParam("intensityQuantity", -1), int64_t(OSP_INTENSITY_QUANTITY_IRRADIANCE));
        // Last of the list.
        QCOMPARE(oggetto(p.luci.back().handle()), ambiente);
    }

    void ambienteSempreUltima()
    {
        // Every light element of the drawing switched off: the ambient alone.
        QList<CTipoLuceRec*> spente;
        for (QGraphicsItem* item : m_w->scene()->items())
            if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item))
                if (light->accesa()) {
                    light->setAccesa(false);
                    m_view->updateLight(light);
                    spente << light;
                }
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PassataOSPRay p;
        const bool pronta = preparaPassata(m_w, rapido(1), ImageOptionOSPray(), p);
        for (CTipoLuceRec* light : qAsConst(spente)) {
            light->setAccesa(true);
            m_view->updateLight(light);
        }
        QVERIFY(pronta);
        QCOMPARE(p.luci.size(), size_t(1));
        QCOMPARE(QString::fromStdString(oggetto(p.luci[0].handle())->kind()), QStringLiteral("ambient"));
    }

    void fotogrammi_data()
    {
        QTest::addColumn<bool>("ferma");
        QTest::addColumn<QStringList>("etichette");
        QTest::newRow("tre") << false << QStringList({"0/3", "1/3", "2/3"});
        // A stop found at frame 1's start still renders it, as the last.
        QTest::newRow("fermato nel primo") << true << QStringList({"0/3", "3/3"});
    }

    void fotogrammi()
    {
        QFETCH(bool, ferma);
        QFETCH(QStringList, etichette);
        luce(kPointLight, 1);
        std::atomic<bool> stop{false};
        const PreferencesOSPray s = rapido(3);
        const ImageOptionOSPray o;
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QStringList testi;
        QList<QImage> immagini;
        connect(&worker, &OSPRayWorker::progressMessage, this, [&](const QString& t) {
            testi << t;
            if (ferma)
                stop.store(true);
        });
        connect(&worker, &OSPRayWorker::pixmapReady, this, [&](const QImage& i) { immagini << i; });
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(immagini.size(), etichette.size());
        QCOMPARE(testi.size(), etichette.size());
        for (int i = 0; i < etichette.size(); ++i) {
            const QString prefisso =
                OSPRayWorker::tr("Sto generando il rendering..... ") + etichette[i] + " - ";
            QVERIFY2(testi[i].startsWith(prefisso), qPrintable(testi[i]));
            QCOMPARE(immagini[i].size(), QSize(320, 240));
        }
        if (ferma)
            QVERIFY2(testi.last().endsWith(" - "), qPrintable(testi.last()));
        const QImage& ultima = immagini.last();
        // Nothing above the wall: transparent; the wall below the middle.
        QCOMPARE(qAlpha(ultima.pixel(160, 5)), 0);
        QCOMPARE(qAlpha(ultima.pixel(160, 230)), 255);
        // The library goes with the pass.
        QCOMPARE(ospGetCurrentDevice(), OSPDevice(nullptr));
    }

    void disegnoVuoto()
    {
        m_floor->setLcVis3D(false);
        m_view->clear3DModel();
        m_view->create3DModel();
        QVERIFY(m_view->ospBuckets().hashMat.isEmpty() && m_view->ospBuckets().hashMeshSmoothMat.isEmpty()
                && m_view->ospBuckets().hashMeshFlatMat.isEmpty());
        std::atomic<bool> stop{false};
        const PreferencesOSPray s = rapido(2);
        const ImageOptionOSPray o;
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QSignalSpy immagini(&worker, &OSPRayWorker::pixmapReady);
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(immagini.count(), 0);
        // The next pass starts the library again and renders.
        m_floor->setLcVis3D(true);
        m_view->clear3DModel();
        m_view->create3DModel();
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(immagini.count(), 2);
    }

    void nessunaIterazione()
    {
        std::atomic<bool> stop{false};
        const PreferencesOSPray s = rapido(0);
        const ImageOptionOSPray o;
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QSignalSpy immagini(&worker, &OSPRayWorker::pixmapReady);
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(immagini.count(), 0);
    }

    void luciDellaScelta()
    {
        luce(kPointLight, 1);
        luce(kDirectionLight, 0.5);
        CTipoLuceRec* spot = luce(kSpotLight, 1);
        spot->setAngolo(30);
        spot->setAngoloEsterno(40);
        m_view->updateLight(spot);
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PassataOSPRay normale, p;
        QVERIFY(preparaPassata(m_w, rapido(1), ImageOptionOSPray(), normale));
        PreferencesOSPray s = rapido(1);
        s.denoise = true;
        QVERIFY(preparaPassata(m_w, s, ImageOptionOSPray(), p, VariantePassata::Scelta));
        QCOMPARE(p.luci.size(), normale.luci.size());
        // The lights added here are the last of their kind.
        const auto ultima = [](const PassataOSPRay& passata, const char* genere) {
            photorender::RenderObject* u = nullptr;
            for (const auto& l : passata.luci)
                if (oggetto(l.handle())->kind() == genere)
                    u = oggetto(l.handle());
            return u;
        };
        QCOMPARE(ultima(p, "sphere")->floatParam("intensity", 0), 100.f);
        QCOMPARE(ultima(p, "spot")->floatParam("intensity", 0), 100.f);
        QCOMPARE(ultima(p, "spot")->floatParam("penumbraAngle", 0), 10.f);
        QCOMPARE(ultima(p, "spot")->floatParam("openingAngle", 0), 40.f);
        QCOMPARE(ultima(p, "distant")->floatParam("intensity", 0), 2.5f);
        QCOMPARE(ultima(normale, "spot")->floatParam("penumbraAngle", 0), 5.f);
    }

    // "Riduzione rumore" puts the denoiser after the tone mapper, in either
    // pass, and gives the frame buffer the albedo and normals it needs; off,
    // the pass is as it was: the tone mapper alone, three channels.
    void denoiserDopoIlToneMapper_data()
    {
        QTest::addColumn<bool>("scelta");
        QTest::addColumn<bool>("denoise");
        for (bool scelta : {false, true})
            for (bool denoise : {false, true})
                QTest::addRow("%s, %s", scelta ? "scelta" : "normale", denoise ? "riduzione" : "senza")
                    << scelta << denoise;
    }
    void denoiserDopoIlToneMapper()
    {
        QFETCH(bool, scelta);
        QFETCH(bool, denoise);
        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PreferencesOSPray s = rapido(1);
        s.denoise = denoise;
        PassataOSPRay p;
        QVERIFY(preparaPassata(m_w, s, ImageOptionOSPray(), p,
                               scelta ? VariantePassata::Scelta : VariantePassata::Normale));
        QCOMPARE(bool(p.denoiser), denoise);
        auto* operazioni = static_cast<photorender::DataArray*>(
            oggetto(p.frameBuffer.handle())->objectParam("imageOperation", OSP_DATA));
        QVERIFY(operazioni);
        QCOMPARE(operazioni->totale(), uint64_t(denoise ? 2 : 1));
        QCOMPARE(static_cast<const void*>(operazioni->oggetto(0)),
                 static_cast<const void*>(oggetto(p.tonemapper.handle())));
        if (denoise) {
            QCOMPARE(static_cast<const void*>(operazioni->oggetto(1)),
                     static_cast<const void*>(oggetto(p.denoiser.handle())));
            QCOMPARE(oggetto(p.denoiser.handle())->kind(), std::string("denoiser"));
        }
        for (OSPFrameBufferChannel guida : {OSP_FB_ALBEDO, OSP_FB_NORMAL}) {
            const void* m = p.frameBuffer.map(guida);
            QCOMPARE(m != nullptr, denoise);
            p.frameBuffer.unmap(const_cast<void*>(m));
        }
    }

    // With "Riduzione rumore" the pass shows its last frame, and before it
    // only as many as their filtering lets it, every frame with its progress
    // text: the pictures shown are those of a pass that filters and shows
    // every frame, to the bit, and in their order, the last one above all.
    void immaginiComeFiltrandoOgniFrame()
    {
        luce(kPointLight, 1);
        const int n = 6;
        PreferencesOSPray s = rapido(n);
        s.denoise = true;
        const ImageOptionOSPray o;
        std::atomic<bool> stop{false};
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QList<QImage> mostrate;
        QStringList testi;
        connect(&worker, &OSPRayWorker::pixmapReady, this, [&](const QImage& i) { mostrate << i; });
        connect(&worker, &OSPRayWorker::progressMessage, this, [&](const QString& t) { testi << t; });
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(testi.size(), n);
        QVERIFY(!mostrate.isEmpty() && mostrate.size() <= n);

        QCOMPARE(ospInit(), OSP_NO_ERROR);
        PassataOSPRay p;
        QVERIFY(preparaPassata(m_w, s, o, p));
        QList<QImage> tutte;
        for (int k = 0; k < n; ++k) {
            p.frameBuffer.renderFrame(p.renderer, p.camera, p.mondo).wait();
            auto* colore = static_cast<const float*>(p.frameBuffer.map(OSP_FB_COLOR));
            tutte << utility::convertFromOSPRay(colore, p.w, p.h);
            p.frameBuffer.unmap(const_cast<float*>(colore));
        }
        QCOMPARE(mostrate.last(), tutte.last());
        int dopo = -1;
        for (const QImage& i : qAsConst(mostrate)) {
            const int dove = tutte.indexOf(i, dopo + 1);
            QVERIFY(dove > dopo);
            dopo = dove;
        }
        // Filtered: not the frame as it accumulated.
        p.frameBuffer.setParam("imageOperation", ospray::cpp::CopiedData(p.tonemapper));
        p.frameBuffer.commit();
        auto* grezzo = static_cast<const float*>(p.frameBuffer.map(OSP_FB_COLOR));
        QVERIFY(utility::convertFromOSPRay(grezzo, p.w, p.h) != tutte.last());
        p.frameBuffer.unmap(const_cast<float*>(grezzo));
    }

    // The same frames of the wall, with "Riduzione rumore" and without:
    // neighbouring pixels of the wall differ far less with it.
    void riduzioneRumorePiuLiscia()
    {
        luce(kPointLight, 0.3);
        double scarti[2];
        QImage immagini[2];
        for (int acceso = 0; acceso < 2; ++acceso) {
            std::atomic<bool> stop{false};
            PreferencesOSPray s = rapido(2);
            s.denoise = acceso == 1;
            const ImageOptionOSPray o;
            OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
            QList<QImage> uscite;
            connect(&worker, &OSPRayWorker::pixmapReady, this, [&](const QImage& i) { uscite << i; });
            QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
            // Filtered, the pictures come at a bounded rate: the last always.
            QVERIFY(acceso ? !uscite.isEmpty() && uscite.size() <= 2 : uscite.size() == 2);
            immagini[acceso] = uscite.last();
        }
        // Over the wall, away from its edges, in either picture.
        for (int acceso = 0; acceso < 2; ++acceso) {
            scarti[acceso] = granaImmagine(immagini[acceso], immagini[0]);
            QVERIFY(scarti[acceso] >= 0);
        }
        if (!(scarti[1] < 0.4 * scarti[0])) {
            immagini[0].save(QDir::temp().filePath(QStringLiteral("renderospray_senza.png")));
            immagini[1].save(QDir::temp().filePath(QStringLiteral("renderospray_con.png")));
        }
        QVERIFY2(scarti[1] < 0.4 * scarti[0],
                 qPrintable(QStringLiteral("without %1, with %2").arg(scarti[0]).arg(scarti[1])));
        // The wall is as bright either way.
        double chiaro[2] = {0.0, 0.0};
        int pixel = 0;
        for (int y = 0; y < immagini[0].height(); ++y)
            for (int x = 0; x < immagini[0].width(); ++x)
                if (qAlpha(immagini[0].pixel(x, y)) == 255) {
                    ++pixel;
                    for (int k = 0; k < 2; ++k)
                        chiaro[k] += qGray(immagini[k].pixel(x, y));
                }
        QVERIFY(pixel > 0);
        QVERIFY2(std::abs(chiaro[1] - chiaro[0]) / pixel < 2.0,
                 qPrintable(QStringLiteral("%1 %2").arg(chiaro[0] / pixel).arg(chiaro[1] / pixel)));
    }

    void sceltaColora_data()
    {
        // 0 nothing, 1 the wall, 2 the yellow square.
        QTest::addColumn<int>("colpito");
        QTest::addColumn<bool>("denoise");
        QTest::newRow("muro") << 1 << false;
        QTest::newRow("quadro") << 2 << false;
        QTest::newRow("quadro, con denoise") << 2 << true;
        QTest::newRow("niente") << 0 << false;
    }

    void sceltaColora()
    {
        QFETCH(int, colpito);
        QFETCH(bool, denoise);
        aggiungiQuadroGiallo();
        // A pick of the empty corner: the scene as it is.
        const QList<QImage> prima = scelta(QPointF(0.001, 0.999));
        QCOMPARE(prima.size(), 2);
        const QImage& base = prima.last();
        QCOMPARE(qAlpha(base.pixel(0, 239)), 0);
        const QPoint muro = daSotto(base, 160, grigio);
        const QPoint quadro = daSotto(base, 160, giallo);
        QVERIFY(muro.y() > 120);
        QVERIFY(quadro.y() >= 0 && quadro.y() < 120);
        const QPoint dove[] = {QPoint(0, 239), muro, quadro - QPoint(0, 20)};
        const QList<QImage> dopo = scelta(schermo(dove[colpito]), denoise);
        // Filtered, the pictures come at a bounded rate: the last always.
        QVERIFY(denoise ? !dopo.isEmpty() && dopo.size() <= 2 : dopo.size() == 2);
        if (colpito == 0) {
            // A miss changes nothing.
            QCOMPARE(dopo.last(), base);
            return;
        }
        // Every frame after the pick shows the model hit red, the other not.
        for (const QImage& i : dopo) {
            QVERIFY(rosso(i.pixel(dove[colpito])));
            QCOMPARE(rosso(i.pixel(muro)), colpito == 1);
            QCOMPARE(rosso(i.pixel(quadro)), colpito == 2);
            QVERIFY(colpito == 2 ? grigio(i.pixel(muro)) : giallo(i.pixel(quadro)));
        }
        // The next pass builds the scene again, in its own colours.
        QCOMPARE(scelta(QPointF(0.001, 0.999)).last(), base);
    }

    void sceltaInVistaOrtogonale()
    {
        // The pick goes through the camera the frames are seen with.
        cameraItem* cam = m_w->mycamera;
        cam->setTipoProiezione(1);
        cam->setAmpiezzaCampo(600);
        m_view->setCameraUpdate(cam);
        aggiungiQuadroGiallo();
        const QList<QImage> prima = scelta(QPointF(0.001, 0.999));
        QCOMPARE(prima.size(), 2);
        const QPoint muro = daSotto(prima.last(), 160, grigio);
        const QPoint quadro = daSotto(prima.last(), 160, giallo);
        QVERIFY(muro.y() >= 0);
        QVERIFY(quadro.y() >= 0);
        const QList<QImage> dopo = scelta(schermo(muro));
        QCOMPARE(dopo.size(), 2);
        QVERIFY(rosso(dopo.last().pixel(muro)));
        QVERIFY(giallo(dopo.last().pixel(quadro)));
    }

    // The wall in "Materiale base", as a new drawing has it, hides a yellow
    // box behind it in the pictures of the normal pass.
    void pareteOpacaNascondeLaScatola()
    {
        // The fields of the window's neutral material: white, so opaque.
        auto* base = new CTipoMateriale(m_w);
        base->nomeMateriale = QStringLiteral("Materiale base");
        base->coloreMatRGB = QColor(230, 230, 230);
        base->coloreSpeculareRGB = QColor(230, 230, 230);
        base->coloreTrasparenzaRGB = Qt::white;
        base->controlloSpeculare = 0.2;
        m_w->materiale.append(base);
        m_materiali << base;
        m_view->addMaterial3D(base);
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(m_floor->childItems().value(0));
        QVERIFY(wall);
        for (int i = 0; i < 5; ++i)
            wall->setMuroMat(i, base);
        m_view->clear3DModel();
        m_view->create3DModel();
        aggiungiQuadroGiallo();
        // Plan x 80 to 120, y -60 to -30, heights 10 to 60: behind the wall.
        ospmesh scatola;
        for (int k = 0; k < 8; ++k)
            scatola.positions << QVector3D(k & 1 ? 120 : 80, k & 2 ? 60 : 10, k & 4 ? -30 : -60);
        scatola.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                           2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        m_view->ospBuckets().addMeshFlat(&m_giallo, scatola);
        luce(kPointLight, 0.05);
        std::atomic<bool> stop{false};
        const PreferencesOSPray s = rapido(2);
        const ImageOptionOSPray o;
        OSPRayWorker worker(m_w, nullptr, nullptr, nullptr, &s, &o, &stop, QTime::currentTime());
        QList<QImage> immagini;
        connect(&worker, &OSPRayWorker::pixmapReady, this, [&](const QImage& i) { immagini << i; });
        QVERIFY(renderospray(&worker, m_w, nullptr, &s, &o, &stop));
        QCOMPARE(immagini.size(), 2);
        const QImage& ultima = immagini.last();
        // The square above the wall is in view; below it only the wall.
        int gialli = 0, muro = 0;
        for (int y = 0; y < ultima.height(); ++y)
            for (int x = 0; x < ultima.width(); ++x) {
                const bool sotto = y > daSotto(ultima, 160, grigio).y() - 30;
                if (sotto && giallo(ultima.pixel(x, y)))
                    ++gialli;
                if (grigio(ultima.pixel(x, y)))
                    ++muro;
            }
        QVERIFY(daSotto(ultima, 160, giallo).y() >= 0);
        QVERIFY2(muro > 2000, qPrintable(QString::number(muro)));
        if (gialli)
            ultima.save(QDir::temp().filePath(QStringLiteral("renderospray_parete.png")));
        QCOMPARE(gialli, 0);
    }

    void marcaLuce()
    {
        QImage image(320, 240, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The observed point lies in the middle of what the camera sees.
        drawLightMarkerOnImage(image, m_view->camera(), Ogre::Vector3(100, 150, 0));
        QCOMPARE(QColor(image.pixel(160, 120)), QColor(Qt::white));
        int rossi = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 140; x < 180; ++x)
                if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80)
                    ++rossi;
        QVERIFY2(rossi > 30, QByteArray::number(rossi).constData());
        QCOMPARE(QColor(image.pixel(168, 120)).red(), 255);
        QVERIFY(QColor(image.pixel(168, 120)).green() < 128);
        // The eye itself has clip w 0: nothing is drawn.
        QImage bianca(320, 240, QImage::Format_ARGB32);
        bianca.fill(Qt::white);
        const QImage prima = bianca;
        const Ogre::Vector3 occhio = m_view->camera()->getDerivedPosition();
        drawLightMarkerOnImage(bianca, m_view->camera(), occhio);
        QCOMPARE(bianca, prima);
    }

private:
    FloorFixture m_fixture{true};
    CTipoMateriale m_giallo;
    QList<CTipoMateriale*> m_materiali;
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QLineF m_linea;
    QPair<double, double> m_altezze;
    double m_ampiezza = 0;
};

QTEST_MAIN(TestGlRenderOSPRay)
#include "tst_gl_renderospray.moc"
