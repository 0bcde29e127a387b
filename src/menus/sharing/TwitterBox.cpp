/*
 * Builds the tweet preview once and reuses it for later tweets. The box and the texts are fixed
 * children, and showGame changes just the message and turns the dimming on. Since hide() leaves
 * the card and the texts visible, the box must also be taken off its parent to disappear.
 */
#include "menus/sharing/TwitterBox.h"

#include "engine/core/AppScope.h"
#include "frame/GameSettings.h"
#include "frame/assets/Pictures.h"
#include "platform/BuildSettings.h"

#include <algorithm>
#include <cctype>

namespace plinkett {

namespace {

constexpr double CARD_OVERLAP = 30;
constexpr Point BOX_CENTER{480 + (GameSettings::SCALE_OFFSET.x != 1 ? 90 : 0), 222};
constexpr double BOX_SQUASH = 0.8;
constexpr Point GROUND_SIZE{474, 160};
constexpr double GROUND_BORDER = 4;

constexpr TextStyle TITLE{STAGE_WIDTH, 60, Font::YELLOW};
constexpr double TITLE_Y = BOX_CENTER.y - 105;
constexpr TextStyle MESSAGE{1100, 700, Font::SHOP, HAlign::Center, VAlign::Top};
constexpr double MESSAGE_SCALE = 0.475;
// The width is scaled before it is halved: 1100 * 0.475 = 522.5, so the text starts 261.25 left of
// the stage's centre and is centred on it.
constexpr Point MESSAGE_TOP_LEFT{STAGE_CENTER.x - MESSAGE.width * MESSAGE_SCALE / 2, BOX_CENTER.y - 35};

/// With its origin at its centre.
std::shared_ptr<Container> makeBox()
{
    auto box = std::make_shared<Container>();
    for (const double side : {-1, 0, 1}) {
        const auto card = box->addChild(makeCenteredImage("upgradeShopItemFrame"));
        card->setRotation(radians(90));
        // Sides -1, 0 and 1 give a left, a middle and a right card, with neighbours overlapping by
        // CARD_OVERLAP so that they read as one frame.
        card->setX(side * (card->width() - CARD_OVERLAP));
    }
    // The black quad is 482 x 168 and lies behind the white 474 x 160 one, which leaves a border
    // of 4 on each side before the box is squashed.
    box->add<Quad>(GROUND_SIZE.x + 2 * GROUND_BORDER, GROUND_SIZE.y + 2 * GROUND_BORDER, BLACK)->centerPivot();
    box->add<Quad>(GROUND_SIZE.x, GROUND_SIZE.y, WHITE)->centerPivot();
    return box;
}

// Cuts the text after the first separator: if that is found at index 5, the result starts at index
// 8. A link without one comes back whole.
std::string withoutScheme(std::string_view a_link)
{
    constexpr std::string_view SEPARATOR = "://";
    const std::size_t end = a_link.find(SEPARATOR);
    return std::string(end != std::string_view::npos ? a_link.substr(end + SEPARATOR.size()) : a_link);
}

} // namespace

const std::shared_ptr<TwitterBox>& TwitterBox::instance()
{
    auto& box = AppScope::get<std::shared_ptr<TwitterBox>>();
    if (!box) {
        box = std::make_shared<TwitterBox>();
    }
    return box;
}

// The dimmer is added in the initializer list, before the other children, so it is the first child
// and lies behind them.
TwitterBox::TwitterBox() : Container("TwitterBox"), _quad(addChild(makeDimmer()))
{
    const auto box = addChild(makeBox());
    box->setPosition(BOX_CENTER);
    box->setScaleY(BOX_SQUASH);
    addChild(makeCenteredText(TITLE, "TWEET", {STAGE_CENTER.x, TITLE_Y}));
    _txtMsg = addChild(makeText(MESSAGE, "", MESSAGE_TOP_LEFT, MESSAGE_SCALE));
    hide();
}

void TwitterBox::showGame(std::int32_t a_score)
{
    std::string text = "I  just  got  " + std::to_string(a_score) + "  scores  in  @Plinkett!";
    text += "\nBeat  that!  #iphone:  " + withoutScheme(BuildSettings::LINK_STORE_SHORT_IOS);
    text += "\nand  #android:  " + withoutScheme(BuildSettings::LINK_STORE_SHORT_ANDROID);
    // The letter is taken as unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char a_letter) { return std::toupper(a_letter); });
    _txtMsg->setText(text);
    _quad->setVisible(true);
}

} // namespace plinkett
