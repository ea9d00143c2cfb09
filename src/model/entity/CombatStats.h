// The groups of combat numbers that heroes and fighting entities have in common.
#pragma once

namespace oblin {

/// An attack or a defence value for each kind of damage.
struct DamageValues {
    int normal = 0;
    int stunt = 0;
    int magic = 0;

    bool operator==(const DamageValues&) const = default;
};

/// Fractions: 0.1 is ten per cent. The server sends doubles; fights reckon in floats.
template <class Number>
struct Ratings {
    Number crit = 0;
    Number antiCrit = 0;
    Number hit = 0;
    Number dodge = 0;
    Number critDamage = 0;
    Number toughness = 0;
    Number pierce = 0;
    Number resist = 0;
    Number hurtAdd = 0;
    Number hurtReduce = 0;

    template <class Other>
    Ratings<Other> as() const {
        const auto to = [](Number value) { return static_cast<Other>(value); };
        return {to(crit),      to(antiCrit), to(hit),    to(dodge),   to(critDamage),
                to(toughness), to(pierce),   to(resist), to(hurtAdd), to(hurtReduce)};
    }

    bool operator==(const Ratings&) const = default;
};

/// The raw points behind the ratings, as the attribute screen shows them.
struct RatingValues {
    double antiCrit = 0;
    double crit = 0;
    double toughness = 0;
    double hit = 0;
    double dodge = 0;
    double resist = 0;
    double pierce = 0;
    double critDamage = 0;

    bool operator==(const RatingValues&) const = default;
};

}  // namespace oblin
