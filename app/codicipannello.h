#pragma once

#include <QString>
#include <QStringList>

// Values that the property panel's combo boxes stand for where the item index
// is not itself the stored value. The item order of the form is fixed; these
// tables follow it, and the panels read and write through them only.
// Out-of-range indexes (a combo showing no entry is at -1) and unknown values
// map to -1 or an empty name, which callers treat as "leave as is".
class CodiciPannello
{
public:
    // IFC entity name of each item of comboBox_3 (the texts are for display).
    static const QStringList& classiIfc();
    static QString classeIfc(int index);

    // Insertion mode of new openings (comboBox_2): items 2 and 3 store the
    // modes 3 and 2.
    static short modoInserimento(int index);
    static int indiceModoInserimento(short modo);
    // Whether a mode needs the fixed-width and fixed-distance fields.
    static bool modoConLarghezza(short modo);
    static bool modoConDistanza(short modo);

    // Plan type of the jambs (comboBox_tipo_aperture): codes start at 1.
    static short tipoMazzette(int index);
    static int indiceTipoMazzette(short tipo);

    // Head shapes of comboBox_geometria_aperture that take a rise ("Freccia").
    static bool geometriaConFreccia(int index);

    // Marker kind of a point (comboBox_tipodipunto): the last item is
    // quotasolaio, not kind 7.
    static int tipoMarker(int index);
    static int indiceTipoMarker(int tipo);
};
