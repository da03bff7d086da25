/*
 * Builds the shared, modifiable list of language keys during static initialization; another file's
 * static initializer may run first and find it empty.
 */
#include "game/core/localization/QL_Languages.h"

std::vector<std::string> QL_Languages::availableLanguageList = {
    QL_Languages::ENGLISH, QL_Languages::JAPANESE, QL_Languages::CHINESE, QL_Languages::KOREAN,
    QL_Languages::RUSSIAN, QL_Languages::TRADITIONALCHINESE, QL_Languages::GERMAN, QL_Languages::FRENCH,
    QL_Languages::SPANISH, QL_Languages::TURKISH, QL_Languages::BRAZIL, QL_Languages::POLISH,
};
