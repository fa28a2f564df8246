// The rows of the property table for doors and windows.
#include <QUndoStack>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "document/vista3d.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"
#include "scene/testoregistrato.h"

// The rows' own changes of one opening. Its own values changed, its wall is
// cut again in 3D and the render window follows; the prototype has no wall
// and stays out of 3D.
namespace {

CTipoAperturaRec* apertura(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CTipoAperturaRec*>(item);
}

bool dopoModifica(Documento* w, CTipoAperturaRec* opening)
{
    opening->update3D();
    w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaAltezza(Documento* w, QGraphicsItem* item, double value)
{
    auto* opening = apertura(item);
    if (!opening)
        return false;
    if (opening == w->m_defaultOpening) {
        // The prototype keeps the height of each kind; the page copies the
        // one of its kind into its own height when it shows it.
        if (opening->getPortaSI())
            opening->setAltezzaPorta(value);
        else
            opening->setAltezzaFinestra(value);
    } else {
        opening->setAltezza(value);
        opening->updateLabels();
    }
    return dopoModifica(w, opening);
}

// One value the opening's Set takes as it is; Etichette where its labels
// show it (the prototype has none), Ridisegna where the plan symbol does.
template <typename A, auto Set, bool Ridisegna, bool Etichette = false>
bool cambiaValore(Documento* w, QGraphicsItem* item, A value)
{
    auto* opening = apertura(item);
    if (!opening)
        return false;
    (opening->*Set)(value);
    if (Etichette && opening != w->m_defaultOpening)
        opening->updateLabels();
    if (Ridisegna)
        opening->update();
    return dopoModifica(w, opening);
}

template <void (CTipoAperturaRec::*Set)(int, double)>
bool cambiaMazzetta(Documento* w, QGraphicsItem* item, double value, short side)
{
    auto* opening = apertura(item);
    if (!opening)
        return false;
    (opening->*Set)(side, value);
    opening->update();
    return dopoModifica(w, opening);
}

bool cambiaMateriale(Documento* w, QGraphicsItem* item, int index, CTipoMateriale* material)
{
    auto* opening = apertura(item);
    if (!opening)
        return false;
    opening->setMateriale(index, material);
    QGraphicsItem* parent = opening->parentItem();
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && w->vista3D()->presente()
        && opening->objectName() != QStringLiteral("Default"))
        opening->update3D();
    return true;
}

} // namespace

// The height of the listed doors and windows; with none listed the default opening takes it.
namespace rigaAltezzaApertura {

using Command = PropertyCommand<qreal>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_OPENING};
    k.read = [](QGraphicsItem* item) {
        auto* opening = static_cast<CTipoAperturaRec*>(item);
        // The prototype keeps one height per kind; its own is what the page showed of it.
        Documento* w = opening->myDocument();
        if (w && w->m_defaultOpening == opening)
            return opening->getPortaSI() ? opening->getAltezzaPorta() : opening->getAltezzaFinestra();
        return opening->getAltezza();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& v) {
        return w->scene() && cambiaAltezza(w, item, v);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
    k.pending3D = true;
    k.pannello = kAperturaPanel;
    return k;
}();

} // namespace rigaAltezzaApertura

// Whether the labels of dimension chains and openings are painted on an
// opaque background; the default dimension takes it when none is listed.
namespace rigaFondoTesto {

// The labels paint the background: they are repainted with it.
bool daiFondo(QGraphicsItem* item, bool opaque)
{
    if (!qgraphicsitem_cast<CTipoQuoteRec*>(item) && !qgraphicsitem_cast<CTipoAperturaRec*>(item))
        return false;
    auto* element = dynamic_cast<CTipiElementi*>(item);
    element->setSfondoOpaco(opaque);
    item->update();
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<LabelGraphics*>(child))
            child->update();
    }
    return true;
}

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_DIMENSION, TYPE_OPENING};
    k.read = [](QGraphicsItem* item) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        return element && element->sfondoOpaco();
    };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& opaque) {
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setSfondoOpaco(opaque);
            return true;
        }
        return w->scene() && daiFondo(item, opaque);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace rigaFondoTesto

// The font of the listed labels of doors and windows; nothing else takes
// it when none is listed.
namespace rigaFontEtichetteAperture {

// The labels of the openings of the selected walls, or of the walls of the
// selected openings.
QList<QGraphicsItem*> etichette(const QList<QGraphicsItem*>& selected)
{
    QList<QGraphicsItem*> walls;
    for (QGraphicsItem* item : selected) {
        QGraphicsItem* wall = item;
        if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item))
            wall = opening->parentWall();
        if (qgraphicsitem_cast<CTipoMurRec*>(wall) && !walls.contains(wall))
            walls.append(wall);
    }
    QList<QGraphicsItem*> labels;
    for (QGraphicsItem* wall : qAsConst(walls)) {
        const QVector<CTipoAperturaRec*> openings = static_cast<CTipoMurRec*>(wall)->getListOpening();
        for (CTipoAperturaRec* opening : openings) {
            const QList<QGraphicsItem*> children = opening->childItems();
            for (QGraphicsItem* child : children) {
                if (qgraphicsitem_cast<LabelGraphics*>(child))
                    labels.append(child);
            }
        }
    }
    return labels;
}

const PropertyCommand<QFont>::Kind kind = [] {
    PropertyCommand<QFont>::Kind k;
    k.types = {TYPE_LABEL};
    k.read = [](QGraphicsItem* item) { return static_cast<LabelGraphics*>(item)->font(); };
    k.field = &ElaboratedItems::m_font;
    k.apply = [](Documento* w, QGraphicsItem* item, const QFont& font) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(item);
        if (!label || !w->scene())
            return false;
        // The whole font first: the rebuild keeps the style it finds.
        label->setFont(font);
        return TestoRegistrato::cambiaCarattere(label, font);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.testo = static_cast<LabelGraphics*>(item)->toHtml();
    };
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(item)) {
            label->setHtml(old.testo);
            label->setFont(old.m_font);
        }
    };
    k.elementiDi = etichette;
    return k;
}();

} // namespace rigaFontEtichetteAperture

// One material of the listed doors and windows: slot 0 the frame, 1 the
// glass or panel. With no opening listed the default opening takes it.
namespace rigaMaterialeApertura {

// The scene is asked, as every opening row asks it.
bool daiMateriale(Documento* w, QGraphicsItem* item, int slot, CTipoMateriale* material)
{
    return w->scene() && cambiaMateriale(w, item, slot, material);
}

template <int Slot>
PropertyCommand<CTipoMateriale*>::Kind kindOf()
{
    return materialSlotKind<CTipoAperturaRec, Slot, &CTipoAperturaRec::getMateriale, daiMateriale,
                            &Documento::defaultOpening>(kAperturaPanel);
}

} // namespace rigaMaterialeApertura

namespace {

// The change goes on the selection; each selected opening with a
// parametric frame then has the frame built again for its new values,
// all in the change's own undo step.
void spingiConInfissi(Documento* w, const QList<QGraphicsItem*>& items, QUndoCommand* command)
{
    QList<CTipoAperturaRec*> framed;
    for (QGraphicsItem* item : items) {
        auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
        CTipoInfissoRec* frame = opening ? opening->infisso() : nullptr;
        if (frame && frame->tipo() == CTipoInfissoRec::kParametrico && opening->parentWall()
            && opening != w->m_defaultOpening)
            framed.append(opening);
    }
    QUndoStack* stack = framed.isEmpty() || w->sospendiUndoRedo() ? nullptr : w->undoStack;
    if (stack)
        stack->beginMacro(command->text());
    w->pushUndoCommand(command);
    for (CTipoAperturaRec* opening : qAsConst(framed))
        w->finestra()->creaNuovoInfisso(opening, opening->infisso());
    if (stack)
        stack->endMacro();
}

} // namespace

void righeAperture(TabellaProprieta& t)
{
    t.aggiungi(Proprieta::AltezzaApertura, QT_TRANSLATE_NOOP("QObject", "Altezza apertura"),
               rigaAltezzaApertura::kind);
    // The jamb width of one side (0 left, 1 right) of the listed openings; with none listed the default
    // opening takes it.
    t.aggiungi(Proprieta::AmpMazzettaSinistra, QT_TRANSLATE_NOOP("QObject", "Dimensioni mazzette"),
               openingSideKind<&CTipoAperturaRec::getAmpMazzPF,
                               cambiaMazzetta<&CTipoAperturaRec::setAmpMazzPF>, 0>())
        .parti = 2;
    t.aggiungi(Proprieta::AmpMazzettaDestra, QT_TRANSLATE_NOOP("QObject", "Dimensioni mazzette"),
               openingSideKind<&CTipoAperturaRec::getAmpMazzPF,
                               cambiaMazzetta<&CTipoAperturaRec::setAmpMazzPF>, 1>());
    // Whether the jambs of the listed openings take automatic sizes; with none listed the default opening
    // takes it.
    t.aggiungi(Proprieta::AperturaSemplificata, QT_TRANSLATE_NOOP("QObject", "Aperture Semplificate"),
               openingKind<bool, &CTipoAperturaRec::getDimAutoPF,
                           cambiaValore<bool, &CTipoAperturaRec::setDimAutoPF, true>>());
    // The jamb size of one side (0 left, 1 right) of the listed openings; with none listed the default
    // opening takes it.
    t.aggiungi(Proprieta::DimMazzettaSinistra, QT_TRANSLATE_NOOP("QObject", "Dimensioni mazzette"),
               openingSideKind<&CTipoAperturaRec::getDimMazzPF,
                               cambiaMazzetta<&CTipoAperturaRec::setDimMazzPF>, 0>())
        .parti = 2;
    t.aggiungi(Proprieta::DimMazzettaDestra, QT_TRANSLATE_NOOP("QObject", "Dimensioni mazzette"),
               openingSideKind<&CTipoAperturaRec::getDimMazzPF,
                               cambiaMazzetta<&CTipoAperturaRec::setDimMazzPF>, 1>());
    t.aggiungi(Proprieta::FondoTesto, QT_TRANSLATE_NOOP("QObject", "Fondo testo quote"),
               rigaFondoTesto::kind);
    t.aggiungi(Proprieta::FontEtichetteAperture, QT_TRANSLATE_NOOP("QObject", "Carattere etichette aperture"),
               rigaFontEtichetteAperture::kind);
    // The arch rise of the listed openings; with none listed the default opening takes it.
    t.aggiungi(Proprieta::FrecciaApertura, QT_TRANSLATE_NOOP("QObject", "Freccia arco"),
               openingKind<qreal, &CTipoAperturaRec::getValPF,
                           cambiaValore<double, &CTipoAperturaRec::setValPF, false>>());
    // The head shape code of the listed openings; with none listed the default opening takes it.
    t.aggiungi(Proprieta::GeometriaApertura, QT_TRANSLATE_NOOP("QObject", "Geometria Apertura"),
               openingKind<int, &CTipoAperturaRec::getFormaPF,
                           cambiaValore<short, &CTipoAperturaRec::setFormaPF, false>>());
    // Door (true) or window (false) for the listed openings; with none listed the default opening takes it.
    // A door's symbol and labels are not a window's.
    t.aggiungi(Proprieta::IsPortaApertura, QT_TRANSLATE_NOOP("QObject", "Porta/Finestra"),
               openingKind<bool, &CTipoAperturaRec::getPortaSI,
                           cambiaValore<bool, &CTipoAperturaRec::setPortaSI, true, true>>());
    // Whether the glass of the listed openings is shown; with none listed the default opening takes it.
    t.aggiungi(Proprieta::IsVisibileApertura, QT_TRANSLATE_NOOP("QObject", "Apertura Visibile"),
               openingKind<bool, &CTipoAperturaRec::getTipoVisibilita,
                           cambiaValore<bool, &CTipoAperturaRec::setTipoVisibilita, false>>());
    t.aggiungi(Proprieta::MaterialeAperturaTelaio, QT_TRANSLATE_NOOP("QObject", "Materiale Aperture"),
               rigaMaterialeApertura::kindOf<0>())
        .parti = 2;
    t.aggiungi(Proprieta::MaterialeAperturaVetro, QT_TRANSLATE_NOOP("QObject", "Materiale Aperture"),
               rigaMaterialeApertura::kindOf<1>());
    // The threshold of the listed doors, the sill of the listed windows; with none listed the default opening
    // takes it.
    t.aggiungi(Proprieta::SoglDavApertura, QT_TRANSLATE_NOOP("QObject", "Davanzale/Soglia apertura"),
               openingKind<qreal, &CTipoAperturaRec::getDavSoglia,
                           cambiaValore<double, &CTipoAperturaRec::setDavSoglia, false, true>>());
    // The sill thickness of the listed openings; with none listed the default opening takes it.
    t.aggiungi(Proprieta::SpessoreDavanzaleApertura, QT_TRANSLATE_NOOP("QObject", "Spessore davanzale"),
               openingKind<qreal, &CTipoAperturaRec::getSpessDavPF,
                           cambiaValore<double, &CTipoAperturaRec::setSpessDavPF, true>>());
    // The plan type code of the listed openings; with none listed the default opening takes it.
    t.aggiungi(Proprieta::TipoApertura, QT_TRANSLATE_NOOP("QObject", "Tipo Apertura"),
               openingKind<int, &CTipoAperturaRec::getTipoPF,
                           cambiaValore<short, &CTipoAperturaRec::setTipoPF, true>>());
    // Their frames follow them in the same step.
    for (Proprieta p :
         {Proprieta::AltezzaApertura, Proprieta::SoglDavApertura, Proprieta::IsPortaApertura,
          Proprieta::TipoApertura, Proprieta::AperturaSemplificata, Proprieta::SpessoreDavanzaleApertura,
          Proprieta::GeometriaApertura, Proprieta::FrecciaApertura})
        t.completa(p).spingi = spingiConInfissi;
}
