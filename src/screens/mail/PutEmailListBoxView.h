// A received mail's row: its envelope and whether it was read, the sender, title and time.
#pragma once

#include "screens/mail/MailRow.h"

namespace oblin {

class PutEmailListBoxView : public MailRow {
public:
    static engine::Ref<PutEmailListBoxView> createItem(const Put_Email_Info& mail) {
        return engine::create<PutEmailListBoxView>(mail);
    }
    bool init(const Put_Email_Info& mail) { return MailRow::init(mail, MailBox::Received, mail.isRead); }
};

}  // namespace oblin
