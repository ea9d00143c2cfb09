// What the city asks of its HUD when a waiting window's turn has come.
#pragma once

namespace oblin {

struct COpenFuncStruct;

class PopUpHost {
public:
    // The main city's HUD; null outside the city.
    static PopUpHost* current();

    virtual void openFuncOpenUILayer(const COpenFuncStruct& entry) = 0;
    virtual void openShowEquipmentUILayer(int goodsId, int bagGrid) = 0;
    virtual void openShowGiftBagUILayer(int goodsId, int bagGrid) = 0;
    virtual void openShowPetCardUILayer(int goodsId, int bagGrid) = 0;
    virtual void openMoreStrongUILayer() = 0;
    virtual void openSystemNoticeUILayer() = 0;
    virtual void openCampChoice() = 0;
    // The online award waits behind a blinking button instead.
    virtual void createOnlineAwardBtn() = 0;
    // A banner of a new level or of a stronger hero is crossing the screen.
    virtual bool showsBanner() const = 0;

protected:
    ~PopUpHost() = default;
};

}  // namespace oblin
