/*
 * Hands a catalogue file to the base classes' readers and follows the further files that it names.
 */
#include "core/catalogue/UIManager.h"

#include "core/ini/IniFile.h"

namespace oblin::com::tavelin {

void UIManager::loadFile(const std::string& name) {
    // The name is noted before reading, so files that list each other do not recurse for ever.
    if (!loadedFiles_.insert(name).second) return;
    if (StringUtil::find(".plist", name, true)) return readPlistFile(name);

    IniFile file;
    if (!file.read(name, false)) return;
    readTextButton(file);
    readImageButton(file);
    readRectButton(file);
    readRectImage(file);
    readFileImg(file);
    // The files named here add their aliases before this file does, and the first definition of an
    // alias counts.
    readExtendFile(file);
    readAlias(file);
}

void UIManager::readExtendFile(const IniFile& file) {
    for (const Section& entry : file.entries("MAIN_UI_RES")) {
        loadFile(entry.key);
        extensionFiles_.push_back(entry.key);
    }
}

}  // namespace oblin::com::tavelin
