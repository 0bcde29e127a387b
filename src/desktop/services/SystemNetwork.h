#pragma once

#include "platform/Network.h"

namespace plinkett {

/// Connected while an interface has a link and an address beyond this machine. It sends nothing to find out.
class SystemNetwork : public Network
{
public:
    bool isConnected() override;
};

} // namespace plinkett
