#pragma once

#include "desktop/services/ServiceDesk.h"
#include "platform/Links.h"

#include <sys/types.h>

namespace plinkett {

/// Hands a link to the desktop's opener as its one argument, so no shell ever reads it. `SDL_OpenURL` would do the
/// same, but reports success even when there is no opener or no browser.
class BrowserLinks : public Links
{
public:
    explicit BrowserLinks(ServiceDesk& a_desk, std::string a_opener = "xdg-open")
        : _desk(a_desk), _opener(std::move(a_opener))
    {}

    void open(std::string_view a_url) override;

private:
    void watch(pid_t a_process, const std::string& a_url);

    ServiceDesk& _desk;
    std::string _opener;
};

} // namespace plinkett
