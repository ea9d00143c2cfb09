/*
 * Mixes voices into one buffer of samples and encodes it as Ogg Vorbis. play adds a voice to what
 * is there, reverberate and loop rework the whole buffer, and ogg scales a copy, so levels before
 * it matter only relative to each other. Reverberate before looping, so that the echoes past the
 * end are folded back into the start. The track's length factor stretches the voices and the loop
 * alike, but not the echoes.
 */
#include "sounds/Track.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace sample {
namespace {

// Carries pitches up to half of this, 11025 Hz.
constexpr int kRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;

struct Instrument {
    /// The strength of the first harmonics.
    std::array<double, 6> harmonics;
    /// How fast a note dies away; 0 holds it.
    double decay;
    // The share by which the pitch swings either way: 0.004 moves 440 Hz by about 1.8.
    double vibrato = 0;
};

// Decay counts per voice and not per second: a bell falls to exp(-5), less than a hundredth, by
// the end of its length, however long that is. Pure and Hiss take the default, and Hiss uses only
// its decay, since play gives it filtered noise.
constexpr Instrument instrumentOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Bell: return {{1, 0.1, 0.3, 0, 0.18, 0}, 5};
        case Timbre::Harp: return {{1, 0.5, 0.22, 0.12, 0.05, 0.02}, 4.5};
        case Timbre::Flute: return {{1, 0.22, 0.1, 0.02, 0, 0}, 0.5, 0.004};
        case Timbre::Brass: return {{0.8, 0.65, 0.45, 0.3, 0.17, 0.08}, 0.7, 0.003};
        case Timbre::Strings: return {{0.8, 0.4, 0.25, 0.12, 0.08, 0.04}, 0, 0.003};
        default: return {{1, 0, 0, 0, 0, 0}, 4};
    }
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// Sums the harmonics that the sample rate can carry, each found from the two below it.
double chime(const Instrument& instrument, double phase, double pitch) {
    // Uses sin((n + 1)p) = 2 cos(p) sin(np) - sin((n - 1)p), which saves a sine for each harmonic.
    // At 2093 Hz five harmonics fit below 11025; the sixth, at 12558, would fold back as a false
    // tone.
    const double step = 2 * std::cos(phase);
    double below = 0;
    double wave = std::sin(phase);
    double sum = 0;
    for (std::size_t n = 0; n < instrument.harmonics.size() && pitch * static_cast<double>(n + 1) < kRate / 2; ++n) {
        sum += instrument.harmonics[n] * wave;
        below = std::exchange(wave, step * wave - below);
    }
    return sum;
}

// Keeps its state from sample to sample, so each voice needs a filter of its own and must feed it
// in order.
struct BandPass {
    double low = 0;
    double band = 0;

    double operator()(double input, double pitch) {
        // Reaches the cap at about 3509 Hz. Much larger steps would make the feedback grow without
        // end.
        const double step = std::min(kTurn * pitch / kRate, 1.0);
        low += step * band;
        band += step * (input - low - 0.8 * band);
        // A low band holds less of the noise.
        return band * 0.9 / std::sqrt(step);
    }
};

/// Lets the encoder append to a string.
SF_VIRTUAL_IO appendingIo() {
    // The size also serves as the position, because bytes are only ever appended. Seeking moves
    // nothing and reports the offset asked for.
    constexpr auto size = [](void* file) { return static_cast<sf_count_t>(static_cast<std::string*>(file)->size()); };
    return {.get_filelen = size,
            .seek = [](sf_count_t offset, int, void*) { return offset; },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* bytes, sf_count_t count, void* file) {
                    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes),
                                                            static_cast<std::size_t>(count));
                    return count;
                },
            .tell = size};
}

}  // namespace

double pitchOf(int key) {
    // Key 9 is the A at 440 Hz and key 0 the middle C below it, about 261.6 Hz; 12 keys double the
    // pitch.
    return 440 * std::exp2((key - 9) / 12.0);
}

void Track::play(const Voice& voice) {
    // Shorter edges than these would click.
    constexpr double kShortestAttack = 0.003;
    constexpr double kReleaseShare = 0.25;
    const Instrument instrument = instrumentOf(voice.timbre);
    const double length = voice.length * length_;
    // Attack is a share of the voice's length: for a voice of 0.5 seconds the shortest is 0.003 /
    // 0.5 = 0.006.
    const double attack = std::max(voice.attack, kShortestAttack / length);
    const std::size_t first = samplesIn(voice.start * length_);
    const std::size_t count = samplesIn(length);
    // Only ever grows the buffer, so a short voice does not cut off a longer one played before.
    samples_.resize(std::max(samples_.size(), first + count));

    const double step = 1 / (length * kRate);
    // The slide is the ratio between last and first pitch, spread evenly over the samples: 240 Hz
    // with a slide of 0.3 ends near 72.
    const double slide = std::pow(voice.slide, step);
    const double decay = std::exp(-instrument.decay * step);
    double pitch = voice.pitch * pitch_;
    double volume = voice.volume;
    double phase = 0;
    BandPass filter;
    for (std::size_t i = 0; i < count; ++i, pitch *= slide) {
        const double age = static_cast<double>(i) * step;
        if (age > attack) volume *= decay;
        // The phase is summed up and not computed from the time, so a changing pitch bends the
        // wave without a jump. age * length is the time in seconds, which gives 5.2 swings a
        // second.
        phase += kTurn * pitch / kRate * (1 + instrument.vibrato * std::sin(kTurn * 5.2 * age * length));
        const double wave =
            voice.timbre == Timbre::Hiss ? filter(noise_.between(-1, 1), pitch) : chime(instrument, phase, pitch);
        // The smallest of the three wins: the rise during the attack, full strength, or the fall
        // over the last quarter.
        samples_[first + i] += wave * volume * std::min({1.0, age / attack, (1 - age) / kReleaseShare});
    }
}

void Track::reverberate(double strength) {
    constexpr double kTail = 0.9;
    samples_.resize(samples_.size() + samplesIn(kTail));
    // Each delay line listens to this copy, so the echoes of one do not feed the next.
    const std::vector<double> dry = samples_;
    for (const double seconds : {0.043, 0.059, 0.071, 0.089, 0.103}) {
        const std::size_t delay = samplesIn(seconds);
        // Chosen so that each line fades to 0.005 after the 0.9 seconds of the tail, whatever its
        // delay; for 0.043 seconds it is about 0.78.
        const double feedback = std::pow(0.005, seconds / kTail);
        std::vector<double> wet(dry.size());
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // Blending with the previous value dulls the sound a little more on each round, so
            // high tones die first. Starting at the delay keeps both indices inside the buffer.
            wet[i] = std::lerp(wet[i - 1], feedback * (dry[i - delay] + wet[i - delay]), 0.6);
            samples_[i] += strength * wet[i];
        }
    }
}

void Track::loop(double seconds) {
    const std::size_t count = samplesIn(seconds * length_);
    // The modulo lets a tail longer than the loop wrap round more than once. The loop must last at
    // least one sample if anything was played. A shorter track is filled up with silence.
    for (std::size_t i = count; i < samples_.size(); ++i) samples_[i % count] += samples_[i];
    samples_.resize(count);
}

std::string Track::ogg(double peak) const {
    // Starts above zero so that a silent track does not divide by zero; it stays silent.
    double loudest = 1e-9;
    for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    std::vector<double> scaled = samples_;
    for (double& sample : scaled) sample *= peak / loudest;

    std::string bytes;
    SF_VIRTUAL_IO io = appendingIo();
    SF_INFO format{};
    format.samplerate = kRate;
    format.channels = 1;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
    if (!file) throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));
    // The encoder copies each block to its stack.
    constexpr sf_count_t kBlock = 4096;
    for (sf_count_t done = 0; done < std::ssize(scaled); done += kBlock) {
        sf_write_double(file.get(), scaled.data() + done, std::min<sf_count_t>(kBlock, std::ssize(scaled) - done));
    }
    // Closing writes the last of the stream into bytes, so it has to happen before they are
    // returned.
    file.reset();
    return bytes;
}

}  // namespace sample
