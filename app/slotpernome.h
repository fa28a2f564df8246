#pragma once

class QObject;

// The toolkit's connection of "on_<object>_<signal>" slots, with the same
// choices and warnings, in time linear in the slots and the children: the
// toolkit compares every slot with every child's name, which the main
// window's form made a sizeable part of the start-up.
namespace SlotPerNome {

void collega(QObject* owner);

} // namespace SlotPerNome
