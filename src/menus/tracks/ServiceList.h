#pragma once

#include <string_view>

namespace plinkett {

enum class ServiceList { Leaderboards, Achievements };

/// What a button for one of the games service's lists does: it opens the list, or tells the player why it cannot.
/// `a_screen` is the screen's name in the analytics.
void openServiceList(ServiceList a_list, std::string_view a_screen);

} // namespace plinkett
