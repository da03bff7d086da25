#pragma once
// The shape shared by the generated content tables: a row class with one field per column
// (named by the column with a leading underscore) filled from text cells, and a table class with
// its row ids, row names and rows, built once on first use.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace nc::content {

std::string TrimCell(std::string_view text);
// Cell conversions; a cell that does not convert logs
// "Failed To Convert _<column> string: <cell> to int" (or " to bool") and leaves 0 (false).
int ConvertIntCell(std::string_view column, std::string_view cell);
bool ConvertBoolCell(std::string_view column, std::string_view cell);
// Split at every "|", pieces trimmed, empty pieces dropped, in order.
std::vector<std::string> ConvertListCell(std::string_view cell);
// The inverse: the items joined by "|", so the text reads back to the same items.
template <class Items>
std::string JoinListCell(const Items& items) {
    std::string joined;
    for (const auto& item : items) {
        if (!joined.empty()) joined += "|";
        joined += item;
    }
    return joined;
}
// Integer parse that accepts signs, blanks, parentheses, thousands separators, a zero fraction
// and an exponent, as the sheets' number cells may hold; false when it does not parse.
bool ParseIntegerCell(std::string_view text, int& out);
void LogRowNotMember(std::string_view name);
void LogRowNotFound(long long value, std::string_view reason);

}  // namespace nc::content

// The spreadsheet package's row interface: column text by column name.
class QL_GenRow {
public:
    virtual ~QL_GenRow() = default;
    virtual std::string GetStringData(std::string_view column) const = 0;
};

template <class Row>
struct QL_TableColumn {
    using Field = std::variant<std::string Row::*, int Row::*, bool Row::*, std::vector<std::string> Row::*>;
    const char* name;
    Field field;
};

template <class Row>
class QL_GeneratedRow : public QL_GenRow {
public:
    int Length() const { return static_cast<int>(Row::Columns().size()); }
    std::string Item(int i) const { return GetStringDataByIndex(i); }

    std::string GetStringDataByIndex(int i) const {
        const auto cols = Row::Columns();
        if (i < 0 || static_cast<size_t>(i) >= cols.size()) return {};
        return Text(cols[static_cast<size_t>(i)]);
    }

    std::string GetStringData(std::string_view column) const override {
        for (const auto& c : Row::Columns())
            if (column == c.name) return Text(c);
        return {};
    }

    std::string ToString() const {
        std::string s;
        for (const auto& c : Row::Columns()) {
            s += "{";
            s += c.name;
            s += " : ";
            s += Text(c);
            s += "} ";
        }
        return s;
    }

protected:
    // Converts each cell in column order; missing trailing cells keep the field's default.
    void Fill(const std::vector<std::string>& cells) {
        const auto cols = Row::Columns();
        const size_t count = cells.size() < cols.size() ? cells.size() : cols.size();
        for (size_t i = 0; i < count; ++i) {
            const std::string_view cell = cells[i];
            const auto& col = cols[i];
            Row& self = static_cast<Row&>(*this);
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(self.*member)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        self.*member = nc::content::TrimCell(cell);
                    else if constexpr (std::is_same_v<T, int>)
                        self.*member = nc::content::ConvertIntCell(col.name, cell);
                    else if constexpr (std::is_same_v<T, bool>)
                        self.*member = nc::content::ConvertBoolCell(col.name, cell);
                    else
                        self.*member = nc::content::ConvertListCell(cell);
                },
                col.field);
        }
    }

private:
    std::string Text(const QL_TableColumn<Row>& col) const {
        const Row& self = static_cast<const Row&>(*this);
        return std::visit(
            [&](auto member) -> std::string {
                using T = std::remove_cvref_t<decltype(self.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return self.*member;
                else if constexpr (std::is_same_v<T, int>)
                    return std::to_string(self.*member);
                else if constexpr (std::is_same_v<T, bool>)
                    return (self.*member) ? "True" : "False";
                else
                    return nc::content::JoinListCell(self.*member);
            },
            col.field);
    }
};

template <class Table, class Row>
class QL_GeneratedTable {
public:
    // Built with all its rows the first time it is asked for.
    static const Table& Instance() {
        static const Table table;
        return table;
    }

    std::vector<Row> Rows;

    template <class Id>
        requires std::is_enum_v<Id>
    const Row* GetRow(Id id) const {
        return RowAt(static_cast<long long>(id));
    }

    const Row* GetRow(std::string_view name) const;

    template <class Id>
        requires std::is_enum_v<Id>
    const QL_GenRow* GetGenRow(Id id) const {
        return GetRow(id);
    }
    const QL_GenRow* GetGenRow(std::string_view name) const { return GetRow(name); }

private:
    const Row* RowAt(long long value) const {
        if (value < 0 || static_cast<size_t>(value) >= Rows.size()) {
            nc::content::LogRowNotFound(value, "no row at that position");
            return nullptr;
        }
        return &Rows[static_cast<size_t>(value)];
    }
};

template <class Table, class Row>
const Row* QL_GeneratedTable<Table, Row>::GetRow(std::string_view name) const {
    // Letter case counts, as for any member name.
    if constexpr (requires(const Row& r) { Table::RowKey(r); }) {
        // A table whose rows come from the data files finds a row by its own key, so a row a
        // writer added, or rows in another order, are found too.
        for (const auto& row : Rows)
            if (Table::RowKey(row) == name) return &row;
    } else {
        const auto& names = Table::rowNames;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return RowAt(static_cast<long long>(i));
    }
    nc::content::LogRowNotMember(name);
    return nullptr;
}
