/*
 * Sells the headstarts and the save-me from one row of sliding buttons. An offer call sets price
 * and meter and slides a button in; the updates drain the meter, and a click or an empty meter
 * slides it out. Prices are worked out anew at each use, so that the one shown, checked and paid
 * follows the same rule. What was bought or declined goes to the scene through the handlers.
 */
#include "run/offers/Offers.h"

#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonRow.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"

#include <limits>

namespace plinkett {

namespace {

constexpr double LEFT_X = ButtonRow::FIRST_X + ButtonRow::SPACING * GameSettings::SCALE_OFFSET.x;
constexpr double RIGHT_X = ButtonRow::FIRST_X + 2 * ButtonRow::SPACING * GameSettings::SCALE_OFFSET.x;
constexpr double BUILT_Y = 528;
constexpr double SHOWN_Y = 532;

/// Rounding leaves a crumb after 300 steps, so a full meter is empty in its 301st frame.
constexpr double METER_STEP = 1.0 / 300;
// At 1/300 a frame this lasts about 30 frames, instead of the 301 of a full meter.
constexpr double METER_WITHOUT_OFFER = 0.1;
constexpr std::uint32_t HEADSTART_DISCOUNT_PER_LEVEL = 100;

// Each level takes off 100, so level 3 saves 300. The result is unsigned, so the discount must not
// exceed the cost.
std::uint32_t headstartPrice(Headstart a_kind)
{
    return (a_kind == Headstart::Basic ? UpgradeLevels::HEADSTART_BASIC_COST : UpgradeLevels::HEADSTART_SUPER_COST) -
           HEADSTART_DISCOUNT_PER_LEVEL * UpgradeLevels::HEADSTART_DISTANCE_LEVEL;
}

} // namespace

// The references are declared before the buttons, because makeOffer() already uses them here. The
// skip button has no meter, so its image is both the part that slides and the part that is
// touched.
Offers::Offers(Container& a_row, DisplayObject& a_scene, Clock& a_sceneClock, Handlers a_handlers)
    : _row(a_row),
      _scene(a_scene),
      _clock(a_sceneClock),
      _handlers(std::move(a_handlers)),
      _buttonHeadstart(makeOffer("buttonHeadstart", LEFT_X, [this] { onButtonBoostClicked(Headstart::Basic); })),
      _buttonSuperheadstart(
          makeOffer("buttonSuperheadstart", RIGHT_X, [this] { onButtonBoostClicked(Headstart::Super); })),
      _buttonSaveme(makeOffer("buttonSaveme", LEFT_X, [this] { onButtonSavemeClicked(); })),
      _skipImage(a_row.addChild(makeCenteredImage("buttonPlay", {RIGHT_X, ButtonRow::Y}))),
      _buttonSkip(*_skipImage, *_skipImage, a_scene, a_sceneClock, onClick([this] { onButtonSkipClicked(); }))
{
    _skipImage->setName("buttonSkip");
    _buttonSaveme.view->setPrice(FIRST_SAVEME_PRICE);
}

void Offers::offerHeadstarts(bool a_isRetry)
{
    const auto offer = [](TimedOffer& a_offer, Headstart a_kind, double a_y) {
        a_offer.view->setMeter(1);
        a_offer.view->setPrice(headstartPrice(a_kind));
        if (GameProgress::stars >= headstartPrice(a_kind)) {
            a_offer.button.easeOut(a_y);
        }
    };
    // Each goes live only once it has come in. A retry offers them while the screen is still black, and a tap
    // there must not buy what the player has not seen.
    offer(_buttonHeadstart, Headstart::Basic, SHOWN_Y);
    offer(_buttonSuperheadstart, Headstart::Super, a_isRetry ? SHOWN_Y : BUILT_Y);
}

void Offers::updateHeadstarts()
{
    for (TimedOffer* offer : {&_buttonHeadstart, &_buttonSuperheadstart}) {
        if (offer->view->drainMeter(METER_STEP)) {
            offer->button.easeIn();
        }
    }
}

void Offers::offerSaveme()
{
    _buttonSaveme.view->setMeter(1);
    _buttonSaveme.view->setPrice(savemePrice());
    // The save-me stands where the basic headstart did, so it waits until that has slid away. The
    // slide takes its time even for a headstart already hidden, so showSaveme() follows in that
    // case too.
    _buttonHeadstart.button.easeIn([this] { showSaveme(); });
    _buttonSuperheadstart.button.easeIn();
}

void Offers::updateSaveme()
{
    if (_buttonSaveme.view->drainMeter(METER_STEP)) {
        // Expiry is told at once, but the decline only when the slide is over. A skip reports its
        // decline without waiting.
        _handlers.onSavemeExpired();
        closeSaveme(_handlers.onSavemeDeclined);
    }
}

void Offers::clearForRevive()
{
    _buttonSaveme.button.setEnabled(false);
    _buttonSaveme.button.easeIn();
    // This also stops a slide that still had showSaveme() to call, so that the save-me cannot turn
    // up after the revive.
    _buttonHeadstart.button.withdraw();
    _buttonSuperheadstart.button.withdraw();
}

void Offers::reset()
{
    for (SlidingButton* button :
         {&_buttonHeadstart.button, &_buttonSuperheadstart.button, &_buttonSaveme.button, &_buttonSkip}) {
        button->withdraw();
    }
    _savemePrice = FIRST_SAVEME_PRICE;
    _buttonSaveme.view->setPrice(FIRST_SAVEME_PRICE);
}

void Offers::restoreSaveme()
{
    _buttonSaveme.button.withdraw();
    _buttonSaveme.view->setPrice(FIRST_SAVEME_PRICE);
    _buttonSaveme.view->setMeter(1);
}

Offers::TimedOffer Offers::makeOffer(std::string_view a_face, double a_x, Callback a_onClicked)
{
    const auto view = _row.add<TimedButton>(a_face);
    // Placed before the SlidingButton is made, which registers the face's bounds as they are then.
    // The meter is outside the face and only slides along.
    view->setPosition({a_x, BUILT_Y});
    return {view, {*view, view->button(), _scene, _clock, onClick(std::move(a_onClicked))}};
}

ButtonCallback Offers::onClick(Callback a_action)
{
    // The scene hears of the touch first, whether or not the release then counts as a click.
    return [this, release = onRelease(std::move(a_action))](const Touch& a_touch, DisplayObject& a_design) {
        _handlers.onTouched();
        release(a_touch, a_design);
    };
}

// Signed 64 bits let the discount pass below zero before the clamp: a base of 1 at level 3 gives
// -2, and so costs 1. At level 1, the bases 1, 2, 4 and 8 cost 1, 1, 3 and 7.
std::uint32_t Offers::savemePrice() const
{
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(_savemePrice - UpgradeLevels::SAVEME_LEVEL, 1,
                                                               std::numeric_limits<std::uint32_t>::max()));
}

void Offers::showSaveme()
{
    if (GameProgress::savemeGems >= savemePrice()) {
        _buttonSaveme.button.easeOut(SHOWN_Y);
        _buttonSkip.easeOut(ButtonRow::Y);
    } else {
        // Nothing slides in, yet updateSaveme() drains this rest and so ends in the usual expiry
        // and decline.
        _buttonSaveme.view->setMeter(METER_WITHOUT_OFFER);
    }
}

void Offers::closeSaveme(Callback a_onGone)
{
    // Switched off before the slide, as easeIn() itself does so only at its end.
    _buttonSaveme.button.setEnabled(false);
    _buttonSaveme.button.easeIn(std::move(a_onGone));
    _buttonSkip.setEnabled(false);
    _buttonSkip.easeIn();
}

void Offers::onButtonBoostClicked(Headstart a_kind)
{
    // The stars may have changed since the offer came in, and the subtraction below must not pass
    // zero.
    if (GameProgress::stars < headstartPrice(a_kind)) {
        return;
    }
    logEvent(a_kind == Headstart::Basic ? "Headstart button clicked" : "SuperHeadstart button clicked",
             {{"stars", GameProgress::stars}, {"headstartLevel", UpgradeLevels::HEADSTART_DISTANCE_LEVEL}});
    GameProgress::stars -= headstartPrice(a_kind);
    _handlers.onHeadstartBought(a_kind);
    for (TimedOffer* offer : {&_buttonHeadstart, &_buttonSuperheadstart}) {
        offer->button.setEnabled(false);
        offer->button.easeIn();
    }
}

void Offers::onButtonSavemeClicked()
{
    if (GameProgress::savemeGems < savemePrice()) {
        return;
    }
    logEvent("SaveMe clicked has enough liferings");
    GameProgress::savemeGems -= savemePrice();
    _savemePrice *= 2;
    _handlers.onSavemeBought();
    closeSaveme();
}

void Offers::onButtonSkipClicked()
{
    logEvent("Button skip saveMe");
    closeSaveme();
    _handlers.onSavemeDeclined();
}

} // namespace plinkett
