/*
 * Pushes the composed shells of an IFC file through the views of a device. An update sets a
 * shell's traits on the view first and only then hands over its geometry, so the receiver can rely
 * on the view's traits. The device owns its views, while the context and destination geometry are
 * plain pointers that must outlive their use.
 */
#include "odgsdevice.h"

#include "odgicontextforifcdatabase.h"
#include "odgigeometrysimplifier.h"
#include "odifcfile.h"

OdGsDevice::OdGsDevice() : m_palette(256, qRgb(0, 0, 0)) {}

OdGsDevice::~OdGsDevice() = default;

OdGsView* OdGsDevice::addView()
{
    m_views.push_back(createView());
    return m_views.back().get();
}

OdGsView* OdGsDevice::viewAt(int index) const
{
    return index >= 0 && index < numViews() ? m_views[size_t(index)].get() : nullptr;
}

std::unique_ptr<OdGsView> OdGsDevice::createView()
{
    return std::make_unique<OdGsView>(this);
}

void OdGsDevice::setLogicalPalette(const quint32* palette, int count)
{
    // A short palette is filled up with black, a null one becomes all black, and entries past 256
    // are ignored.
    for (int i = 0; i < 256; ++i)
        m_palette[size_t(i)] = palette && i < count ? QRgb(palette[i]) : qRgb(0, 0, 0);
}

QRgb OdGsDevice::paletteColor(int index) const
{
    return index >= 0 && index < 256 ? m_palette[size_t(index)] : qRgb(0, 0, 0);
}

void OdGsDevice::update()
{
    const OdIfcFile* file = m_context ? m_context->database() : nullptr;
    if (!file)
        return;
    std::vector<OdGePoint3d> punti;
    for (const std::unique_ptr<OdGsView>& view : m_views) {
        // A view's own output wins over the device's destination geometry.
        OdGiGeometrySimplifier* out = view->output() ? view->output() : m_geometry;
        if (!out)
            continue;
        for (const IfcForme::Guscio& g : file->forme().gusci) {
            if (!file->isSelected(g))
                continue;
            OdGiSubEntityTraitsData traits;
            if (g.colorato) {
                traits.setTrueColor(quint8(g.rgba[0]), quint8(g.rgba[1]), quint8(g.rgba[2]));
                traits.setAlpha(quint8(g.rgba[3]));
            } else {
                // No style: the foreground colour.
                traits.setColorIndex(7);
            }
            view->setTraits(traits);
            // Coordinates lie flat as x, y, z, so 9 numbers make 3 points. The buffer is reused
            // for the next shell.
            punti.resize(g.vertici.size() / 3);
            for (size_t i = 0; i < punti.size(); ++i)
                punti[i] = OdGePoint3d(g.vertici[3 * i], g.vertici[3 * i + 1], g.vertici[3 * i + 2]);
            out->shellProc(qint32(punti.size()), punti.data(), qint32(g.facce.size()), g.facce.data());
        }
    }
}
