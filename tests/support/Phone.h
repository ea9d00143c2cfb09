// What the game is installed on in a test: the driver's hands and eyes, a host, and empty storage.
#pragma once

#include "support/TestHost.h"
#include "support/engine/Driver.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {

// The folder of the built sample pack, which holds "assets".
std::string packFolder();
// Makes the pack's texts, settings, database and catalogue readable, for a test that has no stage.
void usePack();

class Phone : public Driver {
public:
    static constexpr Size kScreen{800, 480};

    // The sample pack is its package. The game has not started.
    Phone();
    ~Phone() override;

    TempFolder storage;
    TestHost host;

    // Files of the resource folder, by names such as "oldlogin.ini".
    std::string storagePath(std::string_view name) const;
    bool storageHas(std::string_view name) const;
    // Empty for a missing file.
    std::string readStorage(std::string_view name) const;
    void writeStorage(std::string_view name, std::string_view bytes) const;

    // Gives the package one file of its own, leaving the built pack alone. Call these before the game starts.
    void writePackaged(std::string_view name, std::string_view bytes);
    void removePackaged(std::string_view name);
    // setAppValue("IS_SDK_VERSION", "1")
    void setAppValue(std::string_view key, std::string_view value);

    // The topmost sprite that shows the catalogue's picture of that name.
    engine::Node* findPicture(std::string_view name) const;

protected:
    // Ends the running scene and those that the scene manager keeps.
    static void leaveScenes();

private:
    std::filesystem::path unlinkPackaged(std::string_view name);

    TempFolder ownPackage_;
};

}  // namespace oblin::test
