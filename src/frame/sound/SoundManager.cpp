/*
 * Keeps effects and music in two maps by name, with the mixer and the sound switch, in one
 * application-wide `Switchboard`. `currentMusic` names the piece that is looping, and is empty
 * when there is none. `lastMusicName` names the one that `playLastMusic` brings back. `update`
 * counts down the effects' delays, so they are measured in its calls.
 */
#include "frame/sound/SoundManager.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "platform/Platform.h"

#include <map>
#include <stdexcept>

namespace plinkett {

namespace {

struct Effect
{
    std::unique_ptr<Audio> audio;
    // Updates left until a play with a delay is let through again; 0 lets it through.
    unsigned playDelay = 0;
};

struct Switchboard
{
    Mixer& mixer = GameHelper::services().mixer;
    bool isSoundOn = true;
    std::map<std::string, Effect, std::less<>> soundClips;
    std::map<std::string, std::unique_ptr<MusicClip>, std::less<>> musicClips;
    std::string currentMusic;
    std::string lastMusicName;

    // The clips do not stop their channels when destroyed, so the mixer is silenced before the
    // maps go.
    ~Switchboard() { mixer.stopAll(); }
};

Switchboard& board()
{
    return AppScope::get<Switchboard>();
}

template <class Registry>
auto& registered(Registry& a_registry, std::string_view a_name)
{
    const auto entry = a_registry.find(a_name);
    if (entry == a_registry.end()) {
        throw std::logic_error("no sound is registered as \"" + std::string(a_name) + "\"");
    }
    return entry->second;
}

} // namespace

void SoundManager::addSound(std::string_view a_name, std::shared_ptr<const Sound> a_sound, double a_volume)
{
    const std::string name(a_name);
    // Registering a name again replaces its effect and clears its delay.
    board().soundClips[name] = {std::make_unique<Audio>(board().mixer, name, std::move(a_sound), a_volume)};
}

void SoundManager::addMusic(std::string_view a_name, std::shared_ptr<const Sound> a_sound, double a_volume)
{
    const std::string name(a_name);
    board().musicClips[name] = std::make_unique<MusicClip>(board().mixer, name, std::move(a_sound), a_volume);
}

void SoundManager::playSound(std::string_view a_name, unsigned a_delayBetweenSound)
{
    Effect& effect = registered(board().soundClips, a_name);
    // With a delay of 3, a play sounds and further ones with a delay are dropped until three
    // updates have passed. A call without a delay neither checks nor changes the count.
    if (a_delayBetweenSound > 0) {
        if (effect.playDelay > 0) {
            return;
        }
        effect.playDelay = a_delayBetweenSound;
    }
    effect.audio->play();
}

void SoundManager::stopSound(std::string_view a_name)
{
    if (a_name == board().currentMusic) {
        stopMusic();
    } else {
        getSound(a_name).stop();
    }
}

Audio& SoundManager::getSound(std::string_view a_name)
{
    return *registered(board().soundClips, a_name).audio;
}

void SoundManager::loopMusic(std::string_view a_name)
{
    // A request made while the sound is off is not remembered either: `lastMusicName` keeps the
    // earlier piece.
    if (isSoundOn()) {
        // Comes before the names are set, so an unregistered name throws and leaves them as they
        // were.
        registered(board().musicClips, a_name)->loop();
        board().currentMusic = a_name;
        board().lastMusicName = board().currentMusic;
    }
}

void SoundManager::playLastMusic()
{
    if (!board().lastMusicName.empty()) {
        loopMusic(board().lastMusicName);
    }
}

void SoundManager::clearLastMusic()
{
    board().lastMusicName.clear();
}

void SoundManager::stopMusic()
{
    if (MusicClip* music = getCurrentMusic()) {
        music->stop();
        // Stopping records the piece as the last one, even if `clearLastMusic` ran while it
        // played. To prevent a resume, clear after the stop. With no music current, the remembered
        // name is left alone.
        board().lastMusicName = std::exchange(board().currentMusic, {});
    }
}

bool SoundManager::isMusicPlaying()
{
    return !board().currentMusic.empty();
}

MusicClip* SoundManager::getCurrentMusic()
{
    return isMusicPlaying() ? registered(board().musicClips, board().currentMusic).get() : nullptr;
}

void SoundManager::stopAll()
{
    for (const auto& [name, effect] : board().soundClips) {
        effect.audio->stop();
    }
    stopMusic();
}

void SoundManager::update()
{
    for (auto& [name, effect] : board().soundClips) {
        if (effect.playDelay > 0) {
            --effect.playDelay;
        }
    }
}

bool SoundManager::isSoundOn()
{
    return board().isSoundOn;
}

void SoundManager::setSoundOn(bool a_isOn)
{
    board().isSoundOn = a_isOn;
    if (!a_isOn) {
        // Goes through `stopMusic` so the name is kept, and `playLastMusic` can restart the piece
        // once the sound is on.
        stopMusic();
    }
    board().mixer.setVolume(a_isOn ? 1 : 0);
}

} // namespace plinkett
