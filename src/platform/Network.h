/*
 * Lets the game ask its platform whether there is a connection.
 */
#pragma once

namespace plinkett {

class Network
{
public:
    virtual ~Network() = default;

    virtual bool isConnected() = 0;
};

} // namespace plinkett
