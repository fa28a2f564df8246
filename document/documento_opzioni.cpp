/*
 * Fills four groups of drawing options with their starting values, one method per group. The
 * methods read no option already set and share nothing, so they can run in any order. Each
 * overwrites whatever its fields held, so running one again discards choices loaded or made since.
 */
#include "document/documento.h"

#include <QStandardPaths>

// Built-in defaults; the user's defaults file may replace any of them later.

void Documento::initPOG()
{
    gPOG.epsAggPix = 5;
    gPOG.assiMsVisibili = false;
    gPOG.origVisibile = true;
    gPOG.grigliaPassoX = 10;
    gPOG.grigliaPassoY = 10;
    gPOG.grigliaVisibile = true;
    gPOG.pnAttenuati = true;
    gPOG.pnAttVisAut = true;
    gPOG.visSoloPnAtt = false;
    gPOG.selezionasuTuttiPiani = false;
    // QRectF takes a corner and a size, not two corners: this spans -5000 to 5000 on both axes,
    // centred on the origin. Moving the corner alone would shift the centre.
    gPOG.areaLavoro = QRectF(-5000, -5000, 10000, 10000);
    gPOG.dupOffXCm = 100;
    gPOG.dupOffYCm = 0;
    gPOG.dupOffZCm = 0;
    gPOG.dupOffAng = 0;
    gPOG.offsetAttivo = false;
    gPOG.aggancioVertici = true;
    gPOG.aggancioAsse = true;
    gPOG.aggancioBaricentro = true;
    gPOG.aggancioIntersezioni = true;
    gPOG.grigliaAttiva = true;
    gPOG.aggancioTangente = true;
    gPOG.aggancioOrtogonale = true;
    gPOG.tracciamentoOrtogonale = true;
    gPOG.tracciamentoParallelo = true;
    gPOG.coloreSfondoRGB = 0xFFF0F0F0;
    gPOG.coloreSfondo3D = 0xFF0066B2;
    gPOG.elaborazioneInterattiva3D = true;
    gPOG.proiettaOmbre3D = false;
    gPOG.PFTrasparenti = true;
    gPOG.visibilitaAsseMuro = false;
    // Asked from Qt at run time because it depends on the user and platform. Qt returns an empty
    // string when it cannot determine the location, and the folder may not exist yet.
    gPOG.pathFolderBackup = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    gPOG.nMaxBackup = 10;
}

void Documento::initPOF()
{
    gPOF.scalaNaturale = 100;
    gPOF.origLocX = 0;
    gPOF.origLocY = 0;
    gPOF.raggioRaccordoCircCm = 100;
    gPOF.dupOffParalleloCm = 50;
    gPOF.valEspRidGen = 10;
    gPOF.angoloTecnigrafoUtente = 0;
    gPOF.passoFreccia = 1;
    gPOF.numPorzioni = 2;
    gPOF.stretchMurPorFin = false;
    gPOF.stretchPuntiAggancio = false;
    gPOF.stretchLuci = false;
    gPOF.stretchOggetti = false;
    gPOF.elaboraParallelo = false;
    gPOF.bdPorteVis = true;
    gPOF.bdFinVis = true;
    gPOF.hlFinVis = true;
    gPOF.hlPorVis = true;
    gPOF.visSoloPnAtt3D = false;
    gPOF.aggancioA = kAggTuttiPiani;
}

void Documento::initPOX()
{
    gPOX.nRipetiOffset = 1;
    gPOX.tipoTracciamentoPorFin = 0;
    gPOX.origineLocale = false;
    gPOX.SFancheSeg = false;
    // Of the six SFanche flags, just this one and SFancheObj start on.
    gPOX.SFancheSol = true;
    gPOX.SFancheObj = true;
    gPOX.SFancheInfSupMuri = false;
    gPOX.SFancheFacceSpez = false;
    gPOX.SFancheBordiSpez = false;
}

void Documento::initPOE()
{
    gPOE.maxSegSpezzata = 40;
    gPOE.hMaxMurBassi = 230;
    gPOE.deformazAssialeSegMur = false;
}
