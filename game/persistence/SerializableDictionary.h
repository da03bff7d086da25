/*
 * Stores pairs in slots spread over parallel arrays: _Buckets names the first slot of each chain
 * and _Next leads on to the following one. FindIndex, Insert and Remove reduce a key's hash to a
 * bucket and walk that chain. A removed slot gets hash code -1 and joins a free list that also
 * runs through _Next; Insert takes slots from there before it uses a fresh one or grows the
 * arrays. Changes step _Version, which is how open enumerators notice them. Validate has to accept
 * a table read from a file before the other methods follow its indices.
 */
#pragma once
// A chained hash table held entirely in nine plain fields, so a profile stores and restores the
// table's buckets, hash codes and chain links exactly as they were in memory. A loaded table is
// used as read, without rehashing: the hash rule below therefore binds every reader and writer
// of profile files. Text keys hash over their UTF-16 code units (h = h * 31 + c, wrapping).
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Misuse of a table (the table changes nothing on the failing path).
class SerializableDictionaryError : public std::runtime_error {
public:
    enum class Kind { ArgumentNull, ArgumentOutOfRange, Argument, KeyNotFound, InvalidOperation };
    // paramName stays empty where the failure is not tied to one argument, such as a missing key
    // or an outdated enumerator.
    SerializableDictionaryError(Kind kind, std::string message, std::string paramName = {})
        : std::runtime_error(std::move(message)), kind_(kind), paramName_(std::move(paramName)) {}
    Kind kind() const { return kind_; }
    const std::string& paramName() const { return paramName_; }

private:
    Kind kind_;
    std::string paramName_;
};

namespace serializable_dictionary_detail {
// Hash of a UTF-8 text over its UTF-16 code units; malformed UTF-8 counts as U+FFFD per bad byte.
int32_t TextHash(std::string_view utf8);
int32_t GetPrime(int32_t min);
bool IsPrime(int32_t candidate);
int32_t ExpandPrime(int32_t oldSize);
extern const int32_t kPrimes[72];
// Makes a key printable for error texts. Item and Insert call it, so a table with another key type
// needs an overload here.
inline std::string KeyText(int32_t key) { return std::to_string(key); }
inline std::string KeyText(const std::string& key) { return key; }
}  // namespace serializable_dictionary_detail

// Values that are Equals must also give the same hash code, otherwise a lookup walks the wrong
// chain or fails the hash test. The code may be negative, since the table drops the sign bit.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T& a, const T& b) const = 0;
    virtual int32_t GetHashCode(const T& value) const = 0;
};

// Declared without a body, so a table whose key type has no specialization below does not compile.
template <class T>
class DefaultEqualityComparer;

template <>
class DefaultEqualityComparer<int32_t> final : public IEqualityComparer<int32_t> {
public:
    bool Equals(const int32_t& a, const int32_t& b) const override { return a == b; }
    // The key is its own hash. Without the sign bit, -1 and 2147483647 both end up as 2147483647,
    // and Equals then tells them apart.
    int32_t GetHashCode(const int32_t& value) const override { return value; }
};

template <>
class DefaultEqualityComparer<std::string> final : public IEqualityComparer<std::string> {
public:
    // Ordinal: equal UTF-8 bytes are equal UTF-16 code units.
    bool Equals(const std::string& a, const std::string& b) const override { return a == b; }
    int32_t GetHashCode(const std::string& value) const override {
        return serializable_dictionary_detail::TextHash(value);
    }
};

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using KeyValuePair = std::pair<TKey, TValue>;
    using Comparer = std::shared_ptr<const IEqualityComparer<TKey>>;

    struct PrimeHelper {
        static constexpr const int32_t (&Primes)[72] = serializable_dictionary_detail::kPrimes;
        static int32_t GetPrime(int32_t min) { return serializable_dictionary_detail::GetPrime(min); }
        static bool IsPrime(int32_t candidate) { return serializable_dictionary_detail::IsPrime(candidate); }
        static int32_t ExpandPrime(int32_t oldSize) { return serializable_dictionary_detail::ExpandPrime(oldSize); }
    };

    // Saved fields, in this order.
    std::vector<int32_t> _Buckets;
    // 0 or more for a slot in use, -1 for a removed one. Scans have to test the sign, because
    // removed slots still lie below _Count.
    std::vector<int32_t> _HashCodes;
    // The next slot in the same chain or, for a removed slot, the next free one; -1 ends either
    // list.
    std::vector<int32_t> _Next;
    // Slots handed out so far, removed ones included: after three adds and one removal this is 3
    // and _FreeCount is 1, so Count() gives 2.
    int32_t _Count = 0;
    int32_t _Version = 0;
    // First removed slot, or -1 when _FreeCount is 0; Validate rejects a table where the two
    // disagree.
    int32_t _FreeList = -1;
    int32_t _FreeCount = 0;
    std::vector<TKey> _Keys;
    std::vector<TValue> _Values;
    // Not saved.
    Comparer _Comparer;

    // Holds a plain pointer, so the dictionary must outlive it. Replacing the value of an existing
    // key also steps the version, after which MoveNext and Reset throw.
    class Enumerator {
    public:
        const SerializableDictionary* _Dictionary = nullptr;
        int32_t _Version = 0;
        int32_t _Index = 0;
        KeyValuePair _Current{};  // empty at the start and after the end

        explicit Enumerator(const SerializableDictionary* dictionary)
            : _Dictionary(dictionary), _Version(dictionary->_Version) {}

        bool MoveNext() {
            CheckVersion();
            while (_Index < _Dictionary->_Count) {
                const auto slot = static_cast<size_t>(_Index);
                ++_Index;
                if (_Dictionary->_HashCodes[slot] >= 0) {
                    _Current = KeyValuePair(_Dictionary->_Keys[slot], _Dictionary->_Values[slot]);
                    return true;
                }
            }
            // Lies past _Count, so further calls skip the loop and return false again.
            _Index = _Dictionary->_Count + 1;
            _Current = KeyValuePair{};
            return false;
        }
        // The current pair; a default pair before the start and after the end.
        const KeyValuePair& Current() const { return _Current; }
        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current = KeyValuePair{};
        }
        void Dispose() {}

    private:
        void CheckVersion() const {
            if (_Version != _Dictionary->_Version) {
                throw SerializableDictionaryError(SerializableDictionaryError::Kind::InvalidOperation,
                                                  "Enumerator version " + std::to_string(_Version) +
                                                      " != Dictionary version " + std::to_string(_Dictionary->_Version));
            }
        }
    };

    // Range-for over live entries in slot order (pairs by value). Changing the table while
    // walking it throws on the next step, as the enumerator does.
    class iterator {
    public:
        iterator(const SerializableDictionary* d, int32_t index) : d_(d), index_(index), version_(d->_Version) { Skip(); }
        // Returning a copy also suits tables with bool values, because std::vector<bool> cannot
        // hand out a reference to a bool. The iterator must not be at the end.
        KeyValuePair operator*() const {
            return {d_->_Keys[static_cast<size_t>(index_)], d_->_Values[static_cast<size_t>(index_)]};
        }
        iterator& operator++() {
            if (version_ != d_->_Version) {
                throw SerializableDictionaryError(SerializableDictionaryError::Kind::InvalidOperation,
                                                  "Enumerator version " + std::to_string(version_) +
                                                      " != Dictionary version " + std::to_string(d_->_Version));
            }
            ++index_;
            Skip();
            return *this;
        }
        bool operator!=(const iterator& other) const { return index_ != other.index_; }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        // Lets begin() pass leading removed slots at once. If every slot was removed, it stops at
        // _Count and so equals end().
        void Skip() {
            while (index_ < d_->_Count && d_->_HashCodes[static_cast<size_t>(index_)] < 0) ++index_;
        }
        const SerializableDictionary* d_;
        int32_t index_;
        int32_t version_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _Count); }

    SerializableDictionary() : SerializableDictionary(0, nullptr) {}
    explicit SerializableDictionary(int32_t capacity) : SerializableDictionary(capacity, nullptr) {}
    explicit SerializableDictionary(Comparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    SerializableDictionary(int32_t capacity, Comparer comparer) {
        // Tested here because GetPrime would report a negative capacity as a plain Argument error
        // without a parameter name.
        if (capacity < 0) {
            throw SerializableDictionaryError(SerializableDictionaryError::Kind::ArgumentOutOfRange,
                                              "capacity", "capacity");
        }
        _Comparer = comparer ? std::move(comparer) : DefaultComparer();
        // The capacity is rounded up by GetPrime: 0 gives 3 slots and 10 gives 11.
        Initialize(capacity);
    }
    // The delegated constructor runs before the body, so the pointer is tested once for the size
    // and again to throw. Entries are added anew in slot order, which leaves no removed slots in
    // the copy. The source's comparer is not taken over: without an argument the copy uses the
    // default one.
    explicit SerializableDictionary(const SerializableDictionary* dictionary, Comparer comparer = nullptr)
        : SerializableDictionary(dictionary ? dictionary->Count() : 0, std::move(comparer)) {
        if (!dictionary) {
            throw SerializableDictionaryError(SerializableDictionaryError::Kind::ArgumentNull, "dictionary",
                                              "dictionary");
        }
        Enumerator e(dictionary);
        while (e.MoveNext()) {
            const auto pair = e.Current();
            Add(pair.first, pair.second);
        }
    }

    // --- map interface ---
    int32_t Count() const { return _Count - _FreeCount; }
    bool IsReadOnly() const { return false; }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    // Throws when the key is already present; SetItem is the call that replaces.
    void Add(const TKey& key, const TValue& value) { Insert(key, value, true); }

    // Keeps the arrays at their size, so the capacity stays. Keys and values are reset to defaults
    // so that cleared slots no longer hold on to shared records. A table whose entries were all
    // removed still has _Count above 0 and is swept too, which drops its free list.
    void Clear() {
        if (_Count == 0) return;
        for (auto& bucket : _Buckets) bucket = -1;
        for (int32_t i = 0; i < _Count; ++i) {
            const auto s = static_cast<size_t>(i);
            _Keys[s] = TKey{};
            _Values[s] = TValue{};
            _HashCodes[s] = 0;
            _Next[s] = 0;
        }
        _Count = 0;
        _FreeList = -1;
        _FreeCount = 0;
        NextVersion();
    }

    // Values are compared with ==, so in tables of std::shared_ptr a pair matches only if it
    // points to the very same record, not to an equal one.
    bool Contains(const KeyValuePair& pair) const {
        const int32_t index = FindIndex(pair.first);
        return index >= 0 && ValueEquals(_Values[static_cast<size_t>(index)], pair.second);
    }

    // Writes over existing elements and does not grow the array, so the caller has to size it
    // beforehand. Both range tests come before the first write.
    void CopyTo(std::vector<KeyValuePair>* array, int32_t index) const {
        using K = SerializableDictionaryError::Kind;
        if (!array) throw SerializableDictionaryError(K::ArgumentNull, "array", "array");
        const auto length = static_cast<int64_t>(array->size());
        if (index < 0 || index > length) {
            throw SerializableDictionaryError(
                K::ArgumentOutOfRange, "index = " + std::to_string(index) + " array.Length = " + std::to_string(length),
                "index");
        }
        // With 5 elements, index 2 and 4 entries, only 3 places are left and the call throws.
        if (length - index < Count()) {
            throw SerializableDictionaryError(
                K::Argument, "The number of elements in the dictionary (" + std::to_string(Count()) +
                                 ") is greater than the available space from index to the end of the destination array " +
                                 std::to_string(length) + ".");
        }
        auto out = static_cast<size_t>(index);
        for (int32_t i = 0; i < _Count; ++i) {
            const auto s = static_cast<size_t>(i);
            if (_HashCodes[s] >= 0) (*array)[out++] = KeyValuePair(_Keys[s], _Values[s]);
        }
    }

    // Goes by the key alone; the value of the pair is not compared, unlike in Contains.
    bool Remove(const KeyValuePair& pair) { return Remove(pair.first); }

    // Returns a copy. In tables of std::shared_ptr the copy points to the stored record, so edits
    // made through it show in the table without stepping _Version.
    TValue Item(const TKey& key) const {
        const int32_t index = FindIndex(key);
        if (index < 0) {
            throw SerializableDictionaryError(SerializableDictionaryError::Kind::KeyNotFound,
                                              serializable_dictionary_detail::KeyText(key));
        }
        return _Values[static_cast<size_t>(index)];
    }
    // Item read with a default: never fails for an absent key.
    TValue Item(const TKey& key, const TValue& defaultValue) const {
        const int32_t index = FindIndex(key);
        return index < 0 ? defaultValue : _Values[static_cast<size_t>(index)];
    }
    // Item write: adds or replaces.
    void SetItem(const TKey& key, const TValue& value) { Insert(key, value, false); }

    // Keys and Values both walk the slots in order, so their results match position by position
    // while the table is unchanged. Slot order is not insertion order once a removed slot is
    // reused: adding a, b, c, removing a and adding d gives d, b, c.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(static_cast<size_t>(Count()));
        for (int32_t i = 0; i < _Count; ++i)
            if (_HashCodes[static_cast<size_t>(i)] >= 0) keys.push_back(_Keys[static_cast<size_t>(i)]);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<size_t>(Count()));
        for (int32_t i = 0; i < _Count; ++i)
            if (_HashCodes[static_cast<size_t>(i)] >= 0) values.push_back(_Values[static_cast<size_t>(i)]);
        return values;
    }

    bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }

    // Walks the chain with the previous slot in hand, since the links run one way and the
    // predecessor has to be pointed past the removed slot.
    bool Remove(const TKey& key) {
        if (_Buckets.empty()) return false;
        const int32_t h = _Comparer->GetHashCode(key) & 2147483647;
        const auto bucket = static_cast<size_t>(h % static_cast<int32_t>(_Buckets.size()));
        int32_t previous = -1;
        for (int32_t i = _Buckets[bucket]; i >= 0; previous = i, i = _Next[static_cast<size_t>(i)]) {
            const auto s = static_cast<size_t>(i);
            if (_HashCodes[s] == h && _Comparer->Equals(_Keys[s], key)) {
                // Without a predecessor the slot was the head of its chain, so the bucket itself
                // must move on. This has to read _Next before the slot's link is overwritten for
                // the free list below.
                if (previous < 0)
                    _Buckets[bucket] = _Next[s];
                else
                    _Next[static_cast<size_t>(previous)] = _Next[s];
                _HashCodes[s] = -1;
                // The removed slot becomes the new head of the free list, so the slot removed last
                // is the first to be reused.
                _Next[s] = _FreeList;
                // Defaults replace the old contents so that a free slot does not keep a shared
                // record alive.
                _Keys[s] = TKey{};
                _Values[s] = TValue{};
                _FreeList = i;
                ++_FreeCount;
                NextVersion();
                return true;
            }
        }
        return false;
    }

    // An absent key overwrites value with a default, so whatever the caller had in it is lost; for
    // tables of std::shared_ptr it becomes null.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int32_t index = FindIndex(key);
        if (index >= 0) {
            value = _Values[static_cast<size_t>(index)];
            return true;
        }
        value = TValue{};
        return false;
    }

    // Looks at the slots one by one, as values are not hashed; for std::shared_ptr the pointers
    // are compared.
    bool ContainsValue(const TValue& value) const {
        for (int32_t i = 0; i < _Count; ++i) {
            const auto s = static_cast<size_t>(i);
            if (_HashCodes[s] >= 0 && ValueEquals(_Values[s], value)) return true;
        }
        return false;
    }

    // The result is a separate map: later changes to it do not reach this table, and slot order is
    // not kept.
    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> map;
        Enumerator e(this);
        while (e.MoveNext()) map.insert(e.Current());
        return map;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }

    int32_t Capacity() const { return static_cast<int32_t>(_Buckets.size()); }

    // --- internals ---
    int32_t FindIndex(const TKey& key) const {
        // A table may have been read with empty arrays, which Validate accepts; the remainder
        // below would then divide by zero.
        if (_Buckets.empty()) return -1;
        // Clearing the sign bit keeps the bucket index from being negative and leaves negative
        // codes free to mark removed slots. Insert, Remove and Validate must apply the same mask.
        const int32_t h = _Comparer->GetHashCode(key) & 2147483647;
        const auto bucket = static_cast<size_t>(h % static_cast<int32_t>(_Buckets.size()));
        for (int32_t i = _Buckets[bucket]; i >= 0; i = _Next[static_cast<size_t>(i)]) {
            const auto s = static_cast<size_t>(i);
            // The stored code is compared first, so keys are compared only when their codes agree.
            // Equals is still needed, because different keys can share a code.
            if (_HashCodes[s] == h && _Comparer->Equals(_Keys[s], key)) return i;
        }
        return -1;
    }

    // With add set, an existing key throws before anything is changed; otherwise its value is
    // replaced in place and the slot stays the same.
    void Insert(const TKey& key, const TValue& value, bool add) {
        // Gives a table read with empty arrays its first 3 slots, so that there is a bucket to
        // use.
        if (_Buckets.empty()) Initialize(0);
        const int32_t h = _Comparer->GetHashCode(key) & 2147483647;
        auto bucket = static_cast<size_t>(h % static_cast<int32_t>(_Buckets.size()));
        for (int32_t i = _Buckets[bucket]; i >= 0; i = _Next[static_cast<size_t>(i)]) {
            const auto s = static_cast<size_t>(i);
            if (_HashCodes[s] == h && _Comparer->Equals(_Keys[s], key)) {
                if (add) {
                    throw SerializableDictionaryError(SerializableDictionaryError::Kind::Argument,
                                                      "Key already exists: " + serializable_dictionary_detail::KeyText(key));
                }
                _Values[s] = value;
                NextVersion();
                return;
            }
        }
        int32_t index;
        // Reusing a removed slot leaves _Count alone, as the slot was already counted there.
        // Taking the last one sets _FreeList back to -1, the value its link got when it was the
        // first slot removed.
        if (_FreeCount > 0) {
            index = _FreeList;
            _FreeList = _Next[static_cast<size_t>(index)];
            --_FreeCount;
        } else {
            // Reached only without free slots, so the arrays grow when every slot is in use.
            if (_Count == static_cast<int32_t>(_Keys.size())) {
                Resize();
                // The bucket depends on the array size: code 10 belongs to bucket 1 of 3, but to
                // bucket 3 of 7.
                bucket = static_cast<size_t>(h % static_cast<int32_t>(_Buckets.size()));
            }
            index = _Count;
            ++_Count;
        }
        const auto s = static_cast<size_t>(index);
        _HashCodes[s] = h;
        // The new slot goes to the front of its chain: it must take over the old head before the
        // bucket is pointed at it.
        _Next[s] = _Buckets[bucket];
        _Keys[s] = key;
        _Values[s] = value;
        _Buckets[bucket] = index;
        NextVersion();
    }

    // Resets the arrays and the free list head but not _Count, _FreeCount or _Version, so it suits
    // only a table without entries.
    void Initialize(int32_t capacity) {
        const auto size = static_cast<size_t>(PrimeHelper::GetPrime(capacity));
        _Buckets.assign(size, -1);
        _Keys.assign(size, TKey{});
        _Values.assign(size, TValue{});
        _HashCodes.assign(size, 0);
        _Next.assign(size, 0);
        _FreeList = -1;
    }

    // Insert calls this only when the free list is empty, so all codes below _Count are 0 or more
    // and the remainders below are valid bucket indices. Slots keep their numbers; only the chains
    // are rebuilt.
    void Resize() {
        const auto newSize = static_cast<size_t>(PrimeHelper::ExpandPrime(_Count));
        std::vector<int32_t> buckets(newSize, -1);
        std::vector<TKey> keys(newSize);
        std::vector<TValue> values(newSize);
        std::vector<int32_t> hashCodes(newSize, 0);
        std::vector<int32_t> next(newSize, 0);
        for (int32_t i = 0; i < _Count; ++i) {
            const auto s = static_cast<size_t>(i);
            keys[s] = _Keys[s];
            values[s] = _Values[s];
            hashCodes[s] = _HashCodes[s];
            next[s] = _Next[s];
        }
        // The old links belong to the old bucket count, so each slot is linked again under its new
        // bucket. The stored codes are used, without hashing the keys again.
        for (int32_t i = 0; i < _Count; ++i) {
            const auto s = static_cast<size_t>(i);
            const auto b = static_cast<size_t>(hashCodes[s] % static_cast<int32_t>(newSize));
            next[s] = buckets[b];
            buckets[b] = i;
        }
        _Buckets = std::move(buckets);
        _Keys = std::move(keys);
        _Values = std::move(values);
        _HashCodes = std::move(hashCodes);
        _Next = std::move(next);
    }

    // Checks a table read from a file before anything uses it: equal array lengths, counts within
    // the capacity, every index in range, chains and the free list finite and disjoint, stored
    // hashes following the hash rule, no key twice. False with a reason when broken.
    bool Validate(std::string& reason) const {
        const size_t n = _Buckets.size();
        if (_HashCodes.size() != n || _Next.size() != n || _Keys.size() != n || _Values.size() != n) {
            reason = "arrays of unequal length";
            return false;
        }
        const auto cap = static_cast<int64_t>(n);
        // After this, _Count is at most the array length, so an index below _Count can be used on
        // all five arrays.
        if (_Count < 0 || _Count > cap || _FreeCount < 0 || _FreeCount > _Count) {
            reason = "counts past capacity";
            return false;
        }
        if (_FreeList < -1 || _FreeList >= _Count || (_FreeCount == 0) != (_FreeList == -1)) {
            reason = "free list out of range";
            return false;
        }
        // Shared by the free list walk and the chain walks, so a slot that turns up twice is
        // caught, whether within one list or across two.
        std::vector<uint8_t> seen(n, 0);
        int32_t freeSeen = 0;
        for (int32_t i = _FreeList; i >= 0; i = _Next[static_cast<size_t>(i)]) {
            const auto s = static_cast<size_t>(i);
            if (i >= _Count || seen[s] || _HashCodes[s] >= 0 || ++freeSeen > _FreeCount) {
                reason = "free list broken";
                return false;
            }
            seen[s] = 1;
            // The link is tested before the loop follows it; otherwise the next step could index
            // outside the arrays.
            if (_Next[s] < -1 || _Next[s] >= _Count) {
                reason = "index out of range";
                return false;
            }
        }
        if (freeSeen != _FreeCount) {
            reason = "free list shorter than its count";
            return false;
        }
        int32_t liveSeen = 0;
        for (size_t b = 0; b < n; ++b) {
            if (_Buckets[b] < -1 || _Buckets[b] >= _Count) {
                reason = "bucket index out of range";
                return false;
            }
            for (int32_t i = _Buckets[b]; i >= 0; i = _Next[static_cast<size_t>(i)]) {
                const auto s = static_cast<size_t>(i);
                if (seen[s]) {
                    reason = "chain loops or shares slots";
                    return false;
                }
                seen[s] = 1;
                if (_Next[s] < -1 || _Next[s] >= _Count) {
                    reason = "index out of range";
                    return false;
                }
                const int32_t h = _HashCodes[s];
                // Checks with the default comparer, because _Comparer is not saved. A table built
                // with a different hash rule would be rejected here.
                if (h < 0 || static_cast<size_t>(h) % n != b ||
                    (DefaultComparer()->GetHashCode(_Keys[s]) & 2147483647) != h) {
                    reason = "hash code does not match its key or bucket";
                    return false;
                }
                // Equal keys have equal codes and so share a bucket, which makes the rest of this
                // chain the only place to look for a second copy. That part has not been checked
                // for loops yet, so the step count ends the walk.
                size_t steps = 0;
                for (int32_t j = _Next[s]; j >= 0 && j < _Count && ++steps <= n; j = _Next[static_cast<size_t>(j)]) {
                    if (_HashCodes[static_cast<size_t>(j)] == h && _Keys[static_cast<size_t>(j)] == _Keys[s]) {
                        reason = "key stored twice";
                        return false;
                    }
                    if (seen[static_cast<size_t>(j)]) break;  // the outer walk reports the loop
                }
                ++liveSeen;
            }
        }
        // Finds slots that are neither free nor in a chain: with _Count 3 and _FreeCount 1,
        // exactly 2 entries must have been reached. A lookup would miss such a slot although scans
        // still list it.
        if (liveSeen != _Count - _FreeCount) {
            reason = "live entries not reachable from their bucket";
            return false;
        }
        return true;
    }

private:
    // A file may hold any counter value: it wraps past the largest one rather than overflowing
    // (enumerators only compare it for equality).
    void NextVersion() { _Version = static_cast<int32_t>(static_cast<uint32_t>(_Version) + 1u); }
    // One comparer without state serves all tables of the same key and value types; it is created
    // on first use.
    static Comparer DefaultComparer() {
        static const Comparer comparer = std::make_shared<DefaultEqualityComparer<TKey>>();
        return comparer;
    }
    static bool ValueEquals(const TValue& a, const TValue& b) { return a == b; }
};

// The concrete tables that records declare; each adds nothing to the generic table.
class QL_AffectionDayData;
// Names are enough here, since the tables hold these records through std::shared_ptr, which
// accepts an incomplete type. Code that creates or opens a record needs its full definition.
class QL_DayUnlockedSaveData;
class QL_AchievementSaveData;
class QL_AffectionData;
class QL_BrewSaveData;
class QL_GallerySaveData;
class QL_GameStatisticSaveData;
class QL_StoryArcData;

// The preprocessor splits arguments at commas, even between angle brackets, so a value type such
// as std::pair<int, int> would need an alias first.
#define QL_SERIALIZABLE_DICTIONARY(Name, K, V)                  \
    class Name : public SerializableDictionary<K, V> {          \
    public:                                                     \
        Name() : SerializableDictionary<K, V>() {}              \
    };

// These classes have only the default constructor of their own, so they start with 3 slots and the
// default comparer, the one that Validate checks against.
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_int_bool, int32_t, bool)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_int_QL_AffectionDayData, int32_t, std::shared_ptr<QL_AffectionDayData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_int_QL_DayUnlockedSaveData, int32_t, std::shared_ptr<QL_DayUnlockedSaveData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_bool, std::string, bool)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_int, std::string, int32_t)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_AchievementSaveData, std::string, std::shared_ptr<QL_AchievementSaveData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_AffectionData, std::string, std::shared_ptr<QL_AffectionData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_BrewData, std::string, std::shared_ptr<QL_BrewSaveData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_GallerySaveData, std::string, std::shared_ptr<QL_GallerySaveData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_GameStatisticSaveData, std::string,
                           std::shared_ptr<QL_GameStatisticSaveData>)
QL_SERIALIZABLE_DICTIONARY(QL_Dictionary_string_QL_StoryArcData, std::string, std::shared_ptr<QL_StoryArcData>)

#undef QL_SERIALIZABLE_DICTIONARY
