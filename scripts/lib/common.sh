# shellcheck shell=bash
# Shared by the scripts: the Debian packages that each job needs, and how they are installed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libpugixml-dev libpng-dev libmpg123-dev libsquish-dev
    nlohmann-json3-dev libgl1 libgl1-mesa-dri
    xfonts-base               # Without the fonts, SDL cannot show a dialog on X11,
    zenity                    # and without zenity it cannot show one on Wayland.
    libdecor-0-plugin-1-cairo) # The window's frame on Wayland: its title bar and close button.
TOOL_PACKAGES=(librsvg2-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev libstb-dev)
SOUND_PACKAGES=(abcmidi fluidsynth fluid-soundfont-gm lame sox)
TEST_PACKAGES=(libgtest-dev libgmock-dev zlib1g-dev clang-format libegl1 xvfb xdotool libx11-dev
    tiled                       # Its tmxrasterizer opens the maps as the editor does.
    pulseaudio-utils)           # To ask the sound server of the tests what the game plays.
# A sound server that a test stops and starts under the game. Not beside PipeWire's, whose place it would take at the
# next login: the tests of the sound device are then skipped.
if [[ $(dpkg-query -W -f='${db:Status-Status}' pipewire-pulse 2>/dev/null) != installed* ]]; then
    TEST_PACKAGES+=(pulseaudio)
fi
BENCH_PACKAGES=(xvfb xauth)
LINT_PACKAGES=(clang-tidy)

INSTALL_LOG=build/install.log

# Runs one step of an install: a line says what it does, and its output goes to the log, shown whole if it fails.
install_step() {
    local what=$1
    shift
    echo "$what"
    if ! "$@" >>"$INSTALL_LOG" 2>&1; then
        cat "$INSTALL_LOG" >&2
        echo "That step failed. Its output is above, and in $INSTALL_LOG." >&2
        exit 1
    fi
}

# Ends the script with the reason, in one line.
fail() {
    echo "$*" >&2
    exit 1
}

# stop_for_root <why> <packages...>: ends the script with the reason and the command that root can run instead.
stop_for_root() {
    local why=$1
    shift
    echo "$why As root, run: apt-get install --no-install-recommends $*" >&2
    exit 1
}

# Installs those of the given packages that are missing.
need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Make sure that it has the equivalents of: $*" >&2
        return
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=() refusal
    if ((EUID != 0)); then
        command -v sudo >/dev/null || stop_for_root "There is no sudo." "${missing[@]}"
        as_root=(sudo)
        # Neither asks anything. A command passes where no password is needed, even where a rule without one stands
        # beside the group's rule with one, for which -v wants it; -v tells a user who may not use sudo at all.
        if ! sudo -n true 2>/dev/null && ! refusal=$(LC_ALL=C sudo -n -v 2>&1); then
            [[ $refusal != *"may not run sudo"* ]] || stop_for_root "You may not use sudo." "${missing[@]}"
            # sudo asks for the password on the terminal, which a run from an IDE or through ssh may not have.
            (: </dev/tty) 2>/dev/null ||
                stop_for_root "sudo needs your password, and there is no terminal to ask for it." "${missing[@]}"
            # Any question for the password comes here, not behind the log.
            sudo -v || stop_for_root "sudo did not let you in." "${missing[@]}"
        fi
    fi
    mkdir -p build
    : >"$INSTALL_LOG"
    echo "Installing ${missing[*]}, with apt's output in $INSTALL_LOG"
    install_step "- reading the package lists" "${as_root[@]}" apt-get update
    install_step "- fetching, unpacking and setting them up, with what they need" \
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [targets...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "Configuring the $preset build failed: CMake says why above."
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "The $preset build failed: its errors are above."
}
