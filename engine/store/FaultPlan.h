#pragma once
// Injected failures of a store stand-in, by call name ("Init", "GetStatInt", ...), for tests.
#include <map>
#include <string>

namespace engine::store {

class FaultPlan {
public:
    // Every later call of that name fails with the text (until cleared).
    void Fail(const std::string& call, std::string errorText = "injected failure") { fails_[call] = std::move(errorText); }
    void Clear(const std::string& call) { fails_.erase(call); }
    void ClearAll() { fails_.clear(); }
    // The error text when the call should fail.
    const std::string* Check(const std::string& call) const {
        auto it = fails_.find(call);
        return it == fails_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::string> fails_;
};

}  // namespace engine::store
