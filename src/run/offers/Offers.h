#pragma once

#include "run/offers/SlidingButton.h"
#include "run/offers/TimedButton.h"
#include "run/powerups/SpeedModes.h"

namespace plinkett {

/// The two headstarts at the start of a run, and the save-me with its skip button after the last life. It takes the
/// payment; what is bought is the scene's to deliver.
class Offers
{
public:
    struct Handlers
    {
        /// Any touch on an offer, which must not make the runner jump.
        Callback onTouched;
        std::function<void(Headstart)> onHeadstartBought;
        Callback onSavemeBought;
        /// The save-me's time is up, and it is sliding away.
        Callback onSavemeExpired;
        /// Skipped, or gone after it expired.
        Callback onSavemeDeclined;
    };

    Offers(Container& a_row, DisplayObject& a_scene, Clock& a_sceneClock, Handlers a_handlers);

    /// Those that the player can pay for.
    void offerHeadstarts(bool a_isRetry);
    /// Once a frame of play.
    void updateHeadstarts();

    /// Without enough life rings nothing shows, and the time runs out sooner.
    void offerSaveme();
    /// Once a frame while the runner is down.
    void updateSaveme();
    /// What a revive clears away: the save-me slides out, and the headstarts are withdrawn.
    void clearForRevive();

    /// Takes all away at once, and puts the save-me back to its first price.
    void reset();
    /// As a new run finds it: off and hidden, at its first price, with its meter full.
    void restoreSaveme();

private:
    struct TimedOffer
    {
        std::shared_ptr<TimedButton> view;
        SlidingButton button;
    };

    TimedOffer makeOffer(std::string_view a_face, double a_x, Callback a_onClicked);
    ButtonCallback onClick(Callback a_action);
    std::uint32_t savemePrice() const;
    void showSaveme();
    void closeSaveme(Callback a_onGone = {});
    void onButtonBoostClicked(Headstart a_kind);
    void onButtonSavemeClicked();
    void onButtonSkipClicked();

    Container& _row;
    DisplayObject& _scene;
    Clock& _clock;
    Handlers _handlers;
    TimedOffer _buttonHeadstart;
    TimedOffer _buttonSuperheadstart;
    TimedOffer _buttonSaveme;
    std::shared_ptr<Image> _skipImage;
    SlidingButton _buttonSkip;
    static constexpr std::int64_t FIRST_SAVEME_PRICE = 1;
    std::int64_t _savemePrice =
        FIRST_SAVEME_PRICE; ///< Before the upgrade's discount; doubled by each save-me of a run.
};

} // namespace plinkett
