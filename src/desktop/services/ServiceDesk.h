#pragma once

#include "desktop/DesktopApplication.h"
#include "desktop/services/Dialogs.h"
#include "engine/core/Callback.h"

namespace plinkett {

/// Where the stand-ins leave their dialogs and answers, so that none of them runs inside a frame.
class ServiceDesk
{
public:
    using Answer = std::function<void(bool a_isConfirmed)>;

    ServiceDesk(DesktopApplication& a_application, Dialogs& a_dialogs)
        : _application(a_application), _dialogs(a_dialogs)
    {}

    void post(Callback a_task, int a_framesToWait = 0);
    /// A box of the game's own: the game stays active under it, with its music and its clock of play, and only a run in
    /// play pauses, as the host interrupts the game around every box.
    void showSheet(Dialog a_dialog, Answer a_answer = {});
    /// A dialog that stands for another application, so the player leaves the game for it: the game is deactivated,
    /// and activated before the answer.
    void showScreen(Dialog a_dialog, Answer a_answer = {});

    // The host's side.
    void countFrame() { ++_frame; }
    void runDueTasks();

private:
    struct Task
    {
        Callback run;
        std::int64_t dueFrame;
    };

    DesktopApplication& _application;
    Dialogs& _dialogs;
    std::vector<Task> _tasks;
    std::int64_t _frame = 0;
};

} // namespace plinkett
