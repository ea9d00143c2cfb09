// One window for a mail: reading a received one (its attachments taken into the bag, or a reply), reading a sent
// one to send it again, writing a new one, or a reply. The mail box opens it beside itself; the contact menu opens
// it alone, to a player of its choice.
#pragma once

#include <string>

#include "model/mail/Mailbox.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}

// Lets the attachments that the server has handed out fly up from that point, and takes them off their mails.
void flyTakenAttachments(Vec2 start);

class EmailLookLayer : public BaseGameUILayer {
public:
    static constexpr Size kSize{379, 409};
    static constexpr int kWriteBox = 2;
    static constexpr int kSlots = 5;
    enum ButtonTag { kDeleteTag = 200, kClearTag = 300, kTakeTag = 400, kSendTag = 500 };
    enum class Mode { ReadReceived, ReadSent, Reply, New };

    // Box 0 and 1 read, box 2 writes: a reply to the received mail `id`, or a new mail for `recipient`.
    static engine::Ref<EmailLookLayer> createLayer(int box, int id);
    static engine::Ref<EmailLookLayer> createLayerByUserName(int box, const std::string& recipient);
    bool init(int box, int id, const std::string& recipient);

    Mode mode() const { return mode_; }
    int mailId() const { return id_; }

    void onButtondown(engine::Node* button) override;
    void menuCloseCallback(engine::Node* sender = nullptr) override;

private:
    void buildName();
    void buildTitle();
    void buildBody();
    void buildAttachments();
    void buildButtons();
    std::string recipient() const;

    void onDeleteEmailBySID(int id);
    void onClearEmail();
    void onSendEmail();
    void onGetATTACH();
    void notifySendEmail(const NetworkState* state);
    void notifyAttach(const NetworkState* state);
    void onDispose() override;

    Mode mode_ = Mode::New;
    int box_ = kWriteBox;
    int id_ = -1;
    std::string preset_;
    engine::Label* nameLabel_ = nullptr;
    com::tavelin::UiEditBox* nameBox_ = nullptr;
    com::tavelin::UiEditBox* titleBox_ = nullptr;
    com::tavelin::UiEditBox* bodyBox_ = nullptr;
    // The read window that opened this reply closes with it; the reply that a read window opened.
    engine::Weak<EmailLookLayer> readWindow_;
    engine::Weak<EmailLookLayer> reply_;
    bool sending_ = false;
    // This window asked for its mail's attachments, and the mail still had some when it opened.
    bool taking_ = false;
    bool holdsAttachments_ = false;
};

}  // namespace oblin
