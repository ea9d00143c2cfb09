// What every fuzz target shares. A target defines `setUp` and `run`; the harness silences the log, whose lines about
// a bad input are expected, and leaves the finding of faults to the sanitizers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oblin::fuzz {

// Once, before the first input.
void setUp();
// One input, which may be anything.
void run(std::string_view input);

// An input cut at its NUL bytes into at most `most` parts; the last part keeps any further NULs. Missing parts are
// empty, so that every input gives `most` parts.
std::vector<std::string_view> parts(std::string_view input, std::size_t most);

// Stops the run with the reason when a property of the reader does not hold.
void expect(bool holds, std::string_view what);

// A folder of this process's own, with a closing "/". It is the game's storage and writable folder too.
const std::string& scratchFolder();
// Writes the bytes to a file of that folder and gives its path.
std::string scratchFile(std::string_view name, std::string_view bytes);

// The sample pack's database, texts and settings.
void usePack();
// Fonts, textures and a running scene, for targets that make nodes.
void useWindow();
// Steps the stage without time passing, which frees the nodes disposed of during the input.
void endFrame();

}  // namespace oblin::fuzz
