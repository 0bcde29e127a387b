#pragma once

#include <string>

namespace plinkett {

struct Dialog
{
    std::string title; ///< Empty for the game's name.
    std::string text;
    std::string confirmLabel = "OK";
    bool canCancel = false;

    /// Asks about something that a real service would publish.
    static Dialog rehearsal(std::string a_title, const std::string& a_text, std::string a_confirmLabel)
    {
        return {std::move(a_title), a_text + "\n\nThis is only a stand-in: nothing is really sent.",
                std::move(a_confirmLabel), true};
    }
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// Blocks until the player has answered; true for a confirmation.
    virtual bool show(const Dialog& a_dialog) = 0;
};

} // namespace plinkett
