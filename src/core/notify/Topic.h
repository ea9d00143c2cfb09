// A notification's id together with the type of its payload, and the two payloads that every feature uses.
#pragma once

#include <type_traits>
#include <typeinfo>

namespace oblin {

struct NoPayload {};

// Declared once, beside the feature's records: inline constexpr Topic<NetworkState> kLoginAnswered{129};
template <class Payload = NoPayload>
struct Topic {
    int id;
};

// A borrowed pointer that remembers what it points to.
class RecordView {
public:
    RecordView() = default;
    template <class Record>
    explicit RecordView(const Record* record) : record_(record), type_(&typeid(Record)) {}

    const void* address() const { return record_; }

    // Null when there is no record; null and a failed check when it is of another type.
    template <class Record>
    const Record* as() const {
        return static_cast<const Record*>(checked(typeid(Record)));
    }

private:
    const void* checked(const std::type_info& wanted) const;

    const void* record_ = nullptr;
    const std::type_info* type_ = nullptr;
};

// One result or network code; 0 is success.
struct NetworkState {
    int code = 0;

    static constexpr NetworkState stateWithParams(int code) { return {code}; }
    constexpr int getNetworkCode() const { return code; }
    constexpr void setNetworkCode(int value) { code = value; }
    constexpr bool ok() const { return code == 0; }
};

template <class T>
concept IntOrEnum = std::is_enum_v<T> || std::is_same_v<T, int>;

// A sub-type that tells the cases of one topic apart, and that case's record. The poster owns the record; observers
// read it during the call only.
class NotifyData {
public:
    explicit NotifyData(IntOrEnum auto type) : type_(static_cast<int>(type)) {}
    template <class Record>
        requires(!std::is_pointer_v<Record> && !std::is_null_pointer_v<Record>)
    NotifyData(IntOrEnum auto type, const Record& record) : type_(static_cast<int>(type)), record_(&record) {}

    // switch (data.type<MailEvent>()) ...
    template <IntOrEnum Type = int>
    Type type() const {
        return static_cast<Type>(type_);
    }
    bool is(IntOrEnum auto type) const { return type_ == static_cast<int>(type); }

    bool hasRecord() const { return record_.address() != nullptr; }
    template <class Record>
    const Record* as() const {
        return record_.as<Record>();
    }

private:
    int type_;
    RecordView record_;
};

}  // namespace oblin
