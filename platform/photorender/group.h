#pragma once

#include "groupscene.h"
#include "renderobject.h"

namespace photorender {

// Its "geometry": an array of geometric models (or one), built into one
// acceleration structure on commit.
class Group : public RenderObject
{
public:
    Group();
    std::shared_ptr<const GroupScene> scena() const { return m_scena; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const GroupScene> m_scena;
};

} // namespace photorender
