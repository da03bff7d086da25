#pragma once
// A keyed table that enumerates in insertion order, as the game's lookups are walked in the
// order their content was authored (the first matching recipe wins, for instance).
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class QL_OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.clear();
    }

    size_t count(const K& key) const { return index_.count(key); }
    bool contains(const K& key) const { return index_.count(key) > 0; }
    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    // Adds the key at the end; false (and nothing changes) when it is already there.
    bool insert(const K& key, V value) {
        if (index_.count(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    // The value, or a default value when absent.
    V Get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? V{} : items_[it->second].second;
    }
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, size_t> index_;
};
