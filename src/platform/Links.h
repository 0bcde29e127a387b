#pragma once

#include <string_view>

namespace plinkett {

class Links
{
public:
    virtual ~Links() = default;

    /// Opens the page outside the game, which normally deactivates it.
    virtual void open(std::string_view a_url) = 0;
};

} // namespace plinkett
