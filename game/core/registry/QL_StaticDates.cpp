// Localised date texts of the registry: each is one term lookup through the localiser.
#include <cstdio>

#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"

namespace {
std::string Term(const std::string& key) {
    // Before start-up has created the localiser there is no text to show.
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : std::string();
}
}  // namespace

std::string QL_Static::GetLongDateFormatLocalization() { return Term("dateFormat/longDateFormat"); }
std::string QL_Static::GetShortDateFormatLocalization() { return Term("dateFormat/shortDateFormat"); }
std::string QL_Static::GetClockFormatLocaliztion() { return Term("dateFormat/clockFormat"); }
// The name is appended to the key as given, so "may" looks up "dateFormat/may"; months and days
// share one key prefix.
std::string QL_Static::GetMonthLocalization(const std::string& month) { return Term("dateFormat/" + month); }
std::string QL_Static::GetDayLocalization(const std::string& day) { return Term("dateFormat/" + day); }

std::string QL_Static::FormatClock12(DateTime value) {
    CivilTime c = ToCivil(value);
    // Hours 0 and 12 both leave remainder 0 and must show as 12: 00:05:00 becomes "12:05:00 AM"
    // and 13:05:00 becomes "01:05:00 PM".
    int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s", hour12, c.minute, c.second, c.hour < 12 ? "AM" : "PM");
    return buf;
}

std::string QL_Static::WeekdayTermName(DateTime value) {
    static constexpr const char* kNames[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    int w = ToCivil(value).weekday;
    // The table starts at sunday for index 0, and a weekday outside 0 to 6 gets an empty name
    // instead of a read outside the table.
    return w >= 0 && w < 7 ? kNames[w] : "";
}

std::string QL_Static::GetWeekdayLocalization(DateTime value) { return GetDayLocalization(WeekdayTermName(value)); }

std::string QL_Static::GetDayNumberFormatLocalization(int day) {
    std::string text = Term("dateFormat/dayNumber");
    const std::string placeholder = "[VALUE]";
    const std::string value = std::to_string(day);
    // The search resumes after the inserted number, so replaced text is not scanned again: for day
    // 12, "[VALUE]/[VALUE]" becomes "12/12". A text without the placeholder comes back unchanged.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
