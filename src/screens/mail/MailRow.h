// What the mail box's rows share: the envelope and read state of a received mail, or the recipient of a sent one,
// then title and time, and a button that deletes this very mail.
#pragma once

#include <functional>

#include "model/mail/Mailbox.h"
#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class Button;

class MailRow : public Screen<kit::UiObject> {
public:
    static constexpr Size kReceivedSize{339, 70};
    static constexpr Size kSentSize{339, 66};
    static constexpr int kDeleteTag = 7;

    bool init(const Email& mail, MailBox box, int readState);

    int mailId() const { return mailId_; }
    void setHighlighted(bool shown);
    void hideSeparator();
    // A tap on the row, and one on its own delete button.
    void setOnTap(std::function<void(MailRow&)> onTap) { onTap_ = std::move(onTap); }
    void setOnDelete(std::function<void(MailRow&)> onDelete) { onDelete_ = std::move(onDelete); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    int mailId_ = 0;
    engine::Node* highlight_ = nullptr;
    engine::Node* separator_ = nullptr;
    Button* delete_ = nullptr;
    std::function<void(MailRow&)> onTap_;
    std::function<void(MailRow&)> onDelete_;
};

// The received mail's row, or the sent one's.
engine::Ref<MailRow> mailRow(const putAndSendEmailInfo& store, MailBox box, std::size_t index);

}  // namespace oblin
