/*
 * Hands out a record's pointer only when the type asked for is the one it was stored with.
 */
#include "core/notify/Topic.h"

#include "base/Log.h"

namespace oblin {

const void* RecordView::checked(const std::type_info& wanted) const {
    // The null test comes first because an empty view has no type_ to compare.
    if (!record_ || *type_ == wanted) return record_;
    failCheck(fmt::format("a payload of type {} was read as {}", type_->name(), wanted.name()));
    return nullptr;
}

}  // namespace oblin
