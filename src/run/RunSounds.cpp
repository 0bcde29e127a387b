/*
 * Starts, fades and cuts the sounds and the music of a run. Each fade has a stored flag that bars
 * a second start, and startMusic clears the music's flag, so the music can fade again in a new
 * run. When a fade ends, it stops its sound and lifts the volume from 0, or the next play would be
 * silent.
 */
#include "run/RunSounds.h"

#include "frame/GameHelper.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

constexpr double FADE_SECONDS = 0.3;
/// Not 1: a start sound that has been faded once is quieter from then on.
constexpr double VOLUME_AFTER_FADE = 0.5;

// Plays on the shared tween facility, so a fade stands still while a pause holds it.
Tween& fadeToSilence(Tween& a_tween, Audio& a_audio)
{
    return a_tween.reset(a_audio.lifetime(), FADE_SECONDS)
        .animate<&Audio::volume, &Audio::setVolumeFactor>(a_audio, 0)
        .playOn(tweenFacility());
}

} // namespace

void RunSounds::start()
{
    SoundManager::playSound("trackStart");
    startMusic();
}

void RunSounds::startMusic()
{
    SoundManager::stopMusic();
    // A fade still under way would stop the new music when it ended.
    _musicTween.tween.stop();
    _musicTween.isStored = false;
    if (_playsMusic) {
        SoundManager::loopMusic(_lastMusicName);
    }
}

void RunSounds::onMuteCallB() const
{
    SoundManager::setSoundOn(!SoundManager::isSoundOn());
    SoundManager::loopMusic(_lastMusicName);
}

void RunSounds::fadeOutMusic()
{
    MusicClip* music = SoundManager::getCurrentMusic();
    // The exchange is evaluated last, so the flag is set only when a fade really starts.
    if (!_playsMusic || music == nullptr || std::exchange(_musicTween.isStored, true)) {
        return;
    }
    fadeToSilence(_musicTween.tween, *music).onComplete([music] {
        SoundManager::stopMusic();
        music->setVolumeFactor(VOLUME_AFTER_FADE);
        // Or the end of a boost would start it again.
        SoundManager::clearLastMusic();
    });
}

void RunSounds::fadeOutSounds()
{
    fadeOutSound(_startSoundTween, "trackStart");
    fadeOutSound(_applauseSoundTween, "applause");
}

void RunSounds::cut()
{
    for (Fade* fade : {&_musicTween, &_startSoundTween, &_applauseSoundTween}) {
        // Called on all three, whether or not a fade was started.
        fade->tween.finish();
    }
    SoundManager::stopAll();
}

void RunSounds::fadeOutSound(Fade& a_fade, std::string_view a_name)
{
    if (!SoundManager::isSoundOn() || std::exchange(a_fade.isStored, true)) {
        return;
    }
    Audio& sound = SoundManager::getSound(a_name);
    fadeToSilence(a_fade.tween, sound).onComplete([&sound] {
        sound.stop();
        sound.setVolumeFactor(VOLUME_AFTER_FADE);
    });
}

} // namespace plinkett
