// Pins the shared values that documents, settings files and the clipboard
// depend on: a renumbered code or a renamed file breaks every saved drawing.

#include <QtTest>

#include <set>
#include <type_traits>

#include "core/globaliunit.h"

namespace {

// Usable where item classes declare their type.
struct SampleItem
{
    enum { Type = QGraphicsItem::UserType + TYPE_SEGMENTI };
};
static_assert(SampleItem::Type == 65540, "item Type from a code");
static_assert(_DataStream_ == 19, "stream version");
static_assert(serieDocumento == 123, "document series");

// Stored as qint16: the field types are part of the record layout.
template <typename T>
constexpr bool isShort = std::is_same_v<std::remove_cv_t<T>, short>;
static_assert(isShort<decltype(tipoPOG::epsAggPix)> && isShort<decltype(tipoPOG::nMaxBackup)>);
static_assert(isShort<decltype(tipoPOF::elaboraSu)>);
static_assert(
    isShort<
        decltype(tipoPOX::
                     nRipetiOffset)> && isShort<decltype(tipoPOX::tipoTracciamentoPorFin)> && isShort<decltype(tipoPOX::refInv)> && isShort<decltype(tipoPOX::refDef)>);
static_assert(
    isShort<
        decltype(kSecchielloClickNum)> && isShort<decltype(kArr10)> && isShort<decltype(kCatInsAssente)> && isShort<decltype(kPFcentrataDistFissa)> && isShort<decltype(kPFovale)> && isShort<decltype(kPFInvisibile)> && isShort<decltype(kNumConciArchiPF)> && isShort<decltype(kLungAssePortaCm)>);
static_assert(std::is_same_v<decltype(tipoPOF::aggancioA), TipoAggancio>);
static_assert(std::is_same_v<layoutDXF, layoutLayer>);

struct TypeCode
{
    const char* name;
    int code;
    int type; // what the item class answers
};

const TypeCode kTypeCodes[] = {
    {"TYPE_PIANI", TYPE_PIANI, 65537},
    {"TYPE_OGGETTI", TYPE_OGGETTI, 65538},
    {"TYPE_IMMAGINI", TYPE_IMMAGINI, 65539},
    {"TYPE_SEGMENTI", TYPE_SEGMENTI, 65540},
    {"TYPE_LABEL", TYPE_LABEL, 65541},
    {"TYPE_HANDLE", TYPE_HANDLE, 65542},
    {"TYPE_POLYGON", TYPE_POLYGON, 65543},
    {"TYPE_CIRCLE", TYPE_CIRCLE, 65544},
    {"TYPE_ARC", TYPE_ARC, 65545},
    {"TYPE_SECTOR", TYPE_SECTOR, 65546},
    {"TYPE_POLYGON_EXT", TYPE_POLYGON_EXT, 65547},
    {"TYPE_TEXT", TYPE_TEXT, 65548},
    {"TYPE_DIMENSION", TYPE_DIMENSION, 65549},
    {"TYPE_MARKER", TYPE_MARKER, 65550},
    {"TYPE_SNAP_POINT", TYPE_SNAP_POINT, 65551},
    {"TYPE_CAMERA", TYPE_CAMERA, 65552},
    {"TYPE_RECT", TYPE_RECT, 65553},
    {"TYPE_STAIRS", TYPE_STAIRS, 65554},
    {"TYPE_MESH", TYPE_MESH, 65555},
    {"TYPE_PICT", TYPE_PICT, 65556},
    {"TYPE_CAMERAHANDLE", TYPE_CAMERAHANDLE, 65557},
    {"TYPE_NEARFAR", TYPE_NEARFAR, 65558},
    {"TYPE_LIGHT", TYPE_LIGHT, 65559},
    {"TYPE_WALL", TYPE_WALL, 65560},
    {"TYPE_OPENING", TYPE_OPENING, 65561},
    {"TYPE_PUNTO", TYPE_PUNTO, 65562},
    {"TYPE_DXFGRAPHICITEM", TYPE_DXFGRAPHICITEM, 65563},
    {"TYPE_HANDLEDXF", TYPE_HANDLEDXF, 28},
    {"TYPE_INFISSO", TYPE_INFISSO, 65565},
    {"TYPE_CLOUD", TYPE_CLOUD, 65566},
};

template <typename T>
QVariant var(const T& v)
{
    if constexpr (std::is_enum_v<T>)
        return int(v);
    else
        return QVariant::fromValue(v);
}

} // namespace

class tst_globaliunit : public QObject
{
    Q_OBJECT

private slots:
    void typeCodes_data();
    void typeCodes();
    void typeCodesDistinct();
    void enumerators_data();
    void enumerators();
    void names_data();
    void names();
    void numbers_data();
    void numbers();
    void drawingStyleConstants();
    void recordDefaults_data();
    void recordDefaults();
    void computationSubtotalsStartEmpty();
};

void tst_globaliunit::typeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    for (const TypeCode& t : kTypeCodes)
        QTest::newRow(t.name) << t.code << t.type;
}

void tst_globaliunit::typeCodes()
{
    QFETCH(int, code);
    QFETCH(int, type);
    if (code == TYPE_HANDLEDXF)
        QCOMPARE(code, type); // the one class without UserType
    else
        QCOMPARE(int(QGraphicsItem::UserType) + code, type);
}

void tst_globaliunit::typeCodesDistinct()
{
    std::set<int> codes;
    for (const TypeCode& t : kTypeCodes)
        QVERIFY2(codes.insert(t.code).second, t.name);
    QCOMPARE(int(codes.size()), 30);
    QCOMPARE(*codes.begin(), 1);
    QCOMPARE(*codes.rbegin(), 30);
    // Nothing may collide with the bare block-grip code or the base class.
    QVERIFY(QGraphicsItem::UserType + TYPE_PIANI != TYPE_HANDLEDXF);
}

void tst_globaliunit::enumerators_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
#define E(x, v) QTest::newRow(#x) << int(x) << (v)
    E(kNoMode, 0);
    E(kDrawWall, 4);
    E(kDrawText, 10);
    E(kDrawLight, 17);
    E(kSetClickMouseRotation, 20);
    E(kSetClickMouseRototrasla_4, 26);
    E(kDrawPunto, 30);
    E(kSecchielloEntrambi, 33);
    E(kSelectCloud, 39);
    E(kMisure_2, 41);
    E(kSetClickMouseMur_1, 44);
    E(kSetClickMouseArc_2, 49);
    E(kSetClickMouseOpening_2, 55);
    QTest::newRow("Mode count") << int(kSetClickMouseOpening_2) + 1 << 56;

    E(kNulla, 0);
    E(kBaricentro, 5);
    E(kOrthogonal, 7);
    E(kAggHandle, 12);
    E(kNessuna, 0);
    E(kMista, 1);
    E(kSolspez, 7);
    E(kSector, 10);
    E(kMuro, 19);
    E(kCloud, 25);

    E(modoPassivo, 0);
    E(modoSegmentoLibero, 1);
    E(modoMuroLibero, 7);
    E(modoPorta, 13);
    E(modoFalda, 20);
    E(modoScala, 26);
    E(modoArco, 32);
    E(modoLuce, 38);
    E(modoManoLibera, 40);
    E(modoArco3Pt, 43);
    E(kOrizzontaleVerticale, 44);
    E(kPuntiEstremi, 48);
    QTest::newRow("tipoModoOperativo count") << int(kPuntiEstremi) + 1 << 49;

    E(kNiente, 0);
    E(kPerimetro, 3);
    E(kSuperficieTotale, 10);
    E(kContenuto, 12);
    E(kNumTipiComputazione, 13);
    E(undefined, 0);
    E(tassello, 4);
    E(gradiente, 6);
    E(asterisco, 0);
    E(puntino, 5);
    E(nessuno, 11);
    E(posizione, 12);
    E(dueDim, 0);
    E(sfera, 5);
    E(tetto, 8);
    E(kPenGradi, 0);
    E(kPenPercent, 1);
    E(kPointLight, 0);
    E(kDirectionLight, 1);
    E(kSpotLight, 2);
    E(settore, 0);
    E(arco, 1);
    E(kDrawing, 0);
    E(kImage, 1);
    E(kAggSoloPnAtt, 0);
    E(kAggTuttiPiani, 1);
    E(kindefinito, 0);
    E(kIntersecati, 2);
    E(OBJ, 0);
    E(LUMINOUS, 3);
    E(PRINCIPLED, 8);
    E(ARGENTO, 0);
    E(RAME, 4);
    E(pathDocumentOpen, 0);
    E(path3dModelOpen, 6);
    E(pathObjSave, 8);
    E(totDefaultPath, 9);

    E(kTestoPanel, 0);
    E(kSegmentiPanel, 2);
    E(kImmaginePanel, 10);
    E(kCameraoPanel, 12);
    E(kMarkerPanel, 16);
    E(kkAltroCloud, 18);
    E(kDWGDXFPanel, 19);

    E(kSecchielloRettangoloNum, 1);
    E(kSecchielloEntrambiNum, 2);
    E(kInteroDisegno, 0);
    E(kSoloPianoAttivo, 2);
    E(kNessunInfisso, 0);
    E(kApplicaInfisso, 3);
    E(kStratigrafiaDestra, 0);
    E(kStratigrafiaSinistra, 1);
    E(kArrNessuno, 1);
    E(kArr5, 2);
    E(kArr10, 3);
    E(kCatInsAssente, 0);
    E(kPFconMouse, 0);
    E(kPFcentrataSuMuro, 4);
    E(kPFcentrataDistFissa, 6);
    E(kPFNumTipiForma, 6);
    E(kPFnormale, 0);
    E(kPFcircolare, 4);
    E(kPFovale, 5);
    E(kPFNumTipiMazzette, 6);
    E(kPFnoMazzette, 1);
    E(kPFNicchiaRetta, 4);
    E(kPFInvisibile, 6);
    E(kNumConciArchiPF, 10);
    E(kLungAssePortaCm, 120);
    E(kLungAsseFinestraCm, 20);
    E(kDimMazz, 8);
    E(kcurvecentroraggio, 0);
    E(kcurvecentrorettangolo, 3);
    E(kRettangoloCentro, 0);
    E(kRettangoloDiagonale, 1);
    E(kScaleDiagonale, 0);
    E(kScaleLarghezzafissa, 2);
    E(kNLatiPol, 40);
    E(spessoreNonInSTampa, 2);
#undef E
}

void tst_globaliunit::enumerators()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(value, expected);
}

void tst_globaliunit::names_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
#define S(x, v) QTest::newRow(#x) << (x) << QStringLiteral(v)
    S(MIME_DATA, "Velto.Cad");
    S(kAREF1, "#1#");
    S(kAREFRAPP, "##RAPP");
    S(COLOR_SAVE, "colors3.vltcfg");
    S(ANGLE_SAVE, "angles3.vltcfg");
    S(OLD_MATERIALS_SAVE, "materials2.vltcfg");
    S(MATERIALS_SAVE, "materials3.vltcfg");
    S(ADVANCED_MATERIALS, "Advanced_materials.mats");
    S(SUPERROT_SAVE, "superrot2.vltcfg");
    S(SUPERPIPE_SAVE, "superpipe2.vltcfg");
    S(ESTRUSION_SAVE, "estrusion2.vltcfg");
    S(SUPER2D3D_SAVE, "super2d3d2.vltcfg");
    S(SUPERRAIL_SAVE, "superrail2.vltcfg");
    S(SPIRALSTAIR_SAVE, "spiralstair2.vltcfg");
    S(FLOORANDROOF_SAVE, "floorandroof2.vltcfg");
    S(ROOFTALES_SAVE, "rooftales2.vltcfg");
    S(SPESSORI_SAVE, "thikness3.vltcfg");
    S(FILLS_SAVE, "fills2.vltcfg");
    S(DEFAULT_SAVE, "default2.vltcfg");
    S(UNIT_SAVE, "unit2.vltcfg");
    S(SUNLIGHT_SAVE, "sunlight3.vltcfg");
    S(VECTORIAL_SAVE, "vectorial2.vltcfg");
    S(CAMERA_SAVE, "camera.vltcfg");
    S(STRATI_SAVE, "strati.vltcfg");
    S(STRATIGRAFIE_SAVE, "stratigrafie.vltcfg");
    S(RECENT_SAVE, "recentsave.vltcfg");
    S(FORMATOXYZ_SAVE, "xyzformat.vltcfg");
    S(LAST_PATH, "lastpath25.vltcfg");
    S(OSPRAY_PATH, "ospray.vltcfg");
    S(MODULOK_SAVE, "modulok.vltcfg");
    S(EXTERNAL_PATH, "linkUpdate.json");
    S(BACK_SUF, "bak_");
    S(TEXTURE_FOLDER, "textures");
    S(SLAB_TOP, "slab_top");
    S(SLAB_BOTTOM, "slab_bottom");
    S(SLAB_EDGE, "slab_edge");
    S(WALL_FRONT, "wall_front");
    S(WALL_BACK, "wall_back");
    S(WALL_UP, "wall_up");
    S(WALL_DOWN, "wall_down");
    S(WALL_RIGHT, "wall_right");
    S(WALL_LEFT, "wall_left");
    S(WALL_NO_TEXTURE, "wall_no_texture");
    S(OPENING_BACK, "opening_back");
    S(SCAL_MAT, "scal_mat#");
    S(SCAL_ALZATE_MAT, "scal_alzate_mat#");
    S(SCAL_FIANCHI_MAT, "scal_fianchi_mat#");
    S(SCAL_INF_MAT, "scal_inf_mat#");
#undef S
}

void tst_globaliunit::names()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(value, expected);
}

void tst_globaliunit::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
#define N(x, v) QTest::newRow(#x) << double(x) << double(v)
    N(_MAX_REAL_, 1e99);
    N(kInfinitoDbl, 1e20);
    N(kzValueInAlto, 1e6);
    N(kZValueInAltoCfr, 1e5);
    N(kOffsetLancio, 100000);
    N(kZeroExt1, 0.1);
    N(kZeroExt2, 0.01);
    N(kZeroExt3, 0.001);
    N(kZeroExt4, 0.0001);
    N(kZeroExt6, 1e-6);
    N(kZeroExt7, 1e-7);
    N(kZeroExt10, 1e-10);
    N(kTolleranzaZero, 1e-11);
    N(kRad45, 0.7853981633974483);
    N(kRad90, 1.5707963267948966);
    N(kRad180, 3.141592653589793);
    N(kRad270, 4.71238898038469);
    N(kRad360, 6.283185307179586);
    N(convPixelToCm, 0.035277777777777776);
    N(_TRANSPARENT_REF_POINT_, 0.3);
    N(kDimArcDef, 8);
    N(kDimMazzDef, 8);
    N(kMinDistPF, 1);
    N(kMinDimPF, 1);
#undef N
}

void tst_globaliunit::numbers()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    // Relative check: the tolerances span twenty orders of magnitude.
    QVERIFY2(qAbs(value - expected) <= 1e-15 * qAbs(expected), qPrintable(QString::number(value, 'g', 17)));
}

void tst_globaliunit::drawingStyleConstants()
{
    QCOMPARE(COLOR_NEUTRAL_3D, QColor(230, 230, 230));
    QCOMPARE(coloreNonInStampa, QColor(Qt::gray));
    QCOMPARE(stileNonInStampa, Qt::DashLine);
    QCOMPARE(handleOriginColor, QColor(Qt::darkRed));
    QCOMPARE(defauktHandleFlags, QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                                     | QGraphicsItem::ItemSendsGeometryChanges);
}

void tst_globaliunit::recordDefaults_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
#define R(rec, f, v) QTest::newRow(#rec "." #f) << var(rec.f) << var(decltype(rec.f)(v))
    const tipoPOG pog;
    // Declared values that the built-in defaults later replace.
    R(pog, assiMsVisibili, true);
    R(pog, proiettaOmbre3D, true);
    R(pog, epsAggPix, 5);
    R(pog, areaLavoro, QRectF(-5000, -5000, 10000, 10000));
    R(pog, coloreSfondoRGB, 0xFFF0F0F0u);
    R(pog, coloreSfondo3D, 0xFF0066B2u);
    R(pog, pathFolderBackup, QString());
    R(pog, nMaxBackup, 10);
    // Fields that only the declaration sets.
    R(pog, coloreSfondoVR, 0xFFF0F0F0u);
    R(pog, selUltimoElem, false);
    R(pog, modificaNumerica, false);
    R(pog, nearFar, true);

    const tipoPOF pof;
    R(pof, scalaNaturale, 100);
    R(pof, hlFinVis, false);
    R(pof, hlPorVis, false);
    R(pof, raggioRiempConSpez, 1000);
    R(pof, limite_apertura_vuotoxpieno, 15000);
    R(pof, latitudineRad, 0.6981317007977318);
    R(pof, oraDecimale, 12.0);
    R(pof, modoSecchiello, kSecchielloClickNum);
    R(pof, applicaComputoA, kSoloPianoAttivo);
    R(pof, elaboraSu, 0);
    R(pof, soloSubTotali, false);
    R(pof, compattaObjCmp, true);
    R(pof, subTotTC, true);
    R(pof, posizioneAttualeVisibile, true);
    R(pof, aggancioA, kAggTuttiPiani);

    const tipoPOX pox;
    R(pox, orientamentoNord, 270);
    R(pox, defX, 1.0);
    R(pox, defZ, 1.0);
    R(pox, rotoTraslazioneScalVal, 1);
    R(pox, numGiorno, 1);
    R(pox, numOra, 12);
    R(pox, ixLatitudine, 0);
    R(pox, nRipetiOffset, 1);
    R(pox, SFancheSeg, false);
    R(pox, SFancheSol, true);
    R(pox, SFancheObj, true);
    R(pox, rotoTraslazioneUseMouse, false);

    const tipoPOE poe;
    R(poe, maxSegSpezzata, 40);
    R(poe, hMaxMurBassi, 230);
    R(poe, antialiasing, true);
    R(poe, aperturaFileSistema, false);
    R(poe, informazioniContastuali, true);
    R(poe, numeroLivelliAnnullaRipeti, 20);
    R(poe, colorePianoSezione, QColor(0, 0, 255, 100));
    R(poe, coloreSezionePianta, QColor(Qt::red));
    R(poe, spessoreSezione, 5);
    R(poe, distanzaMinimaCLoud, 2);
    R(poe, dimensionePunti, 2);
    R(poe, listaInt.size(), 0);
    R(poe, listaString.size(), 0);
    R(poe, deformazAssialeSegMur, false);

    const PreferencesOSPray osp;
    R(osp, aoSamples, 0);
    R(osp, enableShadow, true);
    R(osp, maxPathLength, 20);
    R(osp, minContribution, 0.001);
    R(osp, lightSamples, -1);
    R(osp, renderName, QStringLiteral("pathtracer"));
    R(osp, nMaxIter, 5);
    R(osp, dimImg, QSize(1024, 768));
    R(osp, maxScatteringEvents, 20);
    R(osp, denoise, true);
    R(osp, listaReal.size(), 0);

    const ImageOptionOSPray img;
    R(img, exposure, 1.0);
    R(img, contrast, 1.6773);
    R(img, shoulder, 0.9714);
    R(img, midIn, 0.18);
    R(img, hdrMax, 11.0785);
    R(img, acesColor, true);

    const tipoLuceAmbiente luce;
    R(luce, intensita, 0.4);
    R(luce, colore, 0xFFFFFFFFu);

    const CColorLineF line;
    R(line, m_p1, QPointF());
    R(line, m_color, QColor(Qt::black));
    R(line, m_visible, false);

    const ClosestEdgeResult edge;
    R(edge, edge, QLineF());
    R(edge, usable, false);
#undef R
}

void tst_globaliunit::recordDefaults()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QCOMPARE(value, expected);
}

void tst_globaliunit::computationSubtotalsStartEmpty()
{
    tipoListaCompTot list(3);
    QCOMPARE(int(sizeof(list[0].tot) / sizeof(qreal)), int(kNumTipiComputazione));
    for (const tipoCompTotRec& rec : list) {
        QVERIFY(!rec.usato);
        for (qreal v : rec.tot)
            QCOMPARE(v, 0.0);
    }
}

QTEST_GUILESS_MAIN(tst_globaliunit)
#include "tst_globaliunit.moc"
