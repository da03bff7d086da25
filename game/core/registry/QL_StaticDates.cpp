// Localised date texts of the registry: each is one term lookup through the localiser.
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
std::string QL_Static::GetMonthLocalization(const std::string& month) { return Term("dateFormat/" + month); }
std::string QL_Static::GetDayLocalization(const std::string& day) { return Term("dateFormat/" + day); }

std::string QL_Static::GetDayNumberFormatLocalization(int day) {
    std::string text = Term("dateFormat/dayNumber");
    const std::string placeholder = "[VALUE]";
    const std::string value = std::to_string(day);
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
