/*
 * Keeps the traits set and lets onTraitsModified derive the effective ones.
 */
#include "odgsview.h"

OdGsView::~OdGsView() = default;

void OdGsView::setTraits(const OdGiSubEntityTraitsData& traits)
{
    m_set = traits;
    onTraitsModified();
}

void OdGsView::onTraitsModified()
{
    m_effective = m_set;
}
