#pragma once

#include <QRect>
#include <QRgb>
#include <memory>
#include <vector>

#include "odgsview.h"

class OdGiContextForIfcDatabase;
class OdGiGeometrySimplifier;

// A vectorising device: its views draw the selected shells of the file of
// its context into the device's destination geometry when it is updated.
class OdGsDevice
{
public:
    OdGsDevice();
    virtual ~OdGsDevice();

    // A new view of this device's kind, added to it.
    OdGsView* addView();
    int numViews() const { return int(m_views.size()); }
    OdGsView* viewAt(int index) const;

    void setDestGeometry(OdGiGeometrySimplifier* geometry) { m_geometry = geometry; }
    OdGiGeometrySimplifier* destGeometry() const { return m_geometry; }
    void setContext(OdGiContextForIfcDatabase* context) { m_context = context; }
    OdGiContextForIfcDatabase* context() const { return m_context; }

    void setBackgroundColor(QRgb colour) { m_background = colour; }
    QRgb backgroundColor() const { return m_background; }
    // 256 entries 0xRRGGBB; index 0 is no colour.
    void setLogicalPalette(const quint32* palette, int count);
    QRgb paletteColor(int index) const;
    void onSize(const QRect& area) { m_area = area; }
    QRect area() const { return m_area; }

    // Draws every selected shell through every view.
    void update();

protected:
    virtual std::unique_ptr<OdGsView> createView();

private:
    std::vector<std::unique_ptr<OdGsView>> m_views;
    OdGiGeometrySimplifier* m_geometry = nullptr;
    OdGiContextForIfcDatabase* m_context = nullptr;
    QRgb m_background = qRgb(255, 255, 255);
    std::vector<QRgb> m_palette;
    QRect m_area;
};
