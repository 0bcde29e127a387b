/*
 * Queues dialogs and other work as tasks, and runs those whose frame has come when the host calls
 * `runDueTasks`.
 */
#include "desktop/services/ServiceDesk.h"

#include <algorithm>

namespace plinkett {

void ServiceDesk::post(Callback a_task, int a_framesToWait)
{
    // Posted at frame 10 with 3 to wait, a task is due from frame 13.
    _tasks.push_back({std::move(a_task), _frame + a_framesToWait});
}

void ServiceDesk::showSheet(Dialog a_dialog, Answer a_answer)
{
    post([this, dialog = std::move(a_dialog), answer = std::move(a_answer)] {
        callIfSet(answer, _dialogs.show(dialog));
    });
}

void ServiceDesk::showScreen(Dialog a_dialog, Answer a_answer)
{
    post([this, dialog = std::move(a_dialog), answer = std::move(a_answer)] {
        _application.setCovered(true);
        const bool isConfirmed = _dialogs.show(dialog);
        _application.setCovered(false);
        callIfSet(answer, isConfirmed);
    });
}

void ServiceDesk::runDueTasks()
{
    const auto firstDue = [this] {
        return std::ranges::find_if(_tasks, [this](const Task& a_task) { return a_task.dueFrame <= _frame; });
    };
    for (auto task = firstDue(); task != _tasks.end(); task = firstDue()) {
        // Taken out of the list before it runs, since a task may post another and so move the
        // list's elements. The search then starts afresh, and also finds a new task that is due at
        // once.
        const Callback run = std::move(task->run);
        _tasks.erase(task);
        run();
    }
}

} // namespace plinkett
