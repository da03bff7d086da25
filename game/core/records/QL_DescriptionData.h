#pragma once
// One profile line of a character, authored inside the unlock-character command.
#include <string>

struct QL_DescriptionData {
    int key = 0;
    bool statusUnlock = false;
    std::string desctiption;
    QL_DescriptionData() = default;
    QL_DescriptionData(int key_, bool statusUnlock_, std::string desctiption_)
        : key(key_), statusUnlock(statusUnlock_), desctiption(std::move(desctiption_)) {}
};
