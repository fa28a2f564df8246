#include "app/statiselezione.h"

#include <QCoreApplication>
#include <iterator>

namespace {

constexpr StatiSelezione::Coppia kCoppie[] = {
    {TYPE_SEGMENTI, TYPE_SEGMENTI, kSoloDueSegmenti, QT_TRANSLATE_NOOP("QObject", "Selezione: due linee. "),
     true},
    // Worded as the band selection words it: the angle apart.
    {TYPE_WALL, TYPE_WALL, kSoloDueMuri, QT_TRANSLATE_NOOP("QObject", "Selezione: due muri. "), true},
    {TYPE_ARC, TYPE_SEGMENTI, kSoloArcoSegmento, QT_TRANSLATE_NOOP("QObject", "Selezione: arco/linea"),
     false},
};

} // namespace

const RegistroTipi<StatiSelezione::Singolo>& StatiSelezione::singoli()
{
    static const RegistroTipi<Singolo> registro(
        {
            {TYPE_SEGMENTI,
             {kSegmento, QT_TRANSLATE_NOOP("QObject", "Selezione: Linea"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: linea"), true}},
            {TYPE_POLYGON,
             {kSolspez, QT_TRANSLATE_NOOP("QObject", "Selezione: poligono/solaio"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: poligono/solaio"), true}},
            {TYPE_OGGETTI,
             {kOggetto, QT_TRANSLATE_NOOP("QObject", "Selezione: oggetto"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: oggetto"), true}},
            {TYPE_ARC,
             {kArcoPath, QT_TRANSLATE_NOOP("QObject", "Selezione: arco"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: arco"), true}},
            {TYPE_CIRCLE,
             {kOvale, QT_TRANSLATE_NOOP("QObject", "Selezione: ovale"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: ovale"), true}},
            {TYPE_RECT,
             {kRect, QT_TRANSLATE_NOOP("QObject", "Selezione: rettangolo"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: rettangolo"), true}},
            {TYPE_IMMAGINI,
             {kImmagine, QT_TRANSLATE_NOOP("QObject", "Selezione: immagine"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: immagine"), true}},
            {TYPE_DIMENSION,
             {kDimension, QT_TRANSLATE_NOOP("QObject", "Selezione: quota"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: quota"), true}},
            {TYPE_TEXT,
             {kTesto, QT_TRANSLATE_NOOP("QObject", "Selezione: testo"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: testo"), false}},
            {TYPE_STAIRS,
             {kStair, QT_TRANSLATE_NOOP("QObject", "Selezione: scala"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: scala"), false}},
            {TYPE_MESH,
             {kMesh, QT_TRANSLATE_NOOP("QObject", "Selezione: mesh"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: mesh"), false}},
            {TYPE_OPENING,
             {kApertura, QT_TRANSLATE_NOOP("QObject", "Selezione: apertura"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: apertura"), false}},
            {TYPE_WALL,
             {kMuro, QT_TRANSLATE_NOOP("QObject", "Selezione: muro"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: muro"), false}},
            {TYPE_PUNTO,
             {kPunto, QT_TRANSLATE_NOOP("QObject", "Selezione: punto"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: punto"), false}},
            {TYPE_LIGHT,
             {kLuce, QT_TRANSLATE_NOOP("QObject", "Selezione: luce"),
              QT_TRANSLATE_NOOP("QObject", "Selezione: luce"), false}},
            {TYPE_DXFGRAPHICITEM,
             {kDXFDWG, QT_TRANSLATE_NOOP("QObject", "DWG-DXF"), QT_TRANSLATE_NOOP("QObject", "DWG-DXF"),
              false}},
            {TYPE_CLOUD,
             {kCloud, QT_TRANSLATE_NOOP("QObject", "Cloud"), QT_TRANSLATE_NOOP("QObject", "Selezione: Cloud"),
              false}},
        },
        // Sheets, parts and helpers are never the selection's own elements;
        // a sector has no words of its own.
        {TYPE_PIANI, TYPE_LABEL, TYPE_HANDLE, TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_HANDLEDXF, TYPE_INFISSO});
    return registro;
}

const StatiSelezione::Coppia* StatiSelezione::coppia(int a, int b)
{
    for (const Coppia& c : kCoppie) {
        if ((c.a == a && c.b == b) || (c.a == b && c.b == a))
            return &c;
    }
    return nullptr;
}

const StatiSelezione::Coppia* StatiSelezione::begin()
{
    return std::begin(kCoppie);
}

const StatiSelezione::Coppia* StatiSelezione::end()
{
    return std::end(kCoppie);
}

int StatiSelezione::limite(int code)
{
    const Coppia* c = coppia(code, code);
    return c ? 2 : 1;
}
