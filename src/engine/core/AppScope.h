#pragma once

namespace plinkett {

/// Holds the state of everything that "lives as long as the application". Each piece is made on first use,
/// and `end` destroys them all, so one process can start the application afresh any number of times.
class AppScope
{
public:
    template <class State>
    static State& get()
    {
        static State* instance = nullptr;
        if (instance == nullptr) {
            instance = new State();
            onEnd([] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

    /// For plain static values, which have no destructor to put them back.
    static void onEnd(void (*a_reset)());

    /// Runs the resets, newest first.
    static void end();
};

} // namespace plinkett
