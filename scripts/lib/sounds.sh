#!/usr/bin/env bash
# Rebuilds assets/sounds/ from art/sounds/. The same sources always give the same bytes.
# This file defines the verbs that art/sounds/recipes.sh is written in; see docs/sounds.md.
source "$(dirname "$0")/common.sh"

need_packages "${SOUND_PACKAGES[@]}"
export LC_ALL=C

SOURCES=art/sounds
OUTPUT=assets/sounds
SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
RATE=44100
# SoX clips between effects, so everything stays this many dB down until its final level is set.
HEADROOM=24

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

# Seeded noise and no dither keep the output repeatable.
sox() {
    command sox -R -D -V2 "$@"
}

# perform <ABC file>: plays it into $work/take.mid and $work/take.wav.
perform() {
    # abc2midi carries on past a bar of the wrong length, and reports success.
    if abc2midi "$1" -o "$work/take.mid" | grep -E 'Error|Warning' >&2; then
        echo "$1 has mistakes." >&2
        exit 1
    fi
    fluidsynth -niq -r $RATE -g 0.25 -O s32 -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 \
        -F "$work/take.wav" "$SOUND_FONT" "$work/take.mid"
}

# The length in samples of the tune last performed, to the end of the bar in which its last note starts.
tune_samples() {
    mftext "$work/take.mid" | awk -F '[ =/]+' -v rate=$RATE '
        /^Header/ { quarter = $NF }
        /Tempo/ { microseconds = $NF }
        /Time signature/ { bar = quarter * 4 * $5 / $6 }
        /Note on/ && $2 > last { last = $2 }
        END { printf "%.0f", (int(last / bar) + 1) * bar / quarter * microseconds / 1e6 * rate }'
}

# cut_loop <length> <leeway> <peak>: cuts one of the three turns in $work/turns.wav into $work/master.wav.
# It starts at the stillest sample in the <leeway> before the second turn, so that switching it on makes no click.
cut_loop() {
    local from=$(($1 - $2)) offset
    offset=$(sox "$work/turns.wav" -t dat - trim "${from}s" "$2s" | awk '
        /^;/ { next }
        {
            sub(/[ \r]+$/, "")
            size = 0
            for (i = 2; i <= NF; i++) { size += $i ^ 2 + last[i] ^ 2; last[i] = $i }
            if (count == 1 || size < best) { best = size; at = count }
            count++
        }
        END { print at }')
    sox "$work/turns.wav" -b 24 "$work/master.wav" trim "$((from + offset))s" "$1s" norm "$3"
}

# encode <name> <LAME options...>: ships $work/master.wav. LAME's header lets the decoder drop the padding.
encode() {
    lame --quiet --noreplaygain --resample 44.1 -q 2 "${@:2}" "$work/master.wav" "$OUTPUT/$1.mp3"
}

# add_layer <level> <input> <effects...>
add_layer() {
    local file=$work/layer${#layers[@]}.wav
    sox -r $RATE "$2" -c 1 -b 32 "$file" "${@:3}" norm $(($1 - HEADROOM))
    layers+=("$file")
}

# Sums the waiting layers into $work/mix.wav.
mix_layers() {
    local inputs=() file
    ((${#layers[@]} == 1)) || inputs=(-m)
    for file in "${layers[@]}"; do
        inputs+=(-v 1 "$file")
    done
    sox "${inputs[@]}" "$work/mix.wav"
    layers=()
}

# layer <level> "<synth arguments>" <effects...>
layer() {
    local wave
    read -ra wave <<<"$2"
    add_layer "$1" -n synth "${wave[@]}" gain -$HEADROOM "${@:3}"
}

# cycle <level> "<synth arguments>" <effects...>: a layer of a loop. It runs three times round, and
# `loop` keeps one turn from the middle, where the filters have already heard what comes before.
cycle() {
    layer "$1" "$2" repeat 2 "${@:3}"
}

# jingle <level> <name> <seconds>: a layer played by instruments, fading over its last third.
jingle() {
    perform "$SOURCES/jingles/$2.abc"
    add_layer "$1" "$work/take.wav" remix - norm -6 silence 1 1s 0.2% fade h 0 "$3" "$(awk "BEGIN { print $3 / 3 }")"
}

# one_shot <name> <peak>
one_shot() {
    mix_layers
    sox "$work/mix.wav" "$work/audible.wav" highpass 40 norm -1 reverse silence 1 1s 0.05% reverse
    # The silence at both ends takes the ripple that MP3 spreads around a sharp attack.
    sox "$work/audible.wav" -b 24 "$work/master.wav" fade h 0.001 -0 0.01 pad 0.006 0.01 norm "$2"
    encode "$1" -V 2
}

# loop <name> <peak>
loop() {
    mix_layers
    sox "$work/mix.wav" "$work/turns.wav" highpass 40
    cut_loop $(($(soxi -s "$work/turns.wav") / 3)) $((RATE / 4)) "$2"
    encode "$1" -b 160
}

# music <tune> <name> <peak>
music() {
    perform "$SOURCES/music/$1.abc"
    local length
    length=$(tune_samples)
    # What rings on after the last bar is folded into the first.
    sox "$work/take.wav" "$work/tail.wav" trim "${length}s"
    sox -m "$work/take.wav" "$work/tail.wav" "$work/turns.wav" trim 0 "${length}s" repeat 2 \
        highpass 38 treble 2 4000 norm -6 compand 0.003,0.12 6:-60,-60,-22,-22,0,-13 0 -90 0.003
    cut_loop "$length" $((RATE / 30)) "$3"
    encode "$2" -V 5
}

mkdir -p "$OUTPUT"
# shellcheck source=art/sounds/recipes.sh
source "$SOURCES/recipes.sh"
