/*
 * Builds the assets folder step by step from jobs whose names are hashes of their keys and of the
 * code that shapes them. A name decides whether a job's files stay as they are, come from the
 * cache or are made anew. Jobs pile up through add, build works off the pile and may run several
 * times, and finish comes last, because it deletes whatever no build of this run has claimed. The
 * stamp carries names and paths from one run to the next.
 */
#include "core/Pack.h"

#include "core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace sample {
namespace {

// A directory is walked in no fixed order, so the sort is what makes the chained code hashes
// repeatable. The iterator throws when the folder does not exist.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// A job's result as one cache entry: path, size and bytes of each file.
std::string bundle(const Files& files) {
    std::string all;
    // The size stands before the bytes, so these may hold newlines themselves: "a.txt" with "hi"
    // becomes "a.txt", "2" and "hi", and the next path follows directly.
    for (const File& file : files) all += fmt::format("{}\n{}\n{}", file.path, file.bytes.size(), file.bytes);
    return all;
}

// Gives nothing for an entry that is absent, empty or ends inside a file, and install then makes
// the job again.
std::optional<Files> cached(const fs::path& entry) {
    if (!fs::exists(entry)) return std::nullopt;
    std::istringstream in(readFile(entry));
    Files files;
    for (File file; std::getline(in, file.path);) {
        std::streamsize size = 0;
        // The ignored character is the newline behind the size. The size is checked against what
        // is left before the resize, so a damaged number cannot ask for huge memory.
        if (!(in >> size) || !in.ignore() || size < 0 || size > in.rdbuf()->in_avail()) return std::nullopt;
        file.bytes.resize(static_cast<std::size_t>(size));
        in.read(file.bytes.data(), size);
        files.push_back(file);
    }
    if (files.empty()) return std::nullopt;
    return files;
}

}  // namespace

// An exception costs only its own index; the others still run. Equal messages are reported once,
// in sorted order. Only exceptions derived from std::exception are collected.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> failures;
    const auto worker = [&] {
        for (std::size_t index = 0; (index = next++) < count;) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                failures.insert(error.what());
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // The calling thread works too, hence the + 1: 100 indexes on 8 cores start 7 threads, 3
        // indexes start 2, and a single one starts none.
        while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            threads.emplace_back(worker);
        }
        // The threads join at the end of this block, so the failures can be read below without the
        // lock.
        worker();
    }
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

Pack::Pack(fs::path sources, fs::path package, fs::path cache)
    : sources_(std::move(sources)), package_(std::move(package)), cache_(std::move(cache)) {
    if (!fs::exists(package_ / "stamp")) return;
    for (const Line& line : readLines(package_ / "stamp")) {
        const std::size_t blank = line.text.find(' ');
        // Only the first blank separates, so a path may contain blanks. A job with several files
        // has one line for each, gathered here under its name.
        before_[line.text.substr(0, blank)].push_back(line.text.substr(blank + 1));
    }
}

std::vector<fs::path> Pack::find(std::string_view suffix) const {
    std::vector<fs::path> found = filesBelow(sources_);
    std::erase_if(found, [&](const fs::path& file) { return !file.filename().string().ends_with(suffix); });
    return found;
}

void Pack::add(const Where& where, File file) {
    // The content is the key, so changed bytes give the job a new name.
    add({where, {}, file.path + '\n' + file.bytes, [file] { return Files{file}; }});
}

std::string Pack::catalogue() const {
    std::string text = "[File_Image]\n";
    for (const auto& [name, path] : listedFiles_) text += fmt::format("{}={}\n", name, path);
    return text + fmt::format("[MAIN_UI_RES]\n{}\n", fmt::join(sheets_, "\n"));
}

// The hash starts from the folder's name and is worked out once a run. The map has no lock, so
// build asks for all names before it starts threads.
std::uint64_t Pack::codeHash(const std::string& folder) {
    const auto [entry, isNew] = codeHashes_.emplace(folder, hashOf(folder));
    const fs::path code = sources_ / "tool" / folder;
    if (!isNew || !fs::exists(code)) return entry->second;
    const auto linked = fs::last_write_time("/proc/self/exe");
    for (const fs::path& file : filesBelow(code)) {
        entry->second = hashOf(readFile(file), entry->second);
        // An outdated program must not file its results under the new code's name.
        if (fs::last_write_time(file) > linked) {
            entry->second = hashOf(std::to_string(linked.time_since_epoch().count()), entry->second);
        }
    }
    return entry->second;
}

// Neither `where` nor `make` enters the hash; whatever they change in the result must show in the
// key or the code folders.
std::string Pack::nameOf(const Job& job) {
    std::uint64_t hash = codeHash("core");
    for (const std::string& folder : job.code) hash = hashOf(std::to_string(codeHash(folder)), hash);
    return fmt::format("{:016x}", hashOf(job.key, hash));
}

bool Pack::isInstalled(const std::string& name) const {
    const auto known = before_.find(name);
    return known != before_.end() &&
           std::ranges::all_of(known->second, [&](const std::string& path) { return fs::exists(assets() / path); });
}

// Runs on several threads at once and so changes no member. The cache is written first, so a
// failure among the assets does not lose the result.
std::vector<std::string> Pack::install(const Job& job, const std::string& name) const {
    std::optional<Files> files = cached(cache_ / name);
    if (!files) {
        files = job.make();
        writeFile(cache_ / name, bundle(*files));
    }
    std::vector<std::string> paths;
    for (const File& file : *files) {
        writeFile(assets() / file.path, file.bytes);
        paths.push_back(file.path);
    }
    return paths;
}

void Pack::build() {
    // Taking the jobs out lets a later call see only those added after this one.
    const std::vector<Job> jobs = std::exchange(jobs_, {});
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> paths(jobs.size());
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        names.push_back(nameOf(jobs[i]));
        if (isInstalled(names[i]))
            paths[i] = before_.at(names[i]);
        else
            due.push_back(i);
    }
    // The stamp vouches for the files, so it must not outlive a run that fails half way.
    if (!due.empty()) fs::remove(package_ / "stamp");
    // Each thread fills elements of its own in `paths`, which has its full size already; the
    // shared maps are updated afterwards on one thread.
    inParallel(due.size(), [&](std::size_t n) { paths[due[n]] = install(jobs[due[n]], names[due[n]]); });

    for (const std::size_t i : due) changed_ += paths[i].size();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (const std::string& path : paths[i]) {
            // Throws when two jobs make the same path, even in different calls of build.
            paths_.define(path, jobs[i].where);
            built_[path] = jobs[i].where;
        }
        now_[names[i]] = paths[i];
    }
}

std::size_t Pack::finish() {
    // Nothing was made and the jobs are the same as last time, so the old stamp is still in place
    // and still true.
    if (changed_ == 0 && now_ == before_) return 0;
    for (const fs::path& file : filesBelow(assets())) {
        if (!built_.contains(file.lexically_relative(assets()).string())) changed_ += fs::remove(file) ? 1 : 0;
    }
    std::string stamp;
    for (const auto& [name, paths] : now_) {
        for (const std::string& path : paths) stamp += fmt::format("{} {}\n", name, path);
    }
    writeFile(package_ / "stamp", stamp);
    return changed_;
}

}  // namespace sample
