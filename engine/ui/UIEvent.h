#pragma once
// A list of listeners a widget calls, editable while it is being called (each call walks a
// copy, so a listener may remove or add listeners, its own included).
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto copy = listeners_;
        for (auto& fn : copy) fn(args...);
    }
    size_t GetListenerCount() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
