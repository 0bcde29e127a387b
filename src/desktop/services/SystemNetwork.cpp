/*
 * Judges the connection from the system's list of interfaces, where one that leads outside is
 * enough. A list that cannot be had counts as no connection.
 */
#include "desktop/services/SystemNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace plinkett {

namespace {

bool leadsOutside(const ifaddrs& a_interface)
{
    const sockaddr* address = a_interface.ifa_addr;
    // Both flags are masked together, so that the result equals IFF_RUNNING only when the
    // interface runs and is no loopback.
    if (address == nullptr || (a_interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
        return false;
    }
    if (address->sa_family == AF_INET6) {
        // Every interface gives itself a link-local address, whether or not anything is behind it.
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    }
    return address->sa_family == AF_INET;
}

} // namespace

bool SystemNetwork::isConnected()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    const ifaddrs* found = interfaces;
    while (found != nullptr && !leadsOutside(*found)) {
        found = found->ifa_next;
    }
    // Settled before the list is freed, since `found` points into it.
    const bool isFound = found != nullptr;
    freeifaddrs(interfaces);
    return isFound;
}

} // namespace plinkett
