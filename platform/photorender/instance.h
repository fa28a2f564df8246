#pragma once

#include "groupscene.h"
#include "renderobject.h"

namespace photorender {

// A "group" placed with the identity transform.
class Instance : public RenderObject
{
public:
    Instance();
    std::shared_ptr<const GroupScene> scena() const { return m_scena; }

protected:
    void onCommit() override;

private:
    std::shared_ptr<const GroupScene> m_scena;
};

} // namespace photorender
