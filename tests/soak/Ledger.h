#pragma once

#include "support/HeadlessGame.h"

#include <cstdint>
#include <vector>

namespace plinkett {

/// Keeps books of its own, in numbers that cannot wrap: each star and life ring that comes or goes must be
/// explained by something bought, earned or rewarded, and each of those happens once.
class Ledger
{
public:
    /// Opens the books with the progress as it stands.
    explicit Ledger(const HeadlessGame& a_game) : _game(a_game), _books(read()) {}

    /// Accounts for what has changed since the last audit, by the events that the game has on record.
    void audit();
    /// Takes the progress as it stands, without asking how it came about.
    void reopen() { _books = read(); }
    /// What the store holds must be what the books say.
    void auditSave() const;

private:
    /// Something that is paid or paid for once.
    struct Item
    {
        bool isBooked;
        std::int64_t stars;
    };

    struct Books
    {
        std::int64_t stars;
        std::int64_t rings;
        std::int64_t starsEarned;
        std::int64_t scoreEarned;
        std::vector<Item> objectives;
        std::vector<Item> rewardsAndPurchases;
    };

    struct Run
    {
        std::int64_t starsShown = 0;
        int headstarts = 0;
        int savemes = 0;
        int bankings = 0;
        int results = 0;
    };

    static Books read();
    static std::int64_t newlyBooked(const std::vector<Item>& a_before, const std::vector<Item>& a_after);
    /// Tells whether a run is on the stage.
    bool followRun();
    std::int64_t headstartsPaid();
    std::int64_t savemesPaid();
    int timesLogged(std::string_view a_event) const;

    const HeadlessGame& _game;
    Books _books;
    Run _run;
};

} // namespace plinkett
