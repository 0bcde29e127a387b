#pragma once

#include "desktop/services/ServiceDesk.h"
#include "platform/PostingSheet.h"

namespace plinkett {

/// The posting sheet of a device that has an account, and sends nothing.
class LocalPostingSheet : public PostingSheet
{
public:
    explicit LocalPostingSheet(ServiceDesk& a_desk) : _desk(a_desk) {}

    int systemVersion() override;
    bool isSupported() override { return true; }
    bool isLoggedIn() override { return true; }
    void post(std::string_view a_message) override;

private:
    ServiceDesk& _desk;
};

} // namespace plinkett
