// The asset catalogue: every interface picture by name, as "res.ini" and the files that it lists define them.
#pragma once

#include <set>

#include "base/Singleton.h"
#include "core/catalogue/AnimationCatalogue.h"
#include "core/catalogue/ButtonCatalogue.h"

namespace oblin::com::tavelin {

class UIManager : public ButtonCatalogue, public AnimationCatalogue {
public:
    static UIManager* sharedManager() { return Singleton<UIManager>::getInstance(); }
    // Forgets every definition, but not which files have been loaded.
    static void purgeSharedManager() { Singleton<UIManager>::releaseInstance(); }
    static void fini() { purgeSharedManager(); }

    // A sprite sheet's property list or an INI file. Each name is loaded once; a file that does not read adds nothing.
    void loadFile(const std::string& name);
    // The files that the sections "MAIN_UI_RES" have named.
    const std::vector<std::string>& extensionFiles() const { return extensionFiles_; }

private:
    void readExtendFile(const IniFile& file);

    static inline std::set<std::string> loadedFiles_;
    std::vector<std::string> extensionFiles_;
};

}  // namespace oblin::com::tavelin
