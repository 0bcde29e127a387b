#include "run/BGManager.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "run/Street.h"

namespace plinkett {

namespace {

constexpr Point SUN_POSITION{STAGE_WIDTH - 101, 95};
constexpr double SUN_TURN = 0.001;
constexpr double CHANGE_FADE_SECONDS = 0.75;

constexpr double SKYLINE_WIDTH = 1180;
constexpr double SKYLINE_BOTTOM = 529;
constexpr double RAILING_BOTTOM = 453;
constexpr Rect BAND{0, 477, STAGE_WIDTH, 220};

constexpr double PAPER_LAG = 6.2;
constexpr double SKYLINE_LAG = 4;
constexpr double RAILING_LAG = 1;

std::shared_ptr<Container> makePair(const std::string& a_name, std::string_view a_sheet, Point a_secondAt)
{
    auto holder = std::make_shared<Container>();
    holder->addChild(makeImage(a_name, {0, a_secondAt.y}, a_sheet));
    holder->addChild(makeImage(a_name, a_secondAt, a_sheet));
    return holder;
}

/// The copies overlap by a pixel, so that filtering leaves no hairline between them.
std::shared_ptr<Container> makeBackdropPair(const std::string& a_name, double a_width, std::optional<double> a_bottom)
{
    const double top = a_bottom ? *a_bottom - findPicture(a_name, Sheet::BACKGROUND).size.y : 0;
    return makePair(a_name, Sheet::BACKGROUND, {a_width - 1, top});
}

} // namespace

void BGManager::Strip::scroll(double a_speedX) const
{
    const double x = holder->x() - (a_speedX - lag);
    holder->setX(x + wrapWidth < 0 ? x + wrapWidth : x);
}

BGManager::Scenery::Scenery(bool a_isDay) : light(std::make_shared<Container>())
{
    const std::string suffix = a_isDay ? "" : "Night";
    paper = {makeBackdropPair("crumpledPaper" + suffix, STAGE_WIDTH, {}), STAGE_WIDTH, PAPER_LAG};
    skyline = {makeBackdropPair("cityBG" + suffix, SKYLINE_WIDTH, SKYLINE_BOTTOM), SKYLINE_WIDTH, SKYLINE_LAG};
    railing = {makeBackdropPair("cityKaide" + suffix, STAGE_WIDTH, RAILING_BOTTOM), STAGE_WIDTH, RAILING_LAG};
}

void BGManager::Scenery::setShown(bool a_isShown) const
{
    for (const Strip* strip : {&paper, &skyline, &railing}) {
        strip->holder->setVisible(a_isShown);
        strip->holder->setX(0);
    }
    light->setVisible(a_isShown);
}

BGManager& BGManager::instance()
{
    return AppScope::get<BGManager>();
}

BGManager::BGManager()
    : _ground{makePair("ground", Sheet::SPRITES, {STAGE_WIDTH, GROUND_Y}), STAGE_WIDTH},
      _backdrop(std::make_shared<Container>())
{
    _sun = _day.light->addChild(makeCenteredImage("sun", SUN_POSITION));
    // An addition of our own to the one turning sun: our sun has a face, and a face drawn on the turning rays would
    // stand on its head within a minute, so the face is a second picture that stays upright over them.
    _day.light->addChild(makeCenteredImage("sunFace", SUN_POSITION));
    _night.light->addChild(makeCenteredImage("moon", SUN_POSITION));

    using Parts = std::initializer_list<std::shared_ptr<DisplayObject>>;
    for (const auto& part : Parts{_night.paper.holder, _day.paper.holder, _day.light, _night.light, _day.skyline.holder,
                                  _night.skyline.holder, _day.railing.holder, _night.railing.holder}) {
        _backdrop->addChild(part);
    }
    _backdrop->add<Quad>(BAND.width, BAND.height, BLACK)->setY(BAND.y);
    // Left on the stage at opacity 0 rather than hidden: nothing draws a transparent object, and the fade's one
    // tween then holds all of its state.
    _fadeQuad = _backdrop->addChild(makeDimmer(0));
    showTimeOfDay();
}

void BGManager::reset(const Layers& a_layers)
{
    a_layers[BACKGROUND_LAYER]->addChild(_backdrop);
    a_layers[GROUND_LAYER]->addChild(_ground.holder);
}

void BGManager::update(double a_speedX)
{
    _sun->setRotation(_sun->rotation() + SUN_TURN);
    if (a_speedX == 0) {
        return;
    }
    for (const Strip* strip :
         {&_day.paper, &_day.skyline, &_day.railing, &_night.paper, &_night.skyline, &_night.railing, &_ground}) {
        strip->scroll(a_speedX);
    }
}

void BGManager::change()
{
    _isDay = !_isDay;
    _fadeQuad->setAlpha(0);
    const auto onBlack = [this] {
        showTimeOfDay();
        _fade.reset(*_fadeQuad, CHANGE_FADE_SECONDS).alpha(0).playOn(sharedClock());
    };
    _fade.reset(*_fadeQuad, CHANGE_FADE_SECONDS).alpha(1).onComplete(onBlack).playOn(sharedClock());
}

void BGManager::resetDay()
{
    _isDay = true;
    showTimeOfDay();
}

void BGManager::showTimeOfDay() const
{
    _day.setShown(_isDay);
    _night.setShown(!_isDay);
}

} // namespace plinkett
