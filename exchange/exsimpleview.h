#pragma once

#include "platform/ifckit/odgsview.h"

class Documento;

// The IFC import's view: the colour of what it draws next becomes the
// document's current colour, which the meshes take.
class ExSimpleView : public OdGsView
{
public:
    ExSimpleView(OdGsDevice* device, Documento* document) : OdGsView(device), m_document(document) {}

protected:
    void onTraitsModified() override;

private:
    Documento* m_document;
};
