/*
 * Plays sounds through a Mixer and compares the samples it gives with ones worked out or decoded
 * apart from it. Each test has its own mixer, pulls sound with mix() and collects the channels
 * that ended through a listener. A sound that plays out is reported by dispatchEvents() and not by
 * the mix() that reached its end.
 */
#include "engine/audio/Mixer.h"

#include "support/Fakes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace plinkett {
namespace {

using Samples = std::vector<Sample>;
using testing::Each;
using testing::ElementsAre;

class MixerTest : public testing::Test
{
public:
    Mixer mixer;
    std::vector<ChannelId> ends;
    // Declared last, because it uses the mixer as it is made and fills ends when called.
    Subscription listener = mixer.ended.listen([this](ChannelId a_channel) { ends.push_back(a_channel); });

    static std::shared_ptr<const Sound> load(const std::string& a_file)
    {
        return std::make_shared<const Sound>(FakeAssets().read("sounds/" + a_file));
    }

    Samples mix(std::size_t a_count)
    {
        // Filled with ones, so a sample the mixer leaves unwritten cannot pass for silence.
        Samples output(a_count, 1);
        mixer.mix(output);
        return output;
    }
};

TEST_F(MixerTest, ChannelsAddUpAndSaturateInsteadOfWrapping)
{
    const auto sound = load("gem.mp3");
    Samples expected;
    for (const Sample sample : sound->samples()) {
        // Half volume on gains 8 and 32 gives 4 + 16 = 20. A sample of 2000 makes 40000, which is
        // held at 32767.
        expected.push_back(static_cast<Sample>(std::clamp(sample * 20, -32768, 32767)));
    }
    // Without a sample that reaches the limit, the test would say nothing about saturation.
    ASSERT_EQ(std::ranges::max(expected), 32767);

    mixer.setVolume(0.5);
    mixer.play(sound, {.gain = 8});
    mixer.play(sound, {.gain = 32});
    EXPECT_TRUE(mix(expected.size()) == expected);
}

TEST_F(MixerTest, AnEndIsReportedOnceAndOnlyWhenTheGameAsks)
{
    const auto sound = load("button.mp3");
    const ChannelId channel = mixer.play(sound, {});
    // Stopped before a sample was mixed, this channel must not show up among the ends.
    mixer.stop(mixer.play(sound, {}));
    mix(sound->sampleCount());
    EXPECT_TRUE(ends.empty());
    EXPECT_THAT(mix(100), Each(0));

    mixer.dispatchEvents();
    mixer.dispatchEvents();
    EXPECT_THAT(ends, ElementsAre(channel));
}

TEST_F(MixerTest, LoopsRepeatWithoutAGapWhetherDecodedOrStreamed)
{
    for (const auto& [file, isStreamed] : {std::pair{"car.mp3", false}, {"musicGame2.mp3", true}}) {
        const auto sound = load(file);
        ASSERT_EQ(sound->isStreamed(), isStreamed);
        const Bytes mp3 = FakeAssets().read(std::string("sounds/") + file);
        // Two samples of room to spare, so a decoder that gives more than sampleCount() is
        // noticed.
        Samples round(sound->sampleCount() + 2);
        round.resize(Mp3Decoder(mp3).read(round));
        ASSERT_EQ(round.size(), sound->sampleCount());

        // The extra samples put the seam into the middle of a block.
        mixer.play(sound, {.isLooping = true});
        const Samples heard = mix(round.size() + SAMPLE_RATE);
        int worstError = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // The index wraps to the start of the round, so silence or a skipped sample at the
            // seam shows as an error.
            worstError = std::max(worstError, std::abs(heard[i] - round[i % round.size()]));
        }
        EXPECT_LE(worstError, 1) << file;
        mixer.dispatchEvents();
        EXPECT_EQ(mixer.playing().size(), 1U);
        mixer.stopAll();
    }
    // One end for each stopAll(), though no dispatchEvents() follows the second.
    EXPECT_EQ(ends.size(), 2U);
}

TEST_F(MixerTest, MusicStartsFromItsOwnBeginningWhateverWasStoppedBefore)
{
    const auto opening = [this](const std::shared_ptr<const Sound>& a_music) {
        const ChannelId channel = mixer.play(a_music, {});
        Samples heard = mix(SAMPLE_RATE);
        mixer.stop(channel);
        return heard;
    };
    const auto isClose = [](Sample a_left, Sample a_right) { return std::abs(a_left - a_right) <= 1; };
    const auto music = load("musicGame1.mp3");
    const Samples first = opening(music);
    EXPECT_TRUE(std::ranges::equal(opening(music), first, isClose));
    // The other piece has to differ, or two silent openings would pass the check above.
    EXPECT_FALSE(std::ranges::equal(opening(load("musicGame2.mp3")), first, isClose));
}

TEST_F(MixerTest, SkippedMusicGoesOnWhereTimeHasTakenIt)
{
    const Bytes mp3 = FakeAssets().read("sounds/musicGame1.mp3");
    const auto music = std::make_shared<const Sound>(mp3);
    Samples whole(music->sampleCount());
    Mp3Decoder(mp3).read(whole);
    const double length = static_cast<double>(whole.size() / AUDIO_CHANNELS) / SAMPLE_RATE;
    // Early in the piece, near its end, and past the end of a loop.
    for (const double skipped : {2.0, length - 1.5, length - 0.2}) {
        mixer.play(music, {.isLooping = true});
        mix(SAMPLE_RATE);
        mixer.skip(skipped);
        const Samples heard = mix(SAMPLE_RATE);
        // The samples already heard, plus the skip. The skip is rounded to whole frames before it
        // is multiplied by the channels, so left and right cannot swap: 2.0 seconds give 2 *
        // SAMPLE_RATE * AUDIO_CHANNELS.
        const std::size_t from =
            SAMPLE_RATE + static_cast<std::size_t>(std::lround(skipped * SAMPLE_RATE)) * AUDIO_CHANNELS;
        int worstError = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            worstError = std::max(worstError, std::abs(heard[i] - whole[(from + i) % whole.size()]));
        }
        EXPECT_LE(worstError, 1) << skipped;
        mixer.stopAll();
    }
}

} // namespace
} // namespace plinkett
