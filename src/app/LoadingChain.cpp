/*
 * Turns the asset tables into a chain of loading steps, each of which schedules its successor. A
 * load's completion handler takes what it needs from Resources and calls framesDelayCall(), and
 * update() counts the frames down and runs the next step. _timer and _callB hold a single pending
 * step, so the steps can only follow one another. Loaded files are cleared between phases, after
 * the managers have taken theirs.
 */
#include "app/LoadingChain.h"

#include "app/AssetList.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/assets/Resources.h"
#include "frame/assets/TextureManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/Platform.h"

namespace plinkett {

namespace {

constexpr unsigned PAIR_GAP_FRAMES = 5;
constexpr unsigned DESKTOP_PAIR_GAP_FRAMES = 2;
constexpr unsigned PHASE_GAP_FRAMES = 8;

// Lists the menu map, 160 levels, 10 test levels and the cash test level, 172 files in all. Each
// is keyed by its bare name, so "level_7" stands for maps/levels/level_7.tmx.
std::vector<AssetEntry> mapFiles()
{
    std::vector<AssetEntry> maps;
    const auto addMap = [&maps](const std::string& a_folder, const std::string& a_name) {
        maps.push_back({a_folder + a_name + ".tmx", a_name});
    };
    addMap("maps/", "mapMenu");
    for (unsigned number = 1; number <= LEVEL_COUNT; ++number) {
        addMap("maps/levels/", "level_" + std::to_string(number));
    }
    for (unsigned number = 1; number <= TEST_LEVEL_COUNT; ++number) {
        addMap("maps/testLevels/", "testLevel_" + std::to_string(number));
    }
    addMap("maps/testLevels/", "testLevelCash");
    return maps;
}

std::vector<AssetEntry> soundFiles()
{
    std::vector<AssetEntry> sounds;
    sounds.reserve(SOUND_FILES.size());
    for (const SoundFile& sound : SOUND_FILES) {
        sounds.push_back({"sounds/" + std::string(sound.file), std::string(sound.loadName)});
    }
    return sounds;
}

} // namespace

// Meant for one run: _nextPair is not reset, and _onLoaded is moved away at the end. The first
// pair is requested at once, without waiting for a frame.
void LoadingChain::start(Callback a_onLoaded)
{
    _onLoaded = std::move(a_onLoaded);
    loadFiles();
}

void LoadingChain::update()
{
    // A delay of 5 fires on the fifth update. The timer is already 0 when the step runs, so the
    // step can set the next delay.
    if (_timer > 0 && --_timer == 0) {
        callOnce(_callB);
    }
}

void LoadingChain::loadFiles()
{
    if (_nextPair == SPRITE_PAIRS.size()) {
        onFilesLoaded();
        return;
    }
    // The index moves on before the check below, so the nested call for a skipped pair goes
    // straight to the next one.
    const SpritePair& pair = SPRITE_PAIRS[_nextPair++];
    if (pair.tag == Sheet::BUTTONS && GameHelper::platform != PlatformName::Android) {
        loadFiles();
        return;
    }

    const std::string tag(pair.tag);
    const auto onPairLoaded = [this, tag] {
        // The tag alone picks the kind, so an atlas must not have "font" in its tag.
        if (tag.find("font") != std::string::npos) {
            TextureManager::addFont(tag);
        } else {
            TextureManager::addTexture(tag);
        }
        const bool isDesktop = GameHelper::platform == PlatformName::Desktop;
        framesDelayCall(isDesktop ? DESKTOP_PAIR_GAP_FRAMES : PAIR_GAP_FRAMES, [this] { loadFiles(); });
    };
    Resources::loadFiles({{"sprites/" + std::string(pair.image), tag + "Texture"},
                          {"sprites/" + std::string(pair.description), tag + "Xml"}},
                         onPairLoaded);
}

void LoadingChain::onFilesLoaded()
{
    framesDelayCall(PHASE_GAP_FRAMES, [this] {
        Resources::clearAllFiles();
        Resources::loadFiles(mapFiles(), [this] { onMapFilesLoaded(); });
    });
}

void LoadingChain::onMapFilesLoaded()
{
    // Storing has to come before clearing, which empties the set of loaded files.
    Resources::storeLoadedFiles();
    Resources::clearAllFiles();
    loadSounds();
}

void LoadingChain::loadSounds()
{
    framesDelayCall(PHASE_GAP_FRAMES, [this] { Resources::loadFiles(soundFiles(), [this] { onSoundFilesLoaded(); }); });
}

void LoadingChain::onSoundFilesLoaded()
{
    // The lookups need the loaded files, so the clearing waits until both the effects and the
    // music are registered.
    for (const auto& [name, loadName, startVolume] : SOUND_EFFECTS) {
        SoundManager::addSound(name, Resources::getFile(loadName)->sound(), startVolume);
    }
    for (const auto& [name, loadName, startVolume] : MUSIC_TRACKS) {
        SoundManager::addMusic(name, Resources::getFile(loadName)->sound(), startVolume);
    }
    Resources::clearAllFiles();
    framesDelayCall(PHASE_GAP_FRAMES, std::move(_onLoaded));
}

// Replaces any pending step, so it may be called only when none is waiting. The count must be
// above 0, since update() ignores a timer of 0 and the chain would stop. Memory is reclaimed now,
// at the start of the gap.
void LoadingChain::framesDelayCall(unsigned a_frames, Callback a_call)
{
    _timer = a_frames;
    _callB = std::move(a_call);
    GameHelper::services().application.reclaimMemory();
}

} // namespace plinkett
