#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "core/globaliunit.h"
#include "platform/dwgkit/oddbdatabase.h"

class CTipoLucRec;
class MainWindow;
class QMainWindow;
class QWidget;

// The answers of the export options.
struct ScelteEsportaDxfDwg
{
    int tipo = 1;     // "Dwg", "Dxf", "Dxb", "Dwf"
    int versione = 2; // "ACAD12" ... "ACAD2018"; for "Dwf" "v6.0", "Xps"
    QString tipoImg = QStringLiteral("jpg");
    bool splitFace = false;
};

// Asks the export options (tridimensionale for the 3D model); false when
// the user cancels. With none set the export takes the starting values.
using ChiediScelteDxfDwg = std::function<bool(bool tridimensionale, ScelteEsportaDxfDwg& scelte)>;
// Returns the one it replaces.
ChiediScelteDxfDwg impostaChiediScelteDxfDwg(ChiediScelteDxfDwg chiedi);

// The kit's version of an entry of the version list; kDHL_Unknown for none.
OdDb::DwgVersion versioneDxfDwg(int indice);

// Writes the current floor in plan (tipoEspor 0), the floors placed on a
// print sheet (0 with layouts), every floor shown in 3D as faces or 3D
// polylines and meshes (1) or the cadastral sheet (2, always DXF R14).
// Errors of the kit are told to the user; an earlier file stays as it was.
void EsportaDxfDwg(MainWindow* window, const QVector<layoutLayer>* layouts, QMainWindow* parent, short tipoEspor,
                   CTipoLucRec* layerDocfa);

// The database of the window's last export: it stays until the next export
// replaces it or the window goes.
OdDbDatabasePtr databaseEsportato(MainWindow* window);

// The options of a plan export asked in their dialog, the picture format
// included; false when the user cancels.
bool chiediScelteConDialogo(QWidget* parent, bool tridimensionale, ScelteEsportaDxfDwg& scelte);
