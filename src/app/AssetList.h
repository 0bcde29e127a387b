/*
 * Lists the pictures, fonts, maps and sounds that LoadingChain loads, as tables fixed at compile
 * time. The tables are joined by strings: a registered sound finds its file through a loadName
 * that has to occur in SOUND_FILES too. Each array states its size by hand: a row too many does
 * not compile, while a row too few leaves an empty entry that the loader still walks.
 */
#pragma once

#include <array>
#include <string_view>

namespace plinkett {

/// An atlas or, when its tag holds "font", a font. The files are in sprites/.
struct SpritePair
{
    // Becomes the key of both files with a suffix, so "fontShop" is loaded as "fontShopTexture"
    // and "fontShopXml". It need not match the file names: "buttonSheet" comes from
    // buttonsSheet.png.
    std::string_view tag;
    std::string_view image;
    std::string_view description;
};

constexpr std::array<SpritePair, 10> SPRITE_PAIRS{{
    {"spriteSheet", "spriteSheet.png", "spriteSheet.xml"},
    {"heroSheet", "heroSheet.png", "heroSheet.xml"},
    {"buttonSheet", "buttonsSheet.png", "buttonsSheet.xml"},
    {"bgSheet", "bgSheet.atf", "bgSheet.xml"},
    {"fontTitanWhite45", "fontTitanWhite45_0.png", "fontTitanWhite45.fnt"},
    {"fontTitanYellow35", "fontTitanYellow35_0.png", "fontTitanYellow35.fnt"},
    {"fontTitanYellow60", "fontTitanYellow60.png", "fontTitanYellow60.fnt"},
    {"fontShop", "shopFont.png", "shopFont.fnt"},
    {"fontShopPrice", "shopFontPrice.png", "shopFontPrice.fnt"},
    {"fontYellow", "fontYellow.png", "fontYellow.fnt"},
}};

// Map numbers run from 1 up to and including the count, so a count of 161 would also need a file
// level_161.tmx.
constexpr unsigned LEVEL_COUNT = 160;
constexpr unsigned TEST_LEVEL_COUNT = 10;

/// The files are in sounds/.
struct SoundFile
{
    std::string_view loadName;
    std::string_view file;
};

// One file may stand under several load names and is then requested once for each, as star.mp3 is
// for "soundStar" and "soundPerfect".
constexpr std::array<SoundFile, 30> SOUND_FILES{{
    {"soundStar", "star.mp3"},
    {"soundPerfect", "star.mp3"},
    {"soundAchievementGot", "achievementGot.mp3"},
    {"soundJump1", "jump1.mp3"},
    {"soundLand3", "land3.mp3"},
    {"soundLand2", "land2.mp3"},
    {"soundApplause", "applause2.mp3"},
    {"soundStep1", "step3.mp3"},
    {"soundStep2", "step4.mp3"},
    {"soundTrackStart", "trackStartSound.mp3"},
    {"soundGem", "gem.mp3"},
    {"soundBuildingSpawn", "buildingSpawn.mp3"},
    {"soundHelicopter", "helicopter.mp3"},
    {"soundPowerupEnd", "powerupEnd.mp3"},
    {"soundPowerupStart", "powerupStart.mp3"},
    {"soundStarPickup", "starPickup.mp3"},
    {"soundAlasin", "alasin.mp3"},
    {"soundCount", "land2.mp3"},
    {"soundButton", "button.mp3"},
    {"soundCar", "car.mp3"},
    {"soundBoostBurn", "boost.mp3"},
    {"soundBoost", "boostBurn.mp3"},
    {"soundMagnet", "magnet.mp3"},
    {"soundShield", "shield.mp3"},
    {"soundShow", "show.mp3"},
    {"soundDayChange", "show.mp3"},
    {"soundHide", "jump1.mp3"},
    {"musicMenu", "V-Azozodu.mp3"},
    {"musicGame1", "musicGame1.mp3"},
    {"musicGame2", "musicGame2.mp3"},
}};

struct RegisteredSound
{
    std::string_view name;
    std::string_view loadName;
    // Not limited to 1: "land1" starts at 3.
    double startVolume;
};

constexpr std::array<RegisteredSound, 27> SOUND_EFFECTS{{
    {"star", "soundStar", 0.25},
    {"perfect", "soundStar", 0.15},
    {"gem", "soundGem", 0.8},
    {"achievementGot", "soundAchievementGot", 1},
    {"jump1", "soundJump1", 0.35},
    {"land1", "soundLand3", 3},
    {"hit1", "soundLand2", 1.1},
    {"applause", "soundApplause", 0.9},
    {"step1", "soundStep1", 0.7},
    {"step2", "soundStep2", 0.7},
    {"buildingSpawn", "soundBuildingSpawn", 0.5},
    {"helicopter", "soundHelicopter", 1.1},
    {"powerupStart", "soundPowerupStart", 0.2},
    {"powerupEnd", "soundPowerupEnd", 0.3},
    {"starPickup", "soundStarPickup", 0.05},
    {"car", "soundCar", 0.7},
    {"count", "soundCount", 0.3},
    {"button", "soundButton", 0.25},
    {"alasin", "soundAlasin", 1},
    {"boost", "soundBoost", 1.25},
    {"boostBurn", "soundBoostBurn", 1.25},
    {"magnet", "soundMagnet", 0.2},
    {"shield", "soundShield", 1},
    {"dayChange", "soundDayChange", 0.95},
    {"show", "soundShow", 0.07},
    {"hide", "soundHide", 0.07},
    {"trackStart", "soundTrackStart", 0.5},
}};

// "musicGame3" and "musicGame4" borrow the menu's recording at volume 0, so both names are
// registered without files of their own.
constexpr std::array<RegisteredSound, 5> MUSIC_TRACKS{{
    {"musicGame3", "musicMenu", 0},
    {"musicGame4", "musicMenu", 0},
    {"musicMenu", "musicMenu", 0.2},
    {"musicGame1", "musicGame1", 0.2},
    {"musicGame2", "musicGame2", 0.2},
}};

} // namespace plinkett
