/*
 * Computes the text hash and chooses the array sizes for SerializableDictionary. TextHash decides
 * the bucket of a text key, and its results are stored with the table, so changing them would make
 * existing tables fail Validate. GetPrime and ExpandPrime only decide how large a new or growing
 * table becomes; a table that was read keeps its own size until it grows.
 */
#include "game/persistence/SerializableDictionary.h"

#include <cmath>

#include "engine/platform/Unicode.h"

namespace serializable_dictionary_detail {

// Must stay in ascending order: GetPrime takes the first entry that is large enough, so 18 gives
// 23.
const int32_t kPrimes[72] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

int32_t TextHash(std::string_view utf8) {
    uint32_t hash = 0;
    auto add = [&hash](uint32_t unit) { hash = hash * 31u + unit; };
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) >= 0x80 && engine::unicode::SequenceBytes(utf8, i) == 0) {
            add(0xFFFD);  // one per malformed byte
            ++i;
            continue;
        }
        uint32_t cp = engine::unicode::NextCodePoint(utf8, i);
        // Above the 16-bit range a code point counts as two units: U+1F600 leaves 0xF600 here,
        // which adds 0xD83D and then 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            add(0xD800 + (cp >> 10));
            add(0xDC00 + (cp & 0x3FF));
        } else {
            add(cp);
        }
    }
    return static_cast<int32_t>(hash);
}

bool IsPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    const auto limit = static_cast<int32_t>(std::sqrt(static_cast<double>(candidate)));
    for (int32_t divisor = 3; divisor <= limit; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int32_t GetPrime(int32_t min) {
    if (min < 0) {
        throw SerializableDictionaryError(SerializableDictionaryError::Kind::Argument, "min < 0");
    }
    for (int32_t prime : kPrimes) {
        if (prime >= min) return prime;
    }
    for (int32_t i = min | 1; i < 2147483647; i += 2) {
        if (IsPrime(i) && (i - 1) % 101 != 0) return i;
        if (i > 2147483647 - 2) break;
    }
    return min;
}

int32_t ExpandPrime(int32_t oldSize) {
    // Doubled in 64 bits so that the product cannot overflow: 3 asks for 6 and gets 7, 7 asks for
    // 14 and gets 17.
    const int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    if (static_cast<uint32_t>(newSize) > 2146435069u && 2146435069 > oldSize) return 2146435069;
    return GetPrime(static_cast<int32_t>(newSize));
}

}  // namespace serializable_dictionary_detail
