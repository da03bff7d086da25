/*
 * Checks a hash table that keeps its state in plain parallel arrays: bucket heads, hash codes,
 * next links, keys and values. A lookup hashes the key, picks a bucket by remainder and follows
 * the next links. Removed slots go onto a free list and are handed out again before new ones, and
 * a version counter lets an enumerator notice changes. The tests read the arrays directly, so slot
 * numbers, capacities and error texts are part of what they fix.
 */
#include <gtest/gtest.h>

#include "game/persistence/SerializableDictionary.h"

using IntTable = SerializableDictionary<int32_t, int32_t>;
using TextTable = SerializableDictionary<std::string, int32_t>;
using Kind = SerializableDictionaryError::Kind;

namespace {
// Demands both the kind and the exact text of the error. Returning without one is reported as a
// failure, and another exception type passes through and fails the calling test.
template <class F>
void ExpectError(F&& f, Kind kind, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const SerializableDictionaryError& e) {
        EXPECT_EQ(e.kind(), kind);
        EXPECT_EQ(std::string(e.what()), message);
    }
}
}  // namespace

TEST(SerializableDictionary, NewTableAndGrowth) {
    TextTable table;
    EXPECT_EQ(table.Capacity(), 3);
    EXPECT_EQ(table._Buckets, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(table._HashCodes.size(), 3u);
    EXPECT_EQ(table._Next.size(), 3u);
    EXPECT_EQ(table._Keys.size(), 3u);
    EXPECT_EQ(table._Values.size(), 3u);
    // -1 stands for "no slot" in bucket heads and free list alike, since 0 is a valid slot.
    EXPECT_EQ(table._FreeList, -1);
    EXPECT_EQ(table._Count, 0);
    EXPECT_EQ(table._FreeCount, 0);
    EXPECT_EQ(table._Version, 0);
    // expected[i] is the capacity after i + 1 entries. The table grows when an entry finds it
    // full: the 4th moves it from 3 to 7, the 8th from 7 to 17.
    const int expected[] = {3, 3, 3, 7, 7, 7, 7, 17};
    for (int i = 0; i < 8; ++i) {
        table.Add("k" + std::to_string(i), i);
        EXPECT_EQ(table.Capacity(), expected[i]) << "after " << i + 1;
    }
    for (int i = 8; i < 40; ++i) table.Add("k" + std::to_string(i), i);
    // The 18th entry brings 37 and the 38th brings 89.
    EXPECT_EQ(table.Capacity(), 89);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(table.Item("k" + std::to_string(i)), i);
}

TEST(SerializableDictionary, HashRule) {
    TextTable table;
    table.Add("abc", 1);
    // 'a' = 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
    EXPECT_EQ(table._HashCodes[0], 96354);
    EXPECT_EQ(table._Buckets[0], 0);  // 96354 % 3 == 0
    TextTable seven(7);
    seven.Add("abc", 1);
    EXPECT_EQ(seven._Buckets[6], 0);  // 96354 % 7 == 6

    IntTable ints;
    ints.Add(-5, 0);
    // The sign bit is cleared, 2147483648 - 5, which keeps remainders non-negative and leaves -1
    // free to mark an emptied slot.
    EXPECT_EQ(ints._HashCodes[0], 2147483643);

    // UTF-16 code units: U+00E9 is one unit, U+1F600 a surrogate pair; overflow wraps.
    EXPECT_EQ(serializable_dictionary_detail::TextHash("\xC3\xA9"), 0xE9);
    EXPECT_EQ(serializable_dictionary_detail::TextHash("\xF0\x9F\x98\x80"), 0xD83D * 31 + 0xDE00);
    // The expected value is worked out on its own, in unsigned arithmetic, because signed overflow
    // would be undefined. The key is plain ASCII, so one char is one code unit.
    EXPECT_EQ(serializable_dictionary_detail::TextHash("ACH_UNLOCK_ALL_CHARCTER_MAX"),
              [] {
                  int32_t h = 0;
                  for (char c : std::string("ACH_UNLOCK_ALL_CHARCTER_MAX"))
                      h = static_cast<int32_t>(static_cast<uint32_t>(h) * 31u + static_cast<uint32_t>(c));
                  return h;
              }());
}

TEST(SerializableDictionary, AddReplaceAndErrors) {
    TextTable table;
    table.Add("a", 1);
    const auto before = table._Version;
    ExpectError([&] { table.Add("a", 2); }, Kind::Argument, "Key already exists: a");
    // The refused Add must leave version and value untouched, or running enumerators would fail
    // for nothing.
    EXPECT_EQ(table._Version, before);
    EXPECT_EQ(table.Item("a"), 1);
    table.SetItem("a", 5);
    EXPECT_EQ(table._Version, before + 1);
    EXPECT_EQ(table.Item("a"), 5);
    EXPECT_EQ(table.Count(), 1);
    ExpectError([&] { (void)table.Item("zz"); }, Kind::KeyNotFound, "zz");
    EXPECT_EQ(table.Item("zz", 42), 42);
    // Starts at 9 so that the reset to 0 on a miss can be seen.
    int32_t value = 9;
    EXPECT_FALSE(table.TryGetValue("zz", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(table.TryGetValue("a", value));
    EXPECT_EQ(value, 5);

    IntTable ints;
    ExpectError([&] { (void)ints.Item(-12); }, Kind::KeyNotFound, "-12");
    ExpectError([] { IntTable bad(-1); }, Kind::ArgumentOutOfRange, "capacity");
    ExpectError([] { TextTable copy(static_cast<const TextTable*>(nullptr)); }, Kind::ArgumentNull, "dictionary");
    ExpectError([] { (void)serializable_dictionary_detail::GetPrime(-1); }, Kind::Argument, "min < 0");
}

TEST(SerializableDictionary, RemoveFreeListAndReuse) {
    TextTable table;
    table.Add("a", 1);
    table.Add("b", 2);
    table.Add("c", 3);
    EXPECT_TRUE(table.Remove("a"));
    EXPECT_FALSE(table.Remove("a"));
    EXPECT_EQ(table.Count(), 2);
    // _Count is the number of slots handed out so far, freed ones included. The live number is
    // _Count - _FreeCount, here 3 - 1 = 2.
    EXPECT_EQ(table._Count, 3);
    EXPECT_EQ(table._FreeList, 0);
    EXPECT_EQ(table._FreeCount, 1);
    EXPECT_EQ(table._HashCodes[0], -1);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "c"}));
    table.Add("d", 4);
    EXPECT_EQ(table._FreeCount, 0);
    // Enumeration follows slots, not insertion: "d" took the freed slot 0 and so comes first.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"d", "b", "c"}));
    EXPECT_EQ(table.Values(), (std::vector<int32_t>{4, 2, 3}));
    auto e = table.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "d");

    // Freed slots are reused last-freed first.
    EXPECT_TRUE(table.Remove("b"));
    EXPECT_TRUE(table.Remove("c"));
    table.Add("x", 0);
    // "b" freed slot 1 and then "c" slot 2, so slot 2 heads the free list and goes to "x".
    EXPECT_EQ(table.FindIndex("x"), 2);
    EXPECT_TRUE(table.Contains({"x", 0}));
    EXPECT_FALSE(table.Contains({"x", 1}));
    EXPECT_TRUE(table.Remove(TextTable::KeyValuePair{"x", 99}));  // value not compared
    EXPECT_TRUE(table.ContainsValue(4));
    // The 2 belonged to the removed "b"; freed slots are not searched.
    EXPECT_FALSE(table.ContainsValue(2));
}

TEST(SerializableDictionary, EnumerationVersionAndClear) {
    TextTable table;
    table.Add("a", 1);
    table.Add("b", 2);
    auto e = table.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    (void)table.Count();
    (void)table.ContainsKey("a");
    // The reads in between leave the version alone, so the enumerator goes on.
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // The end position is one past _Count, here 3.
    EXPECT_EQ(e._Index, table._Count + 1);
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    // SetItem on a missing key adds it and raises the version from 2 to 3. The enumerator still
    // holds 2, so both MoveNext and Reset refuse.
    table.SetItem("c", 3);
    ExpectError([&] { e.MoveNext(); }, Kind::InvalidOperation, "Enumerator version 2 != Dictionary version 3");
    ExpectError([&] { e.Reset(); }, Kind::InvalidOperation, "Enumerator version 2 != Dictionary version 3");

    std::vector<std::string> seen;
    for (const auto& [k, v] : table) seen.push_back(k);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));

    TextTable empty;
    // With nothing to clear the version stays at 0; the filled table below goes from 3 to 4 and
    // keeps its capacity.
    empty.Clear();
    EXPECT_EQ(empty._Version, 0);
    const int capacity = table.Capacity();
    table.Clear();
    EXPECT_EQ(table._Version, 4);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table._Count, 0);
    EXPECT_EQ(table.Capacity(), capacity);
    EXPECT_FALSE(table.ContainsKey("a"));
}

TEST(SerializableDictionary, VersionWrapsPastTheLargestValue) {
    const std::pair<const char*, void (*)(TextTable&)> changes[] = {
        {"add", [](TextTable& t) { t.Add("new", 1); }},
        {"replace", [](TextTable& t) { t.SetItem("a", 5); }},
        {"remove", [](TextTable& t) { t.Remove("a"); }},
        {"clear", [](TextTable& t) { t.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        TextTable table;
        table.Add("a", 1);
        table._Version = 2147483647;  // as read from a file
        // Taken after the version is set, so the enumerator remembers the largest value.
        auto e = table.GetEnumerator();
        change(table);
        // One step past 2147483647 wraps to -2147483648. The enumerator must therefore test for
        // inequality: a "newer than" test would miss the change.
        EXPECT_EQ(table._Version, -2147483647 - 1) << name;
        ExpectError([&] { e.MoveNext(); }, Kind::InvalidOperation,
                    "Enumerator version 2147483647 != Dictionary version -2147483648");
    }
}

TEST(SerializableDictionary, CopyToAndCopyConstruct) {
    TextTable table;
    table.Add("a", 1);
    table.Add("b", 2);
    std::vector<TextTable::KeyValuePair> out(3);
    // Two entries fit exactly from index 1 of 3; from index 2, tried below, one place is left for
    // two.
    table.CopyTo(&out, 1);
    EXPECT_EQ(out[1].first, "a");
    EXPECT_EQ(out[2].first, "b");
    ExpectError([&] { table.CopyTo(nullptr, 0); }, Kind::ArgumentNull, "array");
    ExpectError([&] { table.CopyTo(&out, 4); }, Kind::ArgumentOutOfRange, "index = 4 array.Length = 3");
    ExpectError([&] { table.CopyTo(&out, -1); }, Kind::ArgumentOutOfRange, "index = -1 array.Length = 3");
    ExpectError([&] { table.CopyTo(&out, 2); }, Kind::Argument,
                "The number of elements in the dictionary (2) is greater than the available space from index to the "
                "end of the destination array 3.");

    TextTable copy(&table);
    EXPECT_EQ(copy.Keys(), table.Keys());
    EXPECT_EQ(copy.Capacity(), 3);
    EXPECT_EQ(copy.AsDictionary().at("b"), 2);
}

TEST(SerializableDictionary, ValidateRejectsBrokenArrays) {
    TextTable good;
    good.Add("a", 1);
    good.Add("b", 2);
    good.Add("c", 3);
    // Leaves a hole in slot 1, so the good table has a free list that the cases can break.
    good.Remove("b");
    std::string reason;
    ASSERT_TRUE(good.Validate(reason)) << reason;

    struct Case {
        const char* name;
        void (*breakIt)(TextTable&);
    };
    // Each case damages one aspect of a valid table. Adding 3 to a hash is the subtle one: at
    // capacity 3 the bucket stays the same (97 and 100 both leave 1), so the damage shows up just
    // by hashing the key again.
    const Case cases[] = {
        {"unequal lengths", [](TextTable& t) { t._Next.push_back(0); }},
        {"count past capacity", [](TextTable& t) { t._Count = 4; }},
        {"negative count", [](TextTable& t) { t._Count = -1; }},
        {"free count past count", [](TextTable& t) { t._FreeCount = 4; }},
        {"bucket out of range", [](TextTable& t) { t._Buckets[0] = 7; }},
        {"next out of range", [](TextTable& t) { t._Next[static_cast<size_t>(t.FindIndex("a"))] = 9; }},
        {"chain loops", [](TextTable& t) {
             const auto a = t.FindIndex("a");
             // A slot that links to itself: the check has to end instead of following the chain
             // forever.
             t._Next[static_cast<size_t>(a)] = a;
         }},
        {"free list loops", [](TextTable& t) { t._Next[static_cast<size_t>(t._FreeList)] = t._FreeList; }},
        {"hash does not follow the rule", [](TextTable& t) { t._HashCodes[static_cast<size_t>(t.FindIndex("a"))] += 3; }},
        {"free list index past count", [](TextTable& t) { t._FreeList = 2; }},
        {"unreachable live slot", [](TextTable& t) {
             for (auto& b : t._Buckets) b = -1;
         }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that damage does not add up.
        TextTable broken = good;
        c.breakIt(broken);
        EXPECT_FALSE(broken.Validate(reason)) << c.name;
    }
    TextTable zero;
    zero._Buckets.clear();
    zero._HashCodes.clear();
    zero._Next.clear();
    zero._Keys.clear();
    zero._Values.clear();
    EXPECT_TRUE(zero.Validate(reason));
    // With no buckets there is no remainder to take, so lookup and removal must stop before
    // dividing by a capacity of 0.
    EXPECT_FALSE(zero.ContainsKey("a"));
    EXPECT_FALSE(zero.Remove("a"));
    zero.Add("a", 1);  // an empty saved table starts again at capacity 3
    EXPECT_EQ(zero.Capacity(), 3);
}

TEST(SerializableDictionary, PrimeHelper) {
    using P = TextTable::PrimeHelper;
    EXPECT_EQ(P::Primes[0], 3);
    EXPECT_EQ(P::Primes[71], 7199369);
    EXPECT_EQ(P::GetPrime(0), 3);
    EXPECT_EQ(P::GetPrime(8), 11);
    // Rounds up to the next fitting prime, as 8 became 11 above.
    EXPECT_EQ(P::GetPrime(7199370), 7199371);  // past the table: the next odd prime with (p - 1) % 101 != 0
    EXPECT_TRUE(P::IsPrime(2));
    // 9 = 3 * 3, so the divisor search must include the square root itself.
    EXPECT_FALSE(P::IsPrime(9));
    int32_t size = 3;
    std::vector<int32_t> growth;
    for (int i = 0; i < 8; ++i) growth.push_back(size = P::ExpandPrime(size));
    // Each size is doubled and rounded up to a prime of the table: 3 gives 6 and then 7, 37 gives
    // 74 and then 89.
    EXPECT_EQ(growth, (std::vector<int32_t>{7, 17, 37, 89, 197, 431, 919, 1931}));
    // Doubling would give 2400000000, beyond the 32-bit range, so the size is capped at this
    // prime.
    EXPECT_EQ(P::ExpandPrime(1200000000), 2146435069);
}
