#pragma once

#include "frame/buttons/ButtonRow.h"

namespace plinkett {

/// Adds the sound switch of the options and the pause overlay. `a_toggle` turns the sound over; the button then
/// shows and reports the new state.
void addSoundButton(ButtonRow& a_row, Point a_center, Callback a_toggle);

} // namespace plinkett
