// A city's instances in the order of their ids, dealt into pages.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "model/instance/CInstInfos.h"

namespace oblin {

class InstancePages {
public:
    static constexpr int kPerRow = 4;
    static constexpr int kPerPage = 8;

    struct Entry {
        int id = 0;
        int page = 0;
        int slot = 0;
        CInstInfo info;

        bool isCleared() const { return info.evaluation >= 1; }
    };

    InstancePages() = default;
    explicit InstancePages(const std::map<int, CInstInfo>& instances);

    // A city without instances has one empty page.
    int pageCount() const { return entries_.empty() ? 1 : entries_.back().page + 1; }
    std::span<const Entry> onPage(int page) const;

    // These give null when there is no such instance.
    const Entry* find(int instanceId) const;
    const Entry* at(int page, int slot) const;
    const Entry* lastOpen() const { return lastOpenOf(entries_); }
    const Entry* lastOpenOn(int page) const { return lastOpenOf(onPage(page)); }

private:
    static const Entry* lastOpenOf(std::span<const Entry> entries);

    std::vector<Entry> entries_;
};

}  // namespace oblin
