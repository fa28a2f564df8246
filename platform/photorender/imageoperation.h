#pragma once

#include "renderobject.h"
#include "tonemapper.h"

namespace photorender {

// The "tonemapper" image operation: exposure, contrast, shoulder, midIn,
// midOut, hdrMax and acesColor make its curve on commit.
class ImageOperation : public RenderObject
{
public:
    ImageOperation();

    const ToneMapper& curva() const { return m_curva; }

protected:
    void onCommit() override;

private:
    ToneMapper m_curva;
};

} // namespace photorender
