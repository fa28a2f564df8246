/*
 * Holds a linetype's description, its dash list and the total pattern length. Dashes can be
 * appended one by one, or sized first with setNumDashes and then filled by index.
 */
#pragma once

#include <vector>

#include "oddbsymboltablerecord.h"

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbLinetypeTableRecord)
public:
    OdString comments() const { return m_comments; }
    void setComments(const OdString& c) { m_comments = c; }
    double patternLength() const { return m_length; }
    // Stored as given: changing the dashes does not update it, so a caller editing them must set
    // it too.
    void setPatternLength(double l) { m_length = l; }
    int numDashes() const { return int(m_dashes.size()); }
    // Dash i: positive drawn, negative a gap, 0 a dot.
    double dashLengthAt(int i) const;
    void addDash(double length) { m_dashes.push_back(length); }
    // New dashes are 0 long.
    void setNumDashes(int count);
    void setDashLengthAt(int i, double length);
    bool isScaledToFit() const { return m_scaledToFit; }
    void setIsScaledToFit(bool fit) { m_scaledToFit = fit; }

private:
    OdString m_comments;
    double m_length = 0;
    std::vector<double> m_dashes;
    bool m_scaledToFit = false;
};
