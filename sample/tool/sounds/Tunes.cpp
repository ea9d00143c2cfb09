#include "sounds/Tunes.h"

namespace sample {
namespace {

struct Tune {
    /// In seconds; everything is written in these steps.
    double step;
    Timbre lead;
    /// One letter for each bar: a capital for a major chord, a small one for a minor.
    std::string_view chords;
    /// Notes from c, in capitals an octave higher; "-" holds one, "." rests, and blanks only help the eye.
    std::string_view melody;
    /// For each step of a bar, the note of the chord that the harp plucks, counted upwards.
    std::string_view harp;
    /// For each step of a bar, "o" for the low drum, "x" for the snare and "'" for the shaker.
    std::string_view drums;
};

// clang-format off
const std::map<std::string, Tune> kTunes{
    {"calm", {0.34, Timbre::Flute, "aFCGaFGaFCdaFCGG",
              "e--a-b C--ba- g--e-g d----. e--a-b C--DC- b--g-b a----. "
              "a-CF-- E-DC-- D--a-D C-ba-- a-CF-E E-DC-g b--D-b g----.", "023432", "......"}},
    {"town", {0.27, Timbre::Flute, "CFCGCFGCaeFCFCGC",
              "e-g-C-g- a-C-a--. g-e-g-C- b-a-g--. e-g-C-D- F-E-C-a- g-b-D-b- C-----.. "
              "E--DC-a- b--ag-e- f-a-C-F- E---C--. a-C-F-D- E-C-g-e- d-g-b-D- C-----..", "02324232", "o.'.o'.'"}},
    {"battle", {0.2, Timbre::Brass, "aaFGaaFEdaFCdaEE",
                "a--ae-a- C--ba--. a--af-a- b--ag--. a--ae-a- C--DE--. F--EC-a- b-----.. "
                "D--Da-D- E--Ca--. F--FC-F- G--EC--. F-E-D-F- E-D-C-a- b--be-b- E-----..", "00202132", "o'x'oox'"}}};
// clang-format on

int keyOf(char letter) {
    constexpr std::string_view kKeys = "c d ef g a bC D EF G A B";
    return static_cast<int>(kKeys.find(letter));
}

void playMelody(Track& track, const Tune& tune) {
    std::string steps(tune.melody);
    std::erase(steps, ' ');
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (steps[at] == '-' || steps[at] == '.') continue;
        const std::size_t held = std::min(steps.find_first_not_of('-', at + 1), steps.size()) - at;
        track.play({.timbre = tune.lead,
                    .start = static_cast<double>(at) * tune.step,
                    .length = (static_cast<double>(held) + 0.15) * tune.step,
                    .pitch = pitchOf(keyOf(steps[at])),
                    .volume = 0.5,
                    .attack = 0.15 / static_cast<double>(held)});
    }
}

void playDrum(Track& track, char drum, double start) {
    if (drum == 'o') track.play({.start = start, .length = 0.2, .pitch = 130, .slide = 0.35, .volume = 0.6});
    if (drum == 'x') track.play({.timbre = Timbre::Hiss, .start = start, .length = 0.16, .pitch = 1700, .volume = 0.4});
    if (drum == '\'')
        track.play({.timbre = Timbre::Hiss, .start = start, .length = 0.05, .pitch = 5000, .volume = 0.1});
}

void playBar(Track& track, const Tune& tune, char chord, double start) {
    const int root = keyOf(chord) % 12 - 12;
    const int third = keyOf(chord) < 12 ? 3 : 4;
    const int keys[] = {root, root + third, root + 7, root + 12, root + 12 + third};
    const double length = static_cast<double>(tune.harp.size()) * tune.step;
    track.play(
        {.timbre = Timbre::Harp, .start = start, .length = length * 1.4, .pitch = pitchOf(root - 12), .volume = 0.4});
    for (const int key : {keys[0], keys[1], keys[2]}) {
        track.play({.timbre = Timbre::Strings,
                    .start = start,
                    .length = length * 1.15,
                    .pitch = pitchOf(key),
                    .volume = 0.07,
                    .attack = 0.3});
    }
    for (std::size_t step = 0; step < tune.harp.size(); ++step, start += tune.step) {
        track.play({.timbre = Timbre::Harp,
                    .start = start,
                    .length = tune.step * 3,
                    .pitch = pitchOf(keys[tune.harp[step] - '0']),
                    .volume = 0.24});
        playDrum(track, tune.drums[step], start);
    }
}

}  // namespace

void playTune(Track& track, const Row& row) {
    const auto found = kTunes.find(row.option("mood", "calm"));
    if (found == kTunes.end()) row.fail("mood must be one of: calm town battle");
    const Tune& tune = found->second;
    double time = 0;
    for (const char chord : tune.chords) {
        playBar(track, tune, chord, time);
        time += static_cast<double>(tune.harp.size()) * tune.step;
    }
    playMelody(track, tune);
    track.reverberate(0.22);
    track.loop(time);
}

}  // namespace sample
