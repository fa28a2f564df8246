#pragma once

class ExSystemServices;

// Start and stop of the IFC kit, in the order the host calls them: the kit
// needs nothing started, so they only count; any number of starts may come
// before the one stop at program end.
void odrxInitialize(ExSystemServices* services);
void odDbRootInitialize();
void odgsInitialize();
void odIfcInitialize(bool initCDA, bool initIfcGeomResource, int modelerType);
void odIfcUninitialize();
void odgsUninitialize();
void odDbRootUninitialize();
void odrxUninitialize();
// True between odIfcInitialize and odIfcUninitialize.
bool odIfcIsInitialized();
