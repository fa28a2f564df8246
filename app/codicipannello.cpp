/*
 * Translates between the item positions of the panel's combo boxes and the codes the program works
 * with, in both directions where a code must also be shown. Some pairs go through a table in item
 * order, others through arithmetic on consecutive codes. An unknown position or code gives -1, or
 * an empty string for a class name, so results must be checked before use.
 */
#include "codicipannello.h"

#include "core/globaliunit.h"

namespace {

// comboBox_2, in item order.
constexpr short kModiInserimento[] = {
    kPFconMouse,       kPFdistanzaFissa,     kPFlargEdistFisse,    kPFlarghezzaFissa,
    kPFcentrataSuMuro, kPFcentrataLargFissa, kPFcentrataDistFissa,
};
// Counted from the table, so range checks and searches follow when an entry is added; the entry
// must stand at its item's position.
constexpr int kNumModi = int(sizeof(kModiInserimento) / sizeof(kModiInserimento[0]));

// comboBox_tipodipunto, in item order.
constexpr int kMarker[] = {
    asterisco, triangolo, quadrato, cerchio, croce, puntino, attacco, quotasolaio,
};
constexpr int kNumMarker = int(sizeof(kMarker) / sizeof(kMarker[0]));

} // namespace

const QStringList& CodiciPannello::classiIfc()
{
    // The position is the index classeIfc takes: 0 is IfcWallStandardCase and 24 is IfcWall.
    // Inserting a name before the end shifts those after it.
    static const QStringList classi = {
        QStringLiteral("IfcWallStandardCase"),
        QStringLiteral("IfcSlab"),
        QStringLiteral("IfcRoof"),
        QStringLiteral("IfcStair"),
        QStringLiteral("IfcDoor"),
        QStringLiteral("IfcWindow"),
        QStringLiteral("IfcColumn"),
        QStringLiteral("IfcBeam"),
        QStringLiteral("IfcCovering"),
        QStringLiteral("IfcFooting"),
        QStringLiteral("IfcPile"),
        QStringLiteral("IfcRamp"),
        QStringLiteral("IfcLightFixture"),
        QStringLiteral("IfcCurtainWall"),
        QStringLiteral("IfcBuildingElementProxy"),
        QStringLiteral("IfcFlowTerminal"),
        QStringLiteral("IfcFurnishingElement"),
        QStringLiteral("IfcGrid"),
        QStringLiteral("IfcMember"),
        QStringLiteral("IfcRailing"),
        QStringLiteral("IfcSanitaryTerminalType"),
        QStringLiteral("IfcSite"),
        QStringLiteral("IfcSpace"),
        QStringLiteral("IfcSpaceHeaterType"),
        QStringLiteral("IfcWall"),
    };
    return classi;
}

QString CodiciPannello::classeIfc(int index)
{
    const QStringList& classi = classiIfc();
    return index >= 0 && index < classi.size() ? classi.at(index) : QString();
}

short CodiciPannello::modoInserimento(int index)
{
    // Position 3 gives kPFlarghezzaFissa; -1, which a combo box reports with nothing selected,
    // gives -1.
    return index >= 0 && index < kNumModi ? kModiInserimento[index] : short(-1);
}

int CodiciPannello::indiceModoInserimento(short modo)
{
    for (int i = 0; i < kNumModi; ++i) {
        if (kModiInserimento[i] == modo)
            return i;
    }
    return -1;
}

bool CodiciPannello::modoConLarghezza(short modo)
{
    // kPFlargEdistFisse is also in modoConDistanza, as it fixes both measures.
    return modo == kPFlargEdistFisse || modo == kPFlarghezzaFissa || modo == kPFcentrataLargFissa;
}

bool CodiciPannello::modoConDistanza(short modo)
{
    return modo == kPFdistanzaFissa || modo == kPFlargEdistFisse || modo == kPFcentrataDistFissa;
}

short CodiciPannello::tipoMazzette(int index)
{
    // No table here: the codes must run without gaps from kPFnoMazzette, in item order.
    return index >= 0 && index < kPFNumTipiMazzette ? short(kPFnoMazzette + index) : short(-1);
}

int CodiciPannello::indiceTipoMazzette(short tipo)
{
    // The inverse agrees only while kPFInvisibile is the last of the kPFNumTipiMazzette codes.
    return tipo >= kPFnoMazzette && tipo <= kPFInvisibile ? tipo - kPFnoMazzette : -1;
}

bool CodiciPannello::geometriaConFreccia(int index)
{
    // The position is compared with the codes directly, so the items must follow their numbering.
    return index == kPFcentroRibassato || index == kPFarcoRibassato;
}

int CodiciPannello::tipoMarker(int index)
{
    return index >= 0 && index < kNumMarker ? kMarker[index] : -1;
}

int CodiciPannello::indiceTipoMarker(int tipo)
{
    for (int i = 0; i < kNumMarker; ++i) {
        if (kMarker[i] == tipo)
            return i;
    }
    return -1;
}
