// A sound being mixed, and the few kinds of voice that make all of the pack's sounds.
#pragma once

#include "core/Random.h"

#include <string>
#include <vector>

namespace sample {

enum class Timbre { Pure, Bell, Harp, Flute, Brass, Strings, Hiss };

struct Voice {
    Timbre timbre = Timbre::Pure;
    /// In seconds.
    double start = 0;
    double length = 0.2;
    /// In hertz; the middle of the band for `Hiss`.
    double pitch = 440;
    /// The factor by which the pitch has changed at the end.
    double slide = 1;
    double volume = 1;
    /// The share of the length in which it swells.
    double attack = 0;
};

/// The pitch of a key, counted in semitones from middle C.
double pitchOf(int key);

class Track {
public:
    /// The factors apply to every voice that is played.
    explicit Track(double pitch = 1, double length = 1) : pitch_(pitch), length_(length) {}

    void play(const Voice& voice);
    /// Adds the reflections of a hall.
    void reverberate(double strength);
    /// Folds what rings on past the end into the beginning, so that repeating leaves no seam.
    void loop(double seconds);
    /// An Ogg Vorbis file whose loudest sample is `peak`.
    std::string ogg(double peak) const;

private:
    double pitch_;
    double length_;
    Random noise_{1};
    std::vector<double> samples_;
};

}  // namespace sample
