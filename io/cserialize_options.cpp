/*
 * Writes and reads the option records of the window, its saved views and a closing block of
 * section settings. The fields carry no tags, so their order is the format and both functions must
 * change together. The lists of integers and flags are positional too, but the reader tests their
 * size before each use, so a shorter list leaves the remaining options as they are. A failed read
 * returns early with the stream's status set, and the values already stored in the records remain.
 */
#include "io/cserialize.h"

#include <QDataStream>
#include <QIODevice>

#include "core/scalanaturale.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"

namespace {

// Looks at the direct children of the overlay layer only; without that layer the answer is false.
bool anyVisibleLight(Documento* window)
{
    if (!window->overlayLayer)
        return false;
    const auto children = window->overlayLayer->childItems();
    for (QGraphicsItem* child : children) {
        if (Scene::isLight(child) && child->isVisible())
            return true;
    }
    return false;
}

} // namespace

void CSerialize::serializeParametri(QDataStream& out, Documento* window)
{
    tipoPOG& g = window->gPOG;
    tipoPOF& f = window->gPOF;
    tipoPOX& x = window->gPOX;
    tipoPOE& e = window->gPOE;

    // Saving changes the window's own records: this flag is taken afresh from the lights in the
    // drawing, and the lists below are rebuilt. It must be set before listaBool, which copies it.
    e.luceDirezionaleDefault = anyVisibleLight(window);
    e.listaInt = {window->m_maxNumOperazioni, e.numeroLivelliAnnullaRipeti};
    // The reader picks each flag by its index, so a new one goes at the end. The constants at 3
    // and 9 stand for parts that this function writes unconditionally.
    e.listaBool = {window->m_salvataggioAutomatico,
                   e.dsPorFinVis,
                   e.antialiasing,
                   true, // saved views follow
                   e.luceDirezionaleDefault,
                   e.aperturaFileSistema,
                   e.informazioniContastuali,
                   window->m_fastPrint,
                   window->m_vectorialPrinting,
                   true, // section colours and spare reals follow
                   e.oKColoreSezionePianta,
                   e.deformazAssialeSegMur};
    e.listaString.clear();

    // grigliaAttiva and visibilitaAsseMuro go out twice and are read twice. Dropping one copy on
    // either side would shift all that follows.
    out << g.grigliaVisibile << g.grigliaAttiva << g.pnAttenuati << g.pnAttVisAut << g.visSoloPnAtt
        << g.selezionasuTuttiPiani << qint16(g.epsAggPix) << double(g.dupOffXCm) << double(g.dupOffYCm)
        << double(g.dupOffZCm) << double(g.dupOffAng) << g.offsetAttivo << g.aggancioVertici << g.aggancioAsse
        << g.aggancioBaricentro << g.aggancioIntersezioni << g.grigliaAttiva << g.aggancioTangente
        << g.aggancioOrtogonale << g.tracciamentoOrtogonale << g.tracciamentoParallelo
        << qint32(g.coloreSfondo3D) << qint32(g.coloreSfondoVR) << g.elaborazioneInterattiva3D
        << g.proiettaOmbre3D << g.PFTrasparenti << g.visibilitaAsseMuro << g.pathFolderBackup
        << g.visibilitaAsseMuro;

    out << qint32(f.aggancioA) << double(f.scalaNaturale) << double(f.origLocX) << double(f.origLocY)
        << f.stretchMurPorFin << f.stretchPuntiAggancio << f.stretchLuci << f.stretchOggetti
        << double(f.raggioRaccordoCircCm) << double(f.dupOffParalleloCm) << f.elaboraParallelo
        << double(f.valEspRidGen) << double(f.angoloTecnigrafoUtente) << qint32(f.numPorzioni) << f.bdPorteVis
        << f.bdFinVis << f.hlFinVis << f.hlPorVis << f.visSoloPnAtt3D;

    out << x.origineLocale << qint16(x.nRipetiOffset) << qint16(x.tipoTracciamentoPorFin) << x.SFancheSeg
        << x.SFancheSol << x.SFancheObj << x.SFancheInfSupMuri << x.SFancheFacceSpez << x.SFancheBordiSpez;

    out << qint32(e.maxSegSpezzata) << double(e.hMaxMurBassi);
    // Both copies of the spare reals hold the point size, as a read leaves
    // the list: every save writes the same, whatever was saved before it.
    e.listaReal = {e.dimensionePunti};
    CSerialize::writeVector(out, e.listaReal);
    CSerialize::writeVector(out, e.listaInt);
    CSerialize::writeVector(out, e.listaBool);
    CSerialize::writeVector(out, e.listaString);

    out << qint32(window->savedView.size());
    for (cameraItem* view : qAsConst(window->savedView))
        view->serialize(out);

    out << e.colorePianoSezione << e.coloreSezionePianta << double(e.spessoreSezione)
        << double(e.distanzaMinimaCLoud);
    CSerialize::writeVector(out, e.listaReal);
}

void CSerialize::deserializeParametri(QDataStream& in, Documento* window)
{
    tipoPOG& g = window->gPOG;
    tipoPOF& f = window->gPOF;
    tipoPOX& x = window->gPOX;
    tipoPOE& e = window->gPOE;
    // The settings file, never a document, chooses these.
    const bool fromSettings = !window->m_apertoFile;

    // These have the widths the writer casts to. Each value passes through them so that the bytes
    // taken do not depend on the type of the field it ends in.
    qint16 s16 = 0;
    qint32 i32 = 0;
    double d = 0;
    QString backupFolder;

    in >> g.grigliaVisibile >> g.grigliaAttiva >> g.pnAttenuati >> g.pnAttVisAut >> g.visSoloPnAtt
        >> g.selezionasuTuttiPiani >> s16;
    g.epsAggPix = s16;
    // The duplication offsets are typed in a dialog and place the copies:
    // none past what it takes.
    double offX = 0, offY = 0, offZ = 0, offAngle = 0;
    in >> offX >> offY >> offZ >> offAngle;
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisure(in, StreamIO::misureValide({offX, offY, offZ, offAngle}),
                                     tr("distanze di duplicazione")))
        return;
    // Assigned only after the check, so refused offsets leave the previous ones in place.
    g.dupOffXCm = offX;
    g.dupOffYCm = offY;
    g.dupOffZCm = offZ;
    g.dupOffAng = offAngle;
    in >> g.offsetAttivo >> g.aggancioVertici >> g.aggancioAsse >> g.aggancioBaricentro
        >> g.aggancioIntersezioni >> g.grigliaAttiva >> g.aggancioTangente >> g.aggancioOrtogonale
        >> g.tracciamentoOrtogonale >> g.tracciamentoParallelo;
    in >> i32;
    // The colour travels as a signed number with the same bits: opaque black, 0xFF000000, is
    // stored as -16777216 and the cast gives it back.
    g.coloreSfondo3D = QRgb(i32);
    in >> i32;
    g.coloreSfondoVR = QRgb(i32);
    in >> g.elaborazioneInterattiva3D >> g.proiettaOmbre3D >> g.PFTrasparenti >> g.visibilitaAsseMuro
        >> backupFolder >> g.visibilitaAsseMuro;
    // The folder is read in both cases to keep the stream aligned, but a document's value is then
    // dropped.
    if (fromSettings && in.status() == QDataStream::Ok)
        g.pathFolderBackup = backupFolder;

    in >> i32;
    // Any stored value other than kAggSoloPnAtt becomes kAggTuttiPiani, so the field holds one of
    // the two whatever the file says.
    f.aggancioA = i32 == kAggSoloPnAtt ? kAggSoloPnAtt : kAggTuttiPiani;
    in >> d;
    // Labels and the view's zoom come from it: a scale the dialog would not
    // take makes a document that does not open again.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisure(in, ScalaNaturale::valida(d), tr("scala naturale")))
        return;
    f.scalaNaturale = d;
    // This length is not written to the stream, so it has to follow the scale here: a scale of 100
    // gives 50.
    window->lunghezzaManoLibera = f.scalaNaturale * 0.5;
    in >> d;
    f.origLocX = d;
    in >> d;
    f.origLocY = d;
    in >> f.stretchMurPorFin >> f.stretchPuntiAggancio >> f.stretchLuci >> f.stretchOggetti;
    in >> d;
    f.raggioRaccordoCircCm = d;
    in >> d;
    f.dupOffParalleloCm = d;
    in >> f.elaboraParallelo;
    in >> d;
    f.valEspRidGen = d;
    in >> d;
    f.angoloTecnigrafoUtente = d;
    in >> i32;
    f.numPorzioni = i32;
    in >> f.bdPorteVis >> f.bdFinVis >> f.hlFinVis >> f.hlPorVis >> f.visSoloPnAtt3D;

    in >> x.origineLocale >> s16;
    x.nRipetiOffset = s16;
    in >> s16;
    x.tipoTracciamentoPorFin = s16;
    in >> x.SFancheSeg >> x.SFancheSol >> x.SFancheObj >> x.SFancheInfSupMuri >> x.SFancheFacceSpez
        >> x.SFancheBordiSpez;

    in >> i32;
    e.maxSegSpezzata = i32;
    in >> d;
    e.hMaxMurBassi = d;
    // Same order as the writeVector calls. Reading stops at the first list that fails, before any
    // of their entries is applied.
    if (!CSerialize::readVector(in, e.listaReal, 8) || !CSerialize::readVector(in, e.listaInt, 4)
        || !CSerialize::readVector(in, e.listaBool, 1) || !CSerialize::readVector(in, e.listaString, 4))
        return;

    if (e.listaInt.size() >= 1)
        window->m_maxNumOperazioni = e.listaInt[0];
    if (e.listaInt.size() >= 2)
        e.numeroLivelliAnnullaRipeti = e.listaInt[1];

    // With seven flags, for example, indexes up to 6 are applied and the printing choices keep
    // their present values. Indexes 3 and 9 are no options; they concern the parts read further
    // down.
    const QVector<bool>& flags = e.listaBool;
    const int nFlags = flags.size();
    if (nFlags > 0)
        window->m_salvataggioAutomatico = flags[0];
    if (nFlags > 1)
        e.dsPorFinVis = flags[1];
    if (nFlags > 2)
        e.antialiasing = flags[2];
    if (nFlags > 4)
        e.luceDirezionaleDefault = flags[4];
    if (nFlags > 5)
        e.aperturaFileSistema = flags[5];
    if (nFlags > 6)
        e.informazioniContastuali = flags[6];
    if (fromSettings && nFlags > 7)
        window->m_fastPrint = flags[7];
    if (fromSettings && nFlags > 8)
        window->m_vectorialPrinting = flags[8];

    // The list owns its views, so they are deleted before it is cleared. This happens before the
    // views part is looked for: a block without one leaves the window with none.
    qDeleteAll(window->savedView);
    window->savedView.clear();

    // Four or more flags mean that a view count follows; the value of the fourth is not consulted.
    if (nFlags > 3) {
        qint32 nViews = 0;
        if (!readCount(in, nViews, 1))
            return;
        for (qint32 i = 0; i < nViews; ++i) {
            // Each view is a clone of the plan camera taking the stored record.
            if (!window->mycamera) {
                // Without a plan camera there is nothing to read the record with, so the stream is
                // marked corrupt by hand to make the caller see the failure.
                in.setStatus(QDataStream::ReadCorruptData);
                return;
            }
            auto* view = static_cast<cameraItem*>(window->mycamera->newclone());
            view->deserialize(in);
            // A saved view lives in the list alone. If the clone is in a scene, it leaves it
            // before being kept or deleted.
            if (view->scene())
                view->scene()->removeItem(view);
            // A view without a name is dropped and the loop goes on, since its record has been
            // read whole. A failed stream ends the read; the views appended before it stay in the
            // list.
            if (in.status() != QDataStream::Ok || view->nomeVista().isEmpty()) {
                delete view;
                if (in.status() != QDataStream::Ok)
                    return;
                continue;
            }
            window->savedView.append(view);
        }
    }

    // The size test comes first because a shorter list has no entry 9 to look at.
    if (nFlags > 9 && flags[9]) {
        in >> e.colorePianoSezione >> e.coloreSezionePianta;
        in >> d;
        e.spessoreSezione = d;
        in >> d;
        e.distanzaMinimaCLoud = d;
        if (!CSerialize::readVector(in, e.listaReal, 8))
            return;
        // The point size is taken from this second copy of the reals, not from the first; without
        // this part it keeps its present value.
        if (!e.listaReal.isEmpty())
            e.dimensionePunti = e.listaReal[0];
    }
    // These two are applied after the closing block, so a failure while its reals are read leaves
    // them unchanged.
    if (nFlags > 10)
        e.oKColoreSezionePianta = flags[10];
    if (nFlags > 11)
        e.deformazAssialeSegMur = flags[11];
}
