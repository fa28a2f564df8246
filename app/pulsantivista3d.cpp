#include "pulsantivista3d.h"
#include "ui_mainwindow.h"

#include "core/globaliunit.h"

const RegistroTipi<PulsantiVista3D::Pulsante>& PulsantiVista3D::pulsanti()
{
    static const RegistroTipi<Pulsante> registro(
        {
            {TYPE_WALL, &Ui::MainWindow::toolButton_Muri},
            {TYPE_POLYGON, &Ui::MainWindow::toolButton_Poligoni},
            {TYPE_MESH, &Ui::MainWindow::toolButton_Mesh},
            {TYPE_STAIRS, &Ui::MainWindow::toolButton_Scale},
            {TYPE_OPENING, &Ui::MainWindow::toolButton_Aperture},
        },
        // The other kinds keep the tool in use.
        {TYPE_PIANI, TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_CIRCLE,
         TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_RECT, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
