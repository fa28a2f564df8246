/*
 * Names the two visibility states, with visible as the zero value.
 */
#pragma once

namespace OdDb {
enum Visibility { kVisible = 0, kInvisible = 1 };
}
