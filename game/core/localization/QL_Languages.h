#pragma once
// The language keys; they are also the term tables' column names.
#include <string>
#include <vector>

class QL_Languages {
public:
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* JAPANESE = "Japanese";
    static constexpr const char* CHINESE = "Chinese";
    static constexpr const char* KOREAN = "Korean";
    static constexpr const char* RUSSIAN = "Russian";
    static constexpr const char* TRADITIONALCHINESE = "TraditionalChinese";
    static constexpr const char* GERMAN = "German";
    static constexpr const char* FRENCH = "French";
    static constexpr const char* SPANISH = "Spanish";
    static constexpr const char* TURKISH = "Turkish";
    static constexpr const char* BRAZIL = "Brazil";
    static constexpr const char* POLISH = "Polish";

    // Filled at program start, in the order above.
    static std::vector<std::string> availableLanguageList;
};
