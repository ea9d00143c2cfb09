// A sent mail's row: the recipient in yellow, title and time, with no envelope.
#pragma once

#include "screens/mail/MailRow.h"

namespace oblin {

class OutEmailListBoxView : public MailRow {
public:
    static engine::Ref<OutEmailListBoxView> createItem(const send_email_info& mail) {
        return engine::create<OutEmailListBoxView>(mail);
    }
    bool init(const send_email_info& mail) { return MailRow::init(mail, MailBox::Sent, -1); }
};

}  // namespace oblin
