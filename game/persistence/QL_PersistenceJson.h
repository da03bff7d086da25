#pragma once
// JSON forms of every saved record: members in declaration order, floats as the shortest text
// that reads back to the same 32-bit value, absent records and texts as null. Readers check
// types and, for the hash tables, every invariant before the game may use what they read.
#include <memory>
#include <string>
#include <string_view>

class QL_ProfileData;
class QL_SettingData;
class QL_SaveStateData;

namespace ql_json {

// Pretty text of a record, four spaces per level, members in declaration order.
std::string Text(const QL_ProfileData& profile);
std::string Text(const QL_SettingData& settings);
std::string Text(const QL_SaveStateData& state);
// Into a buffer the caller keeps, so repeated saves reuse its memory.
void WriteText(const QL_ProfileData& profile, std::string& out);

// Parse a whole text; none (with the reason in error) for bad JSON, wrong member types or a
// broken table. A leading UTF-8 byte-order mark is accepted.
std::shared_ptr<QL_ProfileData> ParseProfile(std::string_view text, std::string& error);
std::shared_ptr<QL_SettingData> ParseSettings(std::string_view text, std::string& error);
std::shared_ptr<QL_SaveStateData> ParseSaveState(std::string_view text, std::string& error);

}  // namespace ql_json
