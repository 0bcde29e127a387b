/*
 * Passes each alert to the desk as a sheet with its own copies of the texts, since the views may
 * not outlive the call.
 */
#pragma once

#include "desktop/services/ServiceDesk.h"
#include "platform/Alerts.h"

namespace plinkett {

class DialogAlerts : public Alerts
{
public:
    explicit DialogAlerts(ServiceDesk& a_desk) : _desk(a_desk) {}

    void show(std::string_view a_message, std::optional<std::string_view> a_title) override
    {
        _desk.showSheet({std::string(a_title.value_or("")), std::string(a_message)});
    }

private:
    ServiceDesk& _desk;
};

} // namespace plinkett
