#include "engine/audio/Mp3Decoder.h"
#include "executable/RealGameTest.h"
#include "frame/buttons/ButtonRow.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

namespace plinkett {

namespace {

/// Music is far above this, and silence is 0.
constexpr double HEARD_LOUDNESS = 50;
/// A device that is there again is found this soon, with room for a busy machine.
constexpr std::chrono::seconds FINDING_TIME = 12s;
/// Half of what a sound server that does not answer holds SDL's open for, and it holds a close for as long as it does
/// not answer. Room for a busy machine, where the menu answers about 3 s after the start and a quit ends in a second.
constexpr std::chrono::seconds ANSWERING_TIME = 15s;
/// The menus play music all the time.
constexpr Point OPTIONS_BUTTON = ButtonRow::place(3);

/// The game on a sound server of the test's own, which plays into nothing and can be listened to.
class SoundDeviceTest : public RealGameTest
{
public:
    std::optional<Process> server;

    SoundDeviceTest() { std::filesystem::create_directories(folder / "pulse"); }

    void SetUp() override
    {
        // Where PipeWire is the desktop's sound server, the scripts do not install another.
        Process which({"which", "pulseaudio"}, folder / "which");
        waitFor("which", [&] { return which.exitStatus().has_value(); });
        if (which.exitStatus() != 0) {
            GTEST_SKIP() << "There is no pulseaudio to play the game on.";
        }
    }

    Texts soundVariables() const { return {"SDL_AUDIODRIVER=pulseaudio", "PULSE_SERVER=unix:" + socket()}; }

    void startServer()
    {
        server.emplace(client({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-F",
                               "/dev/null", "--load=module-null-sink sink_name=nowhere",
                               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()}),
                       folder / "server-output");
        waitFor("the sound server", [this] { return run({"pactl", "info"}) == 0; });
    }

    /// It keeps its connections and reads nothing from them, as a server does that has hung.
    void freezeServer(bool a_isFrozen) { server->signal(a_isFrozen ? SIGSTOP : SIGCONT); }

    /// As a crash does.
    void killServer()
    {
        server->signal(SIGKILL);
        waitFor("the sound server to end", [this] { return server->exitStatus().has_value(); });
        server.reset();
    }

    std::size_t streams() const
    {
        if (run({"pactl", "list", "short", "sink-inputs"}, "streams") != 0) {
            return 0;
        }
        const std::string list = folder.read("streams");
        return static_cast<std::size_t>(std::ranges::count(list, '\n'));
    }

    void waitForStream(std::chrono::seconds a_patience = PATIENCE) const
    {
        waitFor(
            "the game's stream", [this] { return streams() == 1; }, a_patience);
    }

    /// The root mean square of what the game plays for half a second.
    double loudness() const
    {
        constexpr std::uintmax_t HALF_A_SECOND = SAMPLE_RATE / 2 * AUDIO_CHANNELS * sizeof(Sample);
        const std::string recording = folder / "recording";
        std::filesystem::remove(recording);
        {
            const Process recorder(client({"parec", "--device=nowhere.monitor", "--raw", "--format=s16le",
                                           "--rate=44100", "--channels=2", "--latency-msec=20", recording}),
                                   folder / "recorder-output");
            // The first comes after about a second.
            waitFor("a recording", [&] {
                std::error_code missing;
                return std::filesystem::file_size(recording, missing) >= HALF_A_SECOND && !missing;
            });
        }
        std::ifstream file(recording, std::ios::binary);
        std::vector<Sample> samples(HALF_A_SECOND / sizeof(Sample));
        file.read(reinterpret_cast<char*>(samples.data()), HALF_A_SECOND);
        double sum = 0;
        for (const Sample sample : samples) {
            sum += static_cast<double>(sample) * sample;
        }
        return std::sqrt(sum / static_cast<double>(samples.size()));
    }

private:
    std::string socket() const { return folder / "pulse" / "socket"; }
    std::string runtime() const { return folder / "pulse"; }

    /// In a bare environment of its own, which reaches the test's server.
    Texts client(const Texts& a_command) const
    {
        Texts command{"env",
                      "-i",
                      "HOME=" + runtime(),
                      "XDG_RUNTIME_DIR=" + runtime(),
                      "PULSE_RUNTIME_PATH=" + runtime(),
                      "PULSE_SERVER=unix:" + socket()};
        command.insert(command.end(), a_command.begin(), a_command.end());
        return command;
    }

    /// Gives the exit status.
    int run(const Texts& a_command, const std::string& a_outputFile = "client-output") const
    {
        Process client(this->client(a_command), folder / a_outputFile);
        std::optional<int> status;
        waitFor(a_command.front(), [&] { return (status = client.exitStatus()).has_value(); });
        return *status;
    }
};

TEST_F(SoundDeviceTest, MusicComesBackAfterTheServerRestartsAndMutedStaysMuted)
{
    constexpr Point SOUND_BUTTON = ButtonRow::place(1);
    writeSave(R"({"isTutorialCompleted": true})");
    startServer();
    launch(soundVariables());
    waitForStream();
    EXPECT_GT(loudness(), HEARD_LOUDNESS);

    killServer();
    startServer();
    waitForStream(FINDING_TIME);
    EXPECT_GT(loudness(), HEARD_LOUDNESS);

    clickUntilEvent(OPTIONS_BUTTON, "Options button menu clicked");
    clickUntilEvent(SOUND_BUTTON, "Sound button options clicked: muted");
    ASSERT_THAT(lines("analytics: Sound button").back(), testing::EndsWith(": muted"));
    EXPECT_EQ(loudness(), 0);
    killServer();
    startServer();
    waitForStream(FINDING_TIME);
    EXPECT_EQ(loudness(), 0);

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(lines("The audio device has gone").size(), 2U);
    EXPECT_EQ(lines("An audio device is there now").size(), 2U);
    EXPECT_THAT(lines("No audio device"), IsEmpty());
}

TEST_F(SoundDeviceTest, AGameStartedBeforeTheServerPlaysOnceItStarts)
{
    writeSave(R"({"isTutorialCompleted": true})");
    // Where SDL chooses, it settles for ALSA, which finds no sound card. Asked for ALSA, the game plays on the server
    // through ALSA's own plugin, which Debian's server brings with a configuration that makes it ALSA's default
    // device, but only where the server ran as that configuration was read.
    for (const std::string driver : {"pulseaudio", "", "alsa"}) {
        SCOPED_TRACE(driver);
        if (driver == "alsa" && !std::filesystem::exists("/usr/share/alsa/pulse-alsa.conf")) {
            std::cout << "ALSA has no plugin to play on the sound server here, so a game on ALSA is not tried.\n";
            continue;
        }
        Texts variables = soundVariables();
        variables.push_back("SDL_AUDIODRIVER=" + driver);
        launch(variables);
        waitFor("the game to tell", [this] { return !lines("No audio device").empty(); });
        // Long enough for the game to have looked in vain, which leaves it as it was.
        std::this_thread::sleep_for(3s);
        clickUntilEvent(OPTIONS_BUTTON, "Options button menu clicked");
        startServer();
        waitForStream(FINDING_TIME);
        EXPECT_GT(loudness(), HEARD_LOUDNESS);

        EXPECT_EQ(closeWindow(), 0);
        EXPECT_EQ(lines("No audio device").size(), 1U);
        EXPECT_EQ(lines("An audio device is there now").size(), 1U);
        killServer();
    }
}

TEST_F(SoundDeviceTest, AServerThatDoesNotAnswerHoldsNeitherTheStartNorTheFocusNorTheQuit)
{
    writeSave(R"({"isTutorialCompleted": true})");
    startServer();
    freezeServer(true);
    launch(soundVariables());
    const auto window = waitForWindow();
    clickUntilEvent(OPTIONS_BUTTON, "Options button menu clicked", ANSWERING_TIME);
    freezeServer(false);
    waitForStream(FINDING_TIME);

    // Now one that hangs while the game plays on it. Giving the device back and looking for one again must not wait.
    freezeServer(true);
    waitFor("the deactivation", [this] {
        desktop.focus(0);
        return !lines("analytics: App Deactivated").empty();
    });
    desktop.focus(window);
    waitForEvent("App Activated", 1, ANSWERING_TIME);
    std::filesystem::remove(folder / SAVE_FILE);
    desktop.close(window);
    EXPECT_EQ(waitForExit(ANSWERING_TIME), 0);
    EXPECT_EQ(saved("level"), 1);
}

TEST_F(SoundDeviceTest, GivesTheDeviceBackWhileStoppedAndLooksForNoneUntilItGoesOn)
{
    startServer();
    launch(soundVariables());
    const auto window = waitForWindow();
    waitForStream();
    // Until it tells, because the game takes the focus as its window opens.
    waitFor("the deactivation", [this] {
        desktop.focus(0);
        return !lines("analytics: App Deactivated").empty();
    });
    waitFor("the stream to end", [this] { return streams() == 0; });
    desktop.focus(window);
    waitForEvent("App Activated");
    waitForStream();

    killServer();
    waitFor("the loss", [this] { return !lines("The audio device has gone").empty(); });
    desktop.focus(0);
    waitForEvent("App Deactivated", 2);
    startServer();
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(streams(), 0U);
    desktop.focus(window);
    waitForEvent("App Activated", 2);
    waitForStream(FINDING_TIME);
    EXPECT_GT(loudness(), HEARD_LOUDNESS);

    EXPECT_EQ(closeWindow(), 0);
}

/// Where a screen locker takes the keyboard: on the root, or on a window of its own over the screen, which takes the
/// focus from the box alone.
class ScreenLockSoundDeviceTest : public SoundDeviceTest,
                                  public testing::WithParamInterface<void (VirtualDesktop::*)(bool)>
{};

TEST_P(ScreenLockSoundDeviceTest, AScreenLockerOverABoxOfTheGamesOwnSilencesTheGameUntilItEnds)
{
    writeSave(R"({"isTutorialCompleted": true})");
    startServer();
    launchOffline(soundVariables());
    if (IsSkipped()) {
        return;
    }
    const auto window = waitForWindow();
    const auto box = openOfflineAlert(window);
    // As a window manager gives it, so that the game's window hears nothing of a grab.
    desktop.focus(box);
    waitForStream();
    EXPECT_GT(loudness(), HEARD_LOUDNESS) << "the music plays on under the box";

    (desktop.*GetParam())(true);
    waitForEvent("App Deactivated");
    // Once the sound that the server had been given is played.
    waitFor("the silence", [this] { return loudness() == 0; });
    (desktop.*GetParam())(false);
    waitForEvent("App Activated");
    waitFor("the music", [this] { return loudness() > HEARD_LOUDNESS; });

    desktop.close(box);
    waitFor("the alert to go", [&] { return desktop.find("Plinkett") == window; });
    EXPECT_EQ(closeWindow(), 0);
    EXPECT_THAT(lines("analytics: App"), ElementsAre("analytics: App Deactivated", "analytics: App Activated"));
}

INSTANTIATE_TEST_SUITE_P(WhereverTheLockerTakesTheKeyboard, ScreenLockSoundDeviceTest,
                         testing::Values(&VirtualDesktop::holdKeyboard, &VirtualDesktop::lockScreen),
                         [](const testing::TestParamInfo<void (VirtualDesktop::*)(bool)>& a_hold) {
                             return a_hold.param == &VirtualDesktop::holdKeyboard ? "OnTheRoot" : "OnAWindowOfItsOwn";
                         });

} // namespace

} // namespace plinkett
