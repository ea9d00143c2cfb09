// A view of one BSON document or array of a reply, read by dotted paths such as "UINFO.UID".
#pragma once

#include <cfloat>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Wire.h"

namespace oblin {

inline constexpr int kMissingInt = INT_MIN;
inline constexpr double kMissingDouble = DBL_MIN;

/// Reading never fails, and a view is valid only as long as the reply it came from.
class Fields {
public:
    /// The empty document.
    Fields() = default;
    /// A view of the document at the start of `bytes`, or false and no change when it is damaged.
    bool open(FrameView bytes);

    // Converting readers: any kind of number will do, and another type reads as 0, true or "".

    int getIntField(std::string_view path, int missing = kMissingInt) const;
    double getDoubleField(std::string_view path, double missing = kMissingDouble) const;
    float getFloatField(std::string_view path) const;
    bool getBoolField(std::string_view path) const;
    std::string getStringField(std::string_view path) const;

    /// Converting too, but a missing key leaves `value` alone. They tell whether the key was there.
    bool update(std::string_view path, int& value) const;
    bool update(std::string_view path, double& value) const;

    // Strict readers: `value` stays as it is, and the result is false, unless the key has exactly its BSON type.

    bool take(std::string_view path, int& value) const;
    bool take(std::string_view path, double& value) const;
    bool take(std::string_view path, float& value) const;  ///< from a double
    bool take(std::string_view path, bool& value) const;
    bool take(std::string_view path, std::string& value) const;
    /// A 32-bit integer, and `otherwise` for a missing key or any other type.
    int strictInt(std::string_view path, int otherwise = 0) const;

    // Structure.

    bool has(std::string_view path) const;
    /// The nested document or array; empty when there is none.
    Fields at(std::string_view path) const;
    /// The elements of an array or document in order; one that is not an object is an empty view.
    std::vector<Fields> getArrayField(std::string_view path) const;
    /// The keys of this level in order ("0", "1", ... for an array), for values that are not objects.
    std::vector<std::string_view> keys() const;

private:
    explicit Fields(FrameView document) : document_(document) {}

    FrameView document_;
};

}  // namespace oblin
