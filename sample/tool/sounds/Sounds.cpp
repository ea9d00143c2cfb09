/*
 * Turns each row of a sound list into a job that yields one Ogg file. The second word of a row is
 * either "tune", which hands the track to playTune, or a key of kEffects, whose voices are played
 * one by one. Both ways share the factors for pitch, length and volume and end in the same
 * encoding.
 */
#include "sounds/Sounds.h"

#include "sounds/Tunes.h"

#include <fmt/format.h>

namespace sample {
namespace {

using enum Timbre;

/// The loudest sample; several effects must fit over a tune without clipping.
constexpr double kEffectPeak = 0.5;
// Together with one effect at its peak a tune reaches 0.85, still below full scale.
constexpr double kTunePeak = 0.35;

/// Keys struck one after another; the last rings on.
std::vector<Voice> phrase(Timbre timbre, double step, double ring, const std::vector<int>& keys) {
    // The number of voices so far gives the start of the next. Each lasts 1.6 steps and so
    // overlaps its follower. The keys must not be empty, as the last voice is changed below.
    std::vector<Voice> voices;
    for (const int key : keys)
        voices.push_back({timbre, step * static_cast<double>(voices.size()), step * 1.6, pitchOf(key)});
    voices.back().length = ring;
    return voices;
}

std::vector<Voice> fanfare() {
    std::vector<Voice> voices = phrase(Brass, 0.13, 1.1, {-5, 0, 4, 7, 4, 7, 12});
    // Puts a quieter chord under the last note, which starts at 6 * 0.13 = 0.78. Each added voice
    // has that same start, so back() keeps giving the right one.
    for (const int key : {-12, 4, 7}) voices.push_back({Brass, voices.back().start, 1.1, pitchOf(key), 1, 0.5});
    return voices;
}

/// Timbre, start, length, pitch, slide, volume and attack of each voice.
const std::map<std::string, std::vector<Voice>> kEffects{
    {"blip", {{Harp, 0, 0.07, 760, 1.25}, {Hiss, 0, 0.015, 2600, 1, 0.4}}},
    {"coin", phrase(Bell, 0.07, 0.4, {23, 28})},
    {"chime", phrase(Bell, 0.06, 0.7, {12, 16, 19, 24})},
    {"fanfare", fanfare()},
    {"fail", phrase(Brass, 0.26, 0.9, {-5, -6, -7, -8})},
    {"swish", {{Hiss, 0, 0.22, 600, 5, 1, 0.4}}},
    {"hit", {{Pure, 0, 0.13, 240, 0.3}, {Hiss, 0, 0.09, 2200, 0.35, 0.9}}},
    {"thud", {{Pure, 0, 0.28, 140, 0.3}, {Hiss, 0, 0.16, 500, 0.4, 0.6}}},
    {"blast", {{Hiss, 0, 0.8, 900, 0.1}, {Pure, 0, 0.5, 110, 0.3}, {Hiss, 0, 0.1, 3000, 0.5, 0.6}}},
    {"magic",
     {{Flute, 0, 0.45, 420, 3, 0.4, 0.3},
      {Hiss, 0, 0.5, 1400, 2.5, 0.4, 0.4},
      {Bell, 0.15, 0.4, 1568, 1, 0.4},
      {Bell, 0.25, 0.45, 2093, 1, 0.4}}},
    {"zap", {{Brass, 0, 0.2, 1700, 0.12, 0.6}, {Hiss, 0, 0.18, 3200, 0.5, 0.7}}},
    {"roar",
     {{Brass, 0, 0.6, 105, 0.62, 0.7, 0.15}, {Brass, 0, 0.6, 131, 0.58, 0.6, 0.15}, {Hiss, 0, 0.7, 620, 0.5, 1, 0.2}}}};

double factor(const Row& row, const std::string& key) {
    const double value = row.number(key, 1);
    if (value < 0.1 || value > 10) row.fail(key + " must lie between 0.1 and 10");
    return value;
}

File synthesise(const Row& row) {
    Track track(factor(row, "pitch"), factor(row, "length"));
    const std::string& kind = row.word(1);
    if (kind == "tune") {
        playTune(track, row);
    } else {
        if (!kEffects.contains(kind)) row.fail("there is no effect \"" + kind + "\"");
        for (const Voice& voice : kEffects.at(kind)) track.play(voice);
    }
    // A volume of 2 lifts an effect to 1.0 and a tune to 0.7; the cap stops anything higher from
    // clipping.
    const double peak = std::min(1.0, (kind == "tune" ? kTunePeak : kEffectPeak) * factor(row, "volume"));
    // Comes after the tune and the factors have read their columns, or those would count as
    // unused.
    row.checkAllUsed(2);
    return {fmt::format("60000/{}.ogg", row.word(0)), track.ogg(peak)};
}

}  // namespace

void addSounds(Pack& pack) {
    Names names;
    for (const fs::path& file : pack.find("sounds.txt")) {
        for (const Row& row : readRows(file)) {
            names.define(row.word(0), row.where);
            // The job keeps its own copy of the row, because the rows are gone once the loop ends.
            pack.add({row.where, {"sounds"}, row.key(), [row] { return Files{synthesise(row)}; }});
        }
    }
}

}  // namespace sample
