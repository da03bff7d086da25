#pragma once
// A small multicast callback list. Handlers may add or remove handlers while it is raised:
// the raise walks a snapshot, so a removed handler can still run once in that raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class InputSignal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint32_t;

    Id Add(Handler h) {
        Id id = ++next_;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    void Remove(Id id) {
        for (size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i].first == id) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot)
            if (h) h(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id next_ = 0;
};

}  // namespace engine
