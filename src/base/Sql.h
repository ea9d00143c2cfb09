// SQLite behind scoped queries that free themselves, may nest, and reuse their compiled statements:
//
//     for (const sql::Row& row : db.query("SELECT * FROM tbl_level WHERE CITY=@city", city)) use(row.getInt("ID"));
//     if (const auto row = db.first("SELECT NAME FROM tbl_city WHERE ID=@id", id)) name = row.getText(0);
//
// Values are bound by position, whatever the parameters are called. A database belongs to one thread at a time.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;

namespace oblin::sql {

struct Statement;

// A column's index from 0, or its name in any case.
struct Column {
    Column(int position) : index{position} {}
    Column(const char* title) : name{title} {}
    Column(std::string_view title) : name{title} {}
    Column(const std::string& title) : name{title} {}

    int index = -1;
    std::string_view name;
};

// The current row of a query. NULL reads as 0 or empty; so does an unknown column, which is reported as missing.
class Row {
public:
    // False before the first row and behind the last; every column then reads as 0 or empty.
    explicit operator bool() const { return onRow_; }

    int getInt(Column column) const { return static_cast<int>(getInt64(column)); }
    std::int64_t getInt64(Column column) const;
    float getFloat(Column column) const { return static_cast<float>(getDouble(column)); }
    double getDouble(Column column) const;
    std::string getText(Column column) const;
    bool isNull(Column column) const;

    bool hasColumn(std::string_view name) const;
    int columnCount() const;
    std::string_view columnName(int index) const;

protected:
    Row() = default;

    std::shared_ptr<Statement> statement_;  // null when the text did not compile
    bool onRow_ = false;

private:
    int locate(Column column) const;
};

// One run of a statement. A text that does not compile is reported and gives no rows.
class Query : public Row {
public:
    Query() = default;
    Query(Query&& other) noexcept { swap(other); }
    Query& operator=(Query other) noexcept { return swap(other); }
    ~Query();

    // Positions count from 1.
    template <class T>
    void bind(int position, const T& value) {
        if constexpr (std::integral<T> || std::is_enum_v<T>)
            bindInteger(position, static_cast<std::int64_t>(value));
        else if constexpr (std::floating_point<T>)
            bindReal(position, static_cast<double>(value));
        else if constexpr (std::is_null_pointer_v<T>)
            bindNull(position);
        else
            bindText(position, value);
    }

    // Moves to the next row; false when there is none.
    bool next();
    bool failed() const { return failed_; }

    struct Iterator {
        const Row& operator*() const { return *query; }
        void operator++() { query->next(); }
        bool operator==(std::default_sentinel_t) const { return !*query; }
        Query* query;
    };
    Iterator begin() {
        next();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Database;
    explicit Query(std::shared_ptr<Statement> statement);

    Query& swap(Query& other) noexcept;
    void bindInteger(int position, std::int64_t value);
    void bindReal(int position, double value);
    void bindText(int position, std::string_view value);
    void bindNull(int position);
    void expect(bool succeeded);

    bool finished_ = false;
    bool failed_ = false;
};

enum class Access {
    ReadOnly,
    ReadWrite,  // creates a missing file
    MemoryCopy  // reads the whole file once; nothing is written back
};

class Database {
public:
    // Null, with a log line, when the file is missing or no database. ":memory:" with ReadWrite gives an empty one.
    static std::unique_ptr<Database> open(const std::string& path, Access access);
    explicit Database(sqlite3* connection);
    ~Database();

    template <class... Values>
    Query query(std::string_view text, const Values&... values) {
        Query result = prepare(text);
        [[maybe_unused]] int position = 0;
        (result.bind(++position, values), ...);
        return result;
    }

    // A query already standing on its first row; false when there is none.
    template <class... Values>
    Query first(std::string_view text, const Values&... values) {
        Query result = query(text, values...);
        result.next();
        return result;
    }

    // Runs one statement that returns no rows.
    template <class... Values>
    bool execute(std::string_view text, const Values&... values) {
        return !first(text, values...).failed();
    }

    // Runs any number of statements without parameters.
    bool executeScript(const std::string& script);

    bool hasTable(std::string_view name);
    std::int64_t lastInsertId() const;
    int changedRows() const;

    // How many statements this database has had to compile.
    std::size_t compiledCount() const;

private:
    Query prepare(std::string_view text);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace oblin::sql
