// The pack being built: finds the sources, collects jobs, and runs only those whose results are not at hand.
#pragma once

#include "core/Source.h"

#include <cstdint>
#include <functional>

namespace sample {

/// A file of the pack; its path is relative to the assets folder.
struct File {
    std::string path;
    std::string bytes;
};
using Files = std::vector<File>;

struct Job {
    Where where;
    /// The folders of the tool, besides "core", whose code shapes the result.
    std::vector<std::string> code;
    /// Everything else that shapes the result: usually the rows' keys or the source's text.
    std::string key;
    /// Runs on any thread, and only when no result is cached.
    std::function<Files()> make;
};

class Pack {
public:
    Pack(fs::path sources, fs::path package, fs::path cache);

    const fs::path& sources() const { return sources_; }
    fs::path assets() const { return package_ / "assets"; }
    /// The sources of all features whose file names end in `suffix`, in path order.
    std::vector<fs::path> find(std::string_view suffix) const;

    void add(Job job) { jobs_.push_back(std::move(job)); }
    /// Adds a file that costs nothing to make.
    void add(const Where& where, File file);

    /// Claims the name of a picture or a sheet's frame.
    void definePicture(const std::string& name, const Where& where) { pictures_.define(name, where); }
    /// Makes the frames of a sheet ("50000/13901.plist") known to the picture catalogue.
    void listSheet(const std::string& plist) { sheets_.insert(plist); }
    /// Makes a whole picture file known to the catalogue under a name.
    void listFile(const std::string& name, const std::string& path) { listedFiles_[name] = path; }
    /// The text of "res.ini".
    std::string catalogue() const;

    /// Brings the files of the jobs added since the last call up to date, in parallel.
    void build();
    /// Removes what no job makes any more and writes the stamp. Gives the number of files that changed.
    std::size_t finish();

    /// Path -> the source that gave it, for the files built so far.
    const std::map<std::string, Where>& built() const { return built_; }

private:
    std::uint64_t codeHash(const std::string& folder);
    std::string nameOf(const Job& job);
    bool isInstalled(const std::string& name) const;
    std::vector<std::string> install(const Job& job, const std::string& name) const;

    /// Job name -> the paths it made.
    using Contents = std::map<std::string, std::vector<std::string>>;

    fs::path sources_;
    fs::path package_;
    fs::path cache_;
    std::vector<Job> jobs_;
    std::map<std::string, std::uint64_t> codeHashes_;
    Contents before_;
    Contents now_;
    std::map<std::string, Where> built_;
    std::size_t changed_ = 0;
    Names paths_;
    Names pictures_;
    std::set<std::string> sheets_;
    std::map<std::string, std::string> listedFiles_;
};

/// Calls `work` with every index below `count` on all cores; throws the failures together.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace sample
