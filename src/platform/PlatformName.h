#pragma once

namespace plinkett {

/// `Desktop` is the test value: no application events, no service identifiers, no games service.
enum class PlatformName { Android, Ios, Desktop };

} // namespace plinkett
