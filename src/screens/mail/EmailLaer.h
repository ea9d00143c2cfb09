// The mail box: the inbox, the sent box and a tab to write. Reading or writing slides it left and the mail's window
// in beside it; the window's going slides it back.
#pragma once

#include <deque>
#include <vector>

#include "model/mail/Mailbox.h"
#include "ui/BaseGameUILayer.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class MailRow;
class TabButton;
class Button;
class EmailLookLayer;

namespace com::tavelin {
class UiListBox;
}

class EmailLaer : public BaseGameUILayer, public TabDelegate {
public:
    static constexpr Size kSize{379, 409};
    static constexpr int kListTag = 99;
    static constexpr int kWindowTag = 30;
    enum Tab { kInbox = 0, kSentBox = 1, kWrite = 2 };
    enum ButtonTag { kDeleteAllTag = 0, kTakeAllTag = 1, kReadTag = 2 };

    static engine::Ref<EmailLaer> createLayer() { return engine::create<EmailLaer>(); }
    bool init();

    void onTabButtonDown(unsigned tab) override;
    void onButtondown(engine::Node* button) override;

    int currentTab() const { return tab_; }
    int selectedMail() const { return selected_; }
    com::tavelin::UiListBox* list() const;
    const std::vector<MailRow*>& rows() const { return rows_; }

    // The current list, with the rows of the inbox or of the sent box.
    void onPutEmailBox();
    void onSendEmailBox();
    void onLookEmail();
    void onWriteEmailBox();
    void onAllDelete();
    void onDeleteEmail(const MailRow& row);
    void onGetAllAward();

private:
    // A delete is applied to the box, mode and mail it was asked for, whatever shows when it is answered.
    struct Deletion {
        MailBox box;
        MailDeletion mode;
        int mailId;
    };

    void onOpened() override;
    void fillList(MailBox box);
    void select(MailRow& row);
    void openWindow(engine::Ref<EmailLookLayer> window, float windowX);
    void slide(bool aside);
    void actionEnd();
    void askDelete(const Deletion& deletion);

    // The mailbox came: the inbox is shown.
    void notifyEmailInfo_putAndsend();
    void notifyEmailDelete(const NetworkState* state);
    void notifyAttach(const NetworkState* state);
    void chickClose(const NotifyData* event);

    TabButton* tabs_ = nullptr;
    Button* deleteAll_ = nullptr;
    Button* takeAll_ = nullptr;
    Button* read_ = nullptr;
    std::vector<MailRow*> rows_;
    int tab_ = kInbox;
    int selected_ = -1;
    std::deque<Deletion> deletions_;
    int takesAsked_ = 0;
    std::vector<const void*> windows_;
    Vec2 centre_;
};

}  // namespace oblin
