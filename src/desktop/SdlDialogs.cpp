#include "desktop/SdlDialogs.h"

#include "desktop/GameWindow.h"
#include "engine/core/Log.h"

namespace plinkett {

namespace {

constexpr std::size_t LINE_LENGTH = 64;
constexpr int CANCEL = 0;
constexpr int CONFIRM = 1;

/// The message box of X11 breaks no lines by itself.
std::string wrapped(std::string a_text)
{
    std::size_t lineStart = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < a_text.size(); ++i) {
        if (a_text[i] == '\n') {
            lineStart = i + 1;
        } else if (a_text[i] == ' ') {
            lastBlank = i;
        }
        if (i >= lineStart + LINE_LENGTH && lastBlank > lineStart) {
            a_text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
    return a_text;
}

} // namespace

bool SdlDialogs::show(const Dialog& a_dialog)
{
    std::vector<SDL_MessageBoxButtonData> buttons{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, CONFIRM, a_dialog.confirmLabel.c_str()}};
    if (a_dialog.canCancel) {
        buttons.push_back({0, CANCEL, "Cancel"});
    }
    buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

    const std::string text = wrapped(a_dialog.text);
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = &_parent,
                                 .title = a_dialog.title.empty() ? GameWindow::TITLE : a_dialog.title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = CANCEL;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        debugLine("Cannot show the dialog \"" + a_dialog.text + "\": " + SDL_GetError());
        pressed = CANCEL;
    }
    closed.emit();
    return pressed == CONFIRM;
}

void SdlDialogs::showError(const std::string& a_cause)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkett cannot go on", wrapped(a_cause).c_str(), nullptr);
}

} // namespace plinkett
