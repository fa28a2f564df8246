#pragma once

class Documento;
class OdIfcFile;
class QString;

// The IFC import: asks for a file, reads it with the kit's strict reader,
// has IFC++ make its shells in a helper and turns each shell drawn into a
// triangle mesh of the current floor. Failures are shown in one message;
// the meshes made before one stay.
void importIFC(Documento* window);
// The same for a file already chosen; false when nothing was drawn.
bool importIFC(Documento* window, const QString& path);

// The selected shells of file drawn as meshes of the current floor; true
// when a mesh was made. The current colour is as it was afterwards.
bool disegnaFormeIfc(Documento* window, OdIfcFile* file);

// Stops the IFC kit, once, at program end.
void deinitializeIFC();
