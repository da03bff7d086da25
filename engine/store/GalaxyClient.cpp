#include "engine/store/GalaxyClient.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"

namespace engine::store {

namespace {
std::unique_ptr<GalaxyClient>& Instance() {
    static std::unique_ptr<GalaxyClient> client;
    return client;
}
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

GalaxyClient& GalaxyClient::Get() {
    auto& client = Instance();
    if (!client) {
        Options options;
        const char* offline = std::getenv("NIGHTCAFE_STORE_OFFLINE");
        if (offline && std::string(offline) == "1") options.clientRunning = false;
        client = std::make_unique<GalaxyClient>();
        client->options = options;
    }
    return *client;
}

void GalaxyClient::ResetForTests(Options options) {
    auto client = std::make_unique<GalaxyClient>();
    client->options = options;
    Instance() = std::move(client);
}

bool GalaxyClient::Fails(const char* call, std::string* error) const {
    if (const std::string* text = faults.Check(call)) {
        SetError(error, *text);
        return true;
    }
    return false;
}

bool GalaxyClient::Ready(const char* call, std::string* error) const {
    if (Fails(call, error)) return true;
    if (!initialized_) {
        SetError(error, "the store client is not initialised");
        return true;
    }
    if (!signedIn_) {
        SetError(error, "no user is signed in");
        return true;
    }
    if (!retrieved_) {
        SetError(error, "stats and achievements have not been retrieved");
        return true;
    }
    return false;
}

void GalaxyClient::Queue(std::function<void()> deliver) { queue_.push_back({delayFrames_, std::move(deliver)}); }

std::string GalaxyClient::StatePath() const { return StoreUserState::PathFor("GOG", std::to_string(options.userId)); }

void GalaxyClient::Init(const std::string& clientId, const std::string& clientSecret, std::string* error) {
    if (Fails("Init", error)) return;
    if (!options.clientRunning) {
        SetError(error, "no store client is running");
        return;
    }
    if (clientId.empty() || clientSecret.empty()) {
        SetError(error, "the client credentials were refused");
        return;
    }
    initialized_ = true;
}

void GalaxyClient::SignIn(std::string* error) {
    if (Fails("SignIn", error)) return;
    if (!initialized_) {
        SetError(error, "the store client is not initialised");
        return;
    }
    Queue([this] {
        if (!options.signInSucceeds) {
            for (auto* l : std::vector<IAuthListener*>(auth_)) l->OnAuthFailure("sign-in refused");
            return;
        }
        signedIn_ = true;
        for (auto* l : std::vector<IAuthListener*>(auth_)) l->OnAuthSuccess();
    });
}

bool GalaxyClient::IsSignedIn(std::string* error) const {
    if (Fails("IsSignedIn", error)) return false;
    if (!initialized_) {
        SetError(error, "the store client is not initialised");
        return false;
    }
    return signedIn_;
}

bool GalaxyClient::IsLoggedOn(std::string* error) const {
    if (Fails("IsLoggedOn", error)) return false;
    if (!initialized_) {
        SetError(error, "the store client is not initialised");
        return false;
    }
    return signedIn_;
}

void GalaxyClient::LoseAuthorization() {
    Queue([this] {
        signedIn_ = false;
        retrieved_ = false;
        for (auto* l : std::vector<IAuthListener*>(auth_)) l->OnAuthLost();
    });
}

void GalaxyClient::ProcessData() {
    // Only callbacks queued before this pump are delivered; one queued by a callback waits.
    size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
        Pending p = std::move(queue_.front());
        queue_.pop_front();
        if (p.framesLeft > 0) {
            --p.framesLeft;
            queue_.push_back(std::move(p));
            continue;
        }
        p.deliver();
    }
}

void GalaxyClient::Shutdown(std::string* error) {
    if (Fails("Shutdown", error)) return;
    initialized_ = false;
    signedIn_ = false;
    retrieved_ = false;
    queue_.clear();
}

void GalaxyClient::RequestUserStatsAndAchievements(std::string* error) {
    if (Fails("RequestUserStatsAndAchievements", error)) return;
    if (!initialized_ || !signedIn_) {
        SetError(error, "no user is signed in");
        return;
    }
    Queue([this] {
        const uint64_t user = options.userId;
        if (const std::string* text = faults.Check("RetrieveCallback")) {
            for (auto* l : std::vector<IUserStatsAndAchievementsRetrieveListener*>(retrieve_))
                l->OnUserStatsAndAchievementsRetrieveFailure(user, *text);
            return;
        }
        state_.Load(StatePath());
        working_ = state_;
        retrieved_ = true;
        for (auto* l : std::vector<IUserStatsAndAchievementsRetrieveListener*>(retrieve_))
            l->OnUserStatsAndAchievementsRetrieveSuccess(user);
    });
}

bool GalaxyClient::GetAchievement(const std::string& name, std::string* error) const {
    if (Ready("GetAchievement", error)) return false;
    auto it = working_.achievements.find(name);
    return it != working_.achievements.end() && it->second;
}

void GalaxyClient::SetAchievement(const std::string& name, std::string* error) {
    if (Ready("SetAchievement", error)) return;
    const bool was = working_.achievements[name];
    working_.achievements[name] = true;
    if (!was) {
        Queue([this, name] {
            for (auto* l : std::vector<IAchievementChangeListener*>(change_)) l->OnAchievementUnlocked(name);
        });
    }
}

std::string GalaxyClient::GetAchievementDisplayName(const std::string& name, std::string* error) const {
    if (Ready("GetAchievementDisplayName", error)) return {};
    return name;
}

int32_t GalaxyClient::GetStatInt(const std::string& name, std::string* error) const {
    if (Ready("GetStatInt", error)) return 0;
    auto it = working_.intStats.find(name);
    return it == working_.intStats.end() ? 0 : it->second;
}

void GalaxyClient::SetStatInt(const std::string& name, int32_t value, std::string* error) {
    if (Ready("SetStatInt", error)) return;
    working_.intStats[name] = value;
}

float GalaxyClient::GetStatFloat(const std::string& name, std::string* error) const {
    if (Ready("GetStatFloat", error)) return 0.0f;
    auto it = working_.floatStats.find(name);
    return it == working_.floatStats.end() ? 0.0f : it->second;
}

void GalaxyClient::SetStatFloat(const std::string& name, float value, std::string* error) {
    if (Ready("SetStatFloat", error)) return;
    working_.floatStats[name] = value;
}

bool GalaxyClient::WriteState(bool tellListeners, std::string* failure) {
    // Written off the frame (an achievement is set in the middle of play): the file's state is
    // the stored one, and the listeners hear, once the disk has answered.
    return working_.SaveOffTheFrame(StatePath(), [this, alive = std::weak_ptr<bool>(alive_), stored = working_,
                                                  tellListeners, failure](bool ok, const std::string& writeError) {
        if (alive.expired()) return;  // a client made afresh since
        if (ok) state_ = stored;
        else if (failure) *failure = writeError;
        if (!tellListeners) return;
        Queue([this, ok, writeError] {
            for (auto* l : std::vector<IStatsAndAchievementsStoreListener*>(store_)) {
                if (ok)
                    l->OnUserStatsAndAchievementsStoreSuccess();
                else
                    l->OnUserStatsAndAchievementsStoreFailure(writeError);
            }
        });
    });
}

void GalaxyClient::StoreStatsAndAchievements(std::string* error) {
    if (Ready("StoreStatsAndAchievements", error)) return;
    WriteState(true, nullptr);
}

void GalaxyClient::ResetStatsAndAchievements(std::string* error) {
    if (Ready("ResetStatsAndAchievements", error)) return;
    working_.Clear();
    // Only a write that fails before the call returns (outside a frame) can tell its caller.
    std::string failure;
    if (!WriteState(false, Engine::InFrame() ? nullptr : &failure)) SetError(error, failure);
}

}  // namespace engine::store
