/*
 * Decodes the shipped sounds and measures whether they suit the volumes at which they start.
 * decode() gives a wave scaled by its start volume, and the helpers turn that into peaks, levels
 * and steps between samples. The music is measured first, because the effects are then judged
 * against its highest peak and its loudest track.
 */
#include "app/AssetList.h"
#include "desktop/AssetFolder.h"
#include "engine/audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace plinkett {
namespace {

/// Interleaved stereo, with full scale at 1.
using Wave = std::span<const double>;

constexpr double FULL_SCALE = 32768;
constexpr std::array<std::string_view, 5> LOOPED_EFFECTS{"car", "helicopter", "shield", "boost", "boostBurn"};
/// Second names of files that are mastered for a much lower volume. Nothing plays them.
constexpr std::array<std::string_view, 2> LOUD_ALIASES{"hit1", "dayChange"};

// Cuts to whole moments before multiplying by the channels, so a span never begins or ends between
// left and right. At a rate of 44100, for example, 0.005 seconds are 220 moments and 440 samples.
std::size_t samplesIn(double a_seconds)
{
    return static_cast<std::size_t>(a_seconds * SAMPLE_RATE) * AUDIO_CHANNELS;
}

// Half the amplitude gives about -6, and silence gives minus infinity.
double decibels(double a_ratio)
{
    return 20 * std::log10(a_ratio);
}

double peak(Wave a_wave)
{
    // The projection just guides the comparison; max() returns the sample itself, which may be
    // negative, hence the outer abs(). The wave must not be empty.
    return std::abs(std::ranges::max(a_wave, {}, [](double a_sample) { return std::abs(a_sample); }));
}

/// Root mean square, in decibels.
double level(Wave a_wave)
{
    const double energy = std::inner_product(a_wave.begin(), a_wave.end(), a_wave.begin(), 0.0);
    return decibels(std::sqrt(energy / static_cast<double>(a_wave.size())));
}

double loudestMoment(Wave a_wave)
{
    // Windows of 50 milliseconds that start 5 apart, so a short burst is caught nearly whole by
    // one of them. An effect shorter than that is measured as a single window.
    const std::size_t moment = std::min(samplesIn(0.05), a_wave.size());
    double loudest = level(a_wave.first(moment));
    for (std::size_t start = 0; start + moment <= a_wave.size(); start += samplesIn(0.005)) {
        loudest = std::max(loudest, level(a_wave.subspan(start, moment)));
    }
    return loudest;
}

std::vector<double> steps(Wave a_wave)
{
    std::vector<double> result(a_wave.size() - AUDIO_CHANNELS);
    // Subtracts from each sample the one before it in the same channel. Neighbours in the
    // interleaved wave belong to different channels, and their difference would say nothing about
    // a click.
    std::ranges::transform(a_wave.subspan(AUDIO_CHANNELS), a_wave, result.begin(), std::minus{});
    return result;
}

/// The shipped file at its start volume.
std::vector<double> decode(const RegisteredSound& a_sound)
{
    const std::string file(std::ranges::find(SOUND_FILES, a_sound.loadName, &SoundFile::loadName)->file);
    const Bytes mp3 = AssetFolder(PLINKETT_ASSETS).read("sounds/" + file);
    Mp3Decoder decoder(mp3);
    std::vector<Sample> samples(decoder.measure() * AUDIO_CHANNELS);
    EXPECT_EQ(decoder.read(samples), samples.size()) << file;

    std::vector<double> wave(samples.begin(), samples.end());
    // Measured before the start volume is applied, since a low volume would hide samples that sit
    // at the limit of 32767.
    EXPECT_LT(peak(wave), FULL_SCALE - 1) << file << " clips as it is decoded";
    for (double& sample : wave) {
        sample *= a_sound.startVolume / FULL_SCALE;
    }
    return wave;
}

void expectQuietEnds(Wave a_wave)
{
    // About -50 decibels, for the first and the last sample of both channels.
    constexpr double CLICK = 0.003;
    EXPECT_LT(peak(a_wave.first(AUDIO_CHANNELS)), CLICK);
    EXPECT_LT(peak(a_wave.last(AUDIO_CHANNELS)), CLICK);
}

void expectNoSeam(Wave a_wave)
{
    std::vector<double> joined(a_wave.begin(), a_wave.end());
    const std::size_t side = samplesIn(0.25);
    // Brings the last quarter of a second to the front, so the place where a loop joins lies in
    // the middle of the first half second, at the index side. The wave has to be at least that
    // long.
    std::rotate(joined.begin(), joined.end() - static_cast<std::ptrdiff_t>(side), joined.end());
    const Wave before = Wave(joined).first(side);
    const Wave after = Wave(joined).subspan(side, side);

    const std::vector<double> nearby = steps(Wave(joined).first(2 * side));
    // Entry i of steps() leads from sample i to i + AUDIO_CHANNELS, so the entries just before
    // side are those that cross the seam, one per channel.
    const double seamStep = peak(Wave(nearby).subspan(side - AUDIO_CHANNELS, AUDIO_CHANNELS));
    // The step across the seam is held against the average step around it, so loud or bright music
    // may have a larger one than quiet music.
    EXPECT_LT(decibels(seamStep), level(nearby)) << "a click";
    EXPECT_NEAR(level(before), level(after), 5) << "a jump in level";
    // An encoder's padding, or a last note that was cut off, leaves a hole at least this long.
    const std::size_t hole = samplesIn(0.01);
    EXPECT_GT(std::min(level(before.last(hole)), level(after.first(hole))), level(a_wave) - 25) << "a gap";
}

TEST(SoundFilesTest, AreMasteredForTheirStartVolumes)
{
    double musicPeak = 0;
    std::vector<double> musicLevels;
    for (const RegisteredSound& track : MUSIC_TRACKS) {
        // A silent track would have a level of minus infinity and spoil the comparison of levels.
        if (track.startVolume == 0) {
            continue;
        }
        SCOPED_TRACE(track.name);
        const std::vector<double> wave = decode(track);
        EXPECT_GE(wave.size(), samplesIn(45));
        expectQuietEnds(wave);
        expectNoSeam(wave);
        musicPeak = std::max(musicPeak, peak(wave));
        musicLevels.push_back(level(wave));
    }
    const auto [quietestMusic, loudestMusic] = std::ranges::minmax(musicLevels);
    EXPECT_LT(loudestMusic - quietestMusic, 2);

    std::map<std::string_view, double> peaks;
    for (const RegisteredSound& effect : SOUND_EFFECTS) {
        SCOPED_TRACE(effect.name);
        const std::vector<double> wave = decode(effect);
        EXPECT_LT(wave.size(), samplesIn(8)) << "too long to be held decoded";
        expectQuietEnds(wave);
        if (std::ranges::count(LOOPED_EFFECTS, effect.name) > 0) {
            expectNoSeam(wave);
        }

        peaks[effect.name] = peak(wave);
        // An effect's loudest 50 milliseconds against the average level of the loudest track.
        const double overMusic = loudestMoment(wave) - loudestMusic;
        EXPECT_GT(overMusic, -4) << "lost under the music";
        if (std::ranges::count(LOUD_ALIASES, effect.name) > 0) {
            EXPECT_LT(peak(wave), 1);
        } else {
            // Sounds add up when mixed, so the two peaks together have to stay below full scale
            // even if they coincide.
            EXPECT_LT(peak(wave) + musicPeak, 1);
            EXPECT_LT(overMusic, 18) << "blares";
        }
    }
    EXPECT_LT(peaks.at("boost") + peaks.at("boostBurn") + musicPeak, 1) << "always looped together";
    EXPECT_LT(2 * peaks.at("trackStart") + musicPeak, 1) << "the tutorial's restart plays it twice at once";
}

} // namespace
} // namespace plinkett
