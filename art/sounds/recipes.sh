# shellcheck shell=bash
# How every sound is made. scripts/lib/sounds.sh defines the verbs; docs/sounds.md explains them.
# Peaks differ widely because the game plays each file at its own volume, given here as "x0.35".
# Pitched effects keep to C, D, E, G and A, which belong to all three pieces of music.

# --- Music, x0.2

music menu V-Azozodu -2.8
music mainTrack musicGame1 -0.8
music missionTrack musicGame2 -3

# --- The runner

# A springy upward swoop. x0.35, and x0.07 as a panel slides out.
layer 0 "0.2 triangle 294/1175" fade h 0.006 0.2 0.13
layer -10 "0.2 sine 588/2350" fade h 0.006 0.2 0.16
layer -16 "0.1 whitenoise" bandpass 2200 1q fade h 0.01 0.1 0.08
one_shot jump1 -7

# Both shoes on paper. x3.
layer 0 "0.24 sine 260/40" fade l 0.002 0.24 0.235
layer -2 "0.3 whitenoise" bandpass 650 0.9q fade l 0.002 0.3 0.295
layer -11 "0.13 whitenoise" bandpass 2400 0.8q fade l 0.002 0.13 0.125 pad 0.018
one_shot land3 -21

# Left foot and right foot, x0.7. They never stop, so they stay low.
footstep() {
    local name=$1 pitch=$2
    layer 0 "0.11 sine $pitch/$((pitch / 3))" fade l 0.002 0.11 0.105
    layer -2 "0.13 whitenoise" bandpass $((pitch * 4)) 1.2q fade l 0.002 0.13 0.125
    one_shot "$name" -14
}
footstep step3 400
footstep step4 330

# --- Pickups and rewards

# Three bright, level tones: at x0.05 only a dense sound above the band gets through.
layer 0 "0.03 sine G6" fade h 0.003 0.03 0.006
layer 0 "0.03 sine A6" fade h 0.003 0.03 0.006 pad 0.028
layer 0 "0.2 sine D7" fade h 0.004 0.2 0.14 pad 0.056
layer -20 "0.12 sine D8" fade h 0.004 0.12 0.11 pad 0.056
one_shot starPickup -0.7

# x0.25 and x0.15.
jingle 0 star 0.9
one_shot star -3

# x0.8.
jingle 0 gem 1.6
one_shot gem -7

# x1.
jingle 0 achievementGot 1.2
one_shot achievementGot -8

# x0.9.
jingle 0 applause 3.5
one_shot applause2 -9

# --- Powerups

# x0.2.
jingle 0 powerupStart 0.85
one_shot powerupStart -1.5

# x0.3.
jingle 0 powerupEnd 0.8
one_shot powerupEnd -4

# A throbbing field that winds up; pairs of close tones beat against each other. x0.2.
layer 0 "1.6 triangle 220/587" tremolo 11 80 fade h 0.03 1.6 0.9
layer -5 "1.6 sine 444/1182" tremolo 11 80 fade h 0.03 1.6 0.9
layer -14 "1.6 sawtooth 110/293.5" lowpass 2200 fade h 0.03 1.6 1.1
one_shot magnet -2

# A soft chord of slowly beating tones. x1.
for voice in "-2 294 2" "-12 296.5 1" "-2 440 3.5" "-12 443 1.5" "-3 587 3" "-6 880 4.5" "-9 1175 6" "-15 1760 7.5"; do
    read -r level pitch flutter <<<"$voice"
    cycle "$level" "2 sine $pitch" tremolo "$flutter" 55
done
loop shield -20

# The rocket's turbine and its flame, x1.25 each and always together. Their lengths differ,
# so that the pair takes long to repeat.
cycle 0 "2 whitenoise" bandpass 1175 14q
cycle -3 "2 whitenoise" bandpass 1760 14q
cycle -5 "2 whitenoise" bandpass 3200 0.8q tremolo 4 25
cycle -8 "2 sawtooth 147" lowpass 1500 tremolo 16 40
loop boost -18

cycle 0 "2.5 whitenoise" lowpass 320 highpass 60 tremolo 22 45
cycle -4 "2.5 whitenoise" bandpass 700 0.7q lowpass 3000 tremolo 30 60
loop boostBurn -14

# --- Hazards

# Struck iron: a thump, a crack, and partials that are no harmonics of each other. x1.
for partial in "0 830 1.8" "-1 1318 2.4" "-2 2137 2" "-6 2931 1.4" "-9 4310 0.9" "-14 5870 0.5"; do
    read -r level pitch ring <<<"$partial"
    layer "$level" "$ring sine $pitch" fade l 0.001 "$ring" "$ring"
done
layer 4 "0.5 sine 210/30" fade l 0.001 0.5 0.495
layer 3 "0.09 whitenoise" lowpass 5000 fade l 0.001 0.09 0.085
one_shot alasin -6

# The ground rumbles, the building shoots up, and it pops into shape after a quarter of a second. x0.5.
layer -3 "0.4 whitenoise" lowpass 500 tremolo 28 70 fade h 0.01 0.4 0.25
layer -2 "0.26 sawtooth 98/587" lowpass 1800 tremolo 34 50 fade h 0.02 0.26 0.04
layer 0 "0.25 sine 784/196" fade l 0.002 0.25 0.245 pad 0.245
one_shot buildingSpawn -5

# A small, badly tuned engine, and tyres. x0.7.
cycle 0 "2 sawtooth 73" lowpass 900 synth exp amod 18 0 0 15 6
cycle -5 "2 square 110.5" lowpass 1300 tremolo 9 50
cycle -4 "2 whitenoise" bandpass 620 1.5q lowpass 2000 synth exp amod 36 0 0 15 10
cycle -17 "2 whitenoise" bandpass 1800 0.7q lowpass 4000
loop car -9

# Twelve blade slaps a second over a turbine. x1.1.
cycle 0 "2 whitenoise" bandpass 520 0.6q lowpass 2500 synth exp amod 12 0 50 10 18
cycle -5 "2 triangle 96" synth exp amod 12 0 50 10 14
cycle -15 "2 whitenoise" bandpass 2400 1q tremolo 24 60
cycle -29 "2 sine 1568" tremolo 12 40
loop helicopter -10

# --- Screens

# The click of a ballpoint, with a round pop under it. x0.25.
layer -3 "0.04 whitenoise" bandpass 3400 2q fade l 0.001 0.04 0.038
layer 0 "0.08 sine 587/1175" fade h 0.003 0.08 0.07
layer -8 "0.04 whitenoise" bandpass 2500 2q fade l 0.001 0.04 0.038 pad 0.045
one_shot button -3

# The countdown's tick. x0.3, and x1.1 under another name.
jingle 0 woodblock 0.25
layer -3 "0.2 sine A5" fade h 0.003 0.2 0.17
one_shot land2 -4

# A sheet of paper whisked in, squashed dense because it plays at x0.07 (x0.95 under another name).
layer -2 "0.2 whitenoise" bandpass 900 1.5q norm -1 overdrive 12 0 lowpass 3000 fade h 0.07 0.2 0.11
layer 0 "0.22 whitenoise" bandpass 2300 2q norm -1 overdrive 12 0 lowpass 5000 fade h 0.08 0.22 0.13 pad 0.07
layer -2 "0.27 sine 440/1760" fade h 0.08 0.27 0.12
one_shot show -0.8

# x0.5.
jingle 0 trackStart 1.4
one_shot trackStartSound -5
