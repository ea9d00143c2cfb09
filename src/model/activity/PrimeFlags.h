// A set of flags kept as a product of primes, so that 1 is the empty set.
#pragma once

namespace oblin {

/// Each value of `Flag` is a different prime.
template <class Flag>
class PrimeFlags {
public:
    bool has(Flag flag) const { return product_ % static_cast<int>(flag) == 0; }
    bool any() const { return product_ != 1; }
    int product() const { return product_; }

    void set(Flag flag, bool wanted) {
        const int prime = static_cast<int>(flag);
        if (has(flag) != wanted) product_ = wanted ? product_ * prime : product_ / prime;
    }

private:
    int product_ = 1;
};

}  // namespace oblin
