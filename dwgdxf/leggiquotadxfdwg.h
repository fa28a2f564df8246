#pragma once

class CTipiElementi;
class ContestoConversione;
class OdDbEntity;

// An aligned or rotated dimension of a drawing as a dimension chain under
// parent (never null): the drawing's measured points, direction, dimension
// line and colour, the look of the document's default dimension. Other
// dimension kinds make nothing.
void LeggiQuotaDXFDWG(OdDbEntity* entity, CTipiElementi* parent, const ContestoConversione& contesto);
