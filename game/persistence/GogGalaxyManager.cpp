/*
 * Connects the game to the GOG Galaxy client: sign-in, account ID, achievements and stats. One
 * manager survives scene loads, and its OnEnable initialises the client, registers the
 * authentication listener and asks to sign in, in that order. Update pumps the client, which
 * delivers results to the listeners. Successful authentication stores the ID and starts the
 * StatsAndAchievements helper, which requests the user's data. Listeners register in their
 * constructors and unregister in their destructors, so owning one means being subscribed.
 */
#include "game/persistence/GogGalaxyManager.h"

#include "game/persistence/QL_KeySettings.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {
// Looks the client up on every use, so no pointer to it is kept.
engine::store::GalaxyClient& Client() { return engine::store::GalaxyClient::Get(); }
}  // namespace

engine::Ref<GogGalaxyManager> GogGalaxyManager::singleton;
uint64_t GogGalaxyManager::myGalaxyID = 0;

// ---------------------------------------------------------------- StatsAndAchievements
StatsAndAchievements::UserStatsAndAchievementsRetrieveListener::UserStatsAndAchievementsRetrieveListener() {
    Client().AddListener(this);
}
StatsAndAchievements::UserStatsAndAchievementsRetrieveListener::~UserStatsAndAchievementsRetrieveListener() {
    Client().RemoveListener(this);
}
void StatsAndAchievements::UserStatsAndAchievementsRetrieveListener::OnUserStatsAndAchievementsRetrieveSuccess(uint64_t) {
    // Records the outcome of the latest retrieval; a later failure sets it back to false.
    retrieved = true;
}
void StatsAndAchievements::UserStatsAndAchievementsRetrieveListener::OnUserStatsAndAchievementsRetrieveFailure(
    uint64_t, const std::string&) {
    retrieved = false;
}
StatsAndAchievements::AchievementChangeListener::AchievementChangeListener() { Client().AddListener(this); }
StatsAndAchievements::AchievementChangeListener::~AchievementChangeListener() { Client().RemoveListener(this); }
StatsAndAchievements::StatsAndAchievementsStoreListener::StatsAndAchievementsStoreListener() { Client().AddListener(this); }
StatsAndAchievements::StatsAndAchievementsStoreListener::~StatsAndAchievementsStoreListener() {
    Client().RemoveListener(this);
}

void StatsAndAchievements::Init() {
    // Without a signed-in user there is no account to read, so neither listeners nor request are
    // set up.
    if (!GogGalaxyManager::Instance()->IsSignedIn()) return;
    // Listeners come first, so the answer to the request finds one registered.
    ListenersInit();
    RequestUserStatsAndAchievements();
}

// Creates just what is missing. Repeated authentication therefore leaves a single listener of each
// kind instead of registering duplicates.
void StatsAndAchievements::ListenersInit() {
    if (!achievementRetrieveListener) achievementRetrieveListener = std::make_unique<UserStatsAndAchievementsRetrieveListener>();
    if (!achievementChangeListener) achievementChangeListener = std::make_unique<AchievementChangeListener>();
    if (!achievementStoreListener) achievementStoreListener = std::make_unique<StatsAndAchievementsStoreListener>();
}

// Client errors are logged without any credential and turned into the fallback.
#define QL_STORE_CALL(what, call, fallback)                                          \
    std::string error;                                                              \
    auto result = (call);                                                           \
    if (!error.empty()) {                                                           \
        engine::Log::Warning(std::string("GOG store client: ") + what + " failed: " + error); \
        return fallback;                                                            \
    }                                                                               \
    return result;

// Expands to several statements, declares error in the enclosing scope and returns from the caller
// on failure. Use it once per function, as a statement of its own, with a call that writes to
// &error. Code after it runs only on success.
#define QL_STORE_DO(what, call)                                                      \
    std::string error;                                                              \
    call;                                                                           \
    if (!error.empty()) {                                                           \
        engine::Log::Warning(std::string("GOG store client: ") + what + " failed: " + error); \
        return;                                                                     \
    }

void StatsAndAchievements::RequestUserStatsAndAchievements() {
    QL_STORE_DO("RequestUserStatsAndAchievements", Client().RequestUserStatsAndAchievements(&error));
}

// Setting and storing are two steps: if the first fails, the macro returns and nothing is stored.
// The store needs its own storeError because the macro has already declared error in this scope.
void StatsAndAchievements::SetAchievement(const std::string& id) {
    QL_STORE_DO("SetAchievement " + id, Client().SetAchievement(id, &error));
    std::string storeError;
    Client().StoreStatsAndAchievements(&storeError);
    if (!storeError.empty()) engine::Log::Warning("GOG store client: StoreStatsAndAchievements failed: " + storeError);
}

// False means either locked or failed to read; the log is what tells the two apart.
bool StatsAndAchievements::GetAchievement(const std::string& id) {
    QL_STORE_CALL("GetAchievement " + id, Client().GetAchievement(id, &error), false);
}

std::string StatsAndAchievements::GetAchievementName(const std::string& id) {
    QL_STORE_CALL("GetAchievementDisplayName " + id, Client().GetAchievementDisplayName(id, &error), std::string());
}

// Each change is stored at once, so a caller updating many stats causes one store request per
// stat.
void StatsAndAchievements::SetStatFloat(const std::string& name, float value) {
    QL_STORE_DO("SetStatFloat " + name, Client().SetStatFloat(name, value, &error));
    std::string storeError;
    Client().StoreStatsAndAchievements(&storeError);
    if (!storeError.empty()) engine::Log::Warning("GOG store client: StoreStatsAndAchievements failed: " + storeError);
}

void StatsAndAchievements::SetStatInt(const std::string& name, int32_t value) {
    QL_STORE_DO("SetStatInt " + name, Client().SetStatInt(name, value, &error));
    std::string storeError;
    Client().StoreStatsAndAchievements(&storeError);
    if (!storeError.empty()) engine::Log::Warning("GOG store client: StoreStatsAndAchievements failed: " + storeError);
}

// A failed read gives 0, the same as a stat that really is 0, so the result alone doesn't prove
// that the stat was read.
float StatsAndAchievements::GetStatFloat(const std::string& name) {
    QL_STORE_CALL("GetStatFloat " + name, Client().GetStatFloat(name, &error), 0.0f);
}

int32_t StatsAndAchievements::GetStatInt(const std::string& name) {
    QL_STORE_CALL("GetStatInt " + name, Client().GetStatInt(name, &error), 0);
}

void StatsAndAchievements::ResetStatsAndAchievements() {
    QL_STORE_DO("ResetStatsAndAchievements", Client().ResetStatsAndAchievements(&error));
}

// Destroying the listeners is what unregisters them. ListenersInit can build them again
// afterwards, since it tests for null.
void StatsAndAchievements::ListenersDispose() {
    achievementRetrieveListener.reset();
    achievementChangeListener.reset();
    achievementStoreListener.reset();
}

void StatsAndAchievements::Shutdown() { ListenersDispose(); }

// ---------------------------------------------------------------- GogGalaxyManager
GogGalaxyManager::AuthenticationListener::AuthenticationListener() { Client().AddListener(this); }
GogGalaxyManager::AuthenticationListener::~AuthenticationListener() { Client().RemoveListener(this); }

void GogGalaxyManager::AuthenticationListener::OnAuthSuccess() {
    // The ID is stored before the helpers start and before the sweep, so both run with the account
    // known.
    myGalaxyID = Client().GetGalaxyID();
    GogGalaxyManager::Instance()->InitHelpers();
    // The profiles live in the account's own folder, which start-up could not sweep before
    // the account was known: a profile write killed half-way left its temporary there.
    QL_SaveLoadManager::SweepStaleTemporaries();
}
// Changes nothing: myGalaxyID keeps its value and the helpers aren't started.
void GogGalaxyManager::AuthenticationListener::OnAuthFailure(const std::string&) {}
void GogGalaxyManager::AuthenticationListener::OnAuthLost() { engine::Log::Warning("Authorization lost"); }

// Creates the manager on demand, so even a simple query through it can bring a new game object
// into the scene. The new component enters itself in singleton during Awake.
GogGalaxyManager* GogGalaxyManager::Instance() {
    if (GogGalaxyManager* m = singleton.get()) return m;
    auto* go = engine::GameObject::Create("GogGalaxyManager");
    return go->AddComponent<GogGalaxyManager>();
}

// Reads singleton directly, so asking doesn't create a manager; with none the answer is false.
bool GogGalaxyManager::IsInitialized() {
    GogGalaxyManager* m = singleton.get();
    return m && m->isInitialized;
}

// The argument is ignored. An error from the client counts as not signed in, whatever value came
// back with it.
bool GogGalaxyManager::IsSignedIn(bool) {
    std::string error;
    const bool signedIn = Client().IsSignedIn(&error);
    return error.empty() && signedIn;
}

bool GogGalaxyManager::IsLoggedOn(bool) {
    std::string error;
    const bool loggedOn = Client().IsLoggedOn(&error);
    return error.empty() && loggedOn;
}

void GogGalaxyManager::Awake() {
    // A second manager removes its own game object and leaves the first in place. It returns
    // before touching singleton or the keys.
    if (GogGalaxyManager* other = singleton.get(); other && other != this) {
        engine::Destroy(gameObject());
        return;
    }
    singleton = engine::Ref<GogGalaxyManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    // The keys are read here because OnEnable follows Awake and passes them to the client straight
    // away.
    const auto& keys = QL_KeySettings::Get();
    clientID = keys.storeClientId;
    clientSecret = keys.storeClientSecret;
}

void GogGalaxyManager::OnEnable() {
    // A duplicate is still enabled for the moment before its destruction takes effect; without
    // this check it would initialise the client a second time.
    if (singleton.get() != this) return;
    Init();
    ListenersInit();
    // Comes last so that the authentication listener is already registered when the result
    // arrives.
    SignIn();
}

// The result is kept in isInitialized, which decides whether Update pumps the client and whether
// OnDestroy has to shut it down.
void GogGalaxyManager::Init() {
    std::string error;
    Client().Init(clientID, clientSecret, &error);
    if (!error.empty()) {
        engine::Log::Error("GOG store client could not be initialised: " + error);
        isInitialized = false;
        return;
    }
    isInitialized = true;
}

void GogGalaxyManager::ListenersInit() {
    if (!authListener) authListener = std::make_unique<AuthenticationListener>();
}

// Logs errors from starting the request. The outcome of the sign-in itself arrives later through
// AuthenticationListener.
void GogGalaxyManager::SignIn() {
    std::string error;
    Client().SignIn(&error);
    if (!error.empty()) engine::Log::Warning("SignIn failed for reason " + error);
}

// Runs on every successful authentication. The component is found or added once, while its Init is
// repeated so that the data is requested again.
void GogGalaxyManager::InitHelpers() {
    if (!_StatsAndAchievements) {
        // Normally set on the scene object; a manager created by Instance() makes its own.
        auto* existing = gameObject()->GetComponent<StatsAndAchievements>();
        _StatsAndAchievements = engine::Ref<StatsAndAchievements>(existing ? existing
                                                                           : gameObject()->AddComponent<StatsAndAchievements>());
    }
    _StatsAndAchievements->Init();
}

void GogGalaxyManager::Update() {
    // Callbacks are delivered from this call, so without it each frame no sign-in or stats result
    // would reach the listeners.
    if (isInitialized) Client().ProcessData();
}

// The helper's listeners and the authentication listener go first, so they unregister while the
// client is still running. Clearing isInitialized then stops Update from pumping it and OnDestroy
// from shutting it down again.
void GogGalaxyManager::Shutdown() {
    if (_StatsAndAchievements) _StatsAndAchievements->Shutdown();
    ListenersDispose();
    std::string error;
    Client().Shutdown(&error);
    isInitialized = false;
}

void GogGalaxyManager::ListenersDispose() { authListener.reset(); }

void GogGalaxyManager::OnDestroy() {
    // A discarded duplicate also ends up here and must not clear the real manager's entry or close
    // the client it is using.
    if (singleton.get() != this) return;
    singleton.reset();
    if (isInitialized) {
        std::string error;
        Client().Shutdown(&error);
        isInitialized = false;
    }
    authListener.reset();
}

// Resets the static state alone; an existing manager object and the client stay as they are.
void GogGalaxyManager::ResetForTests() {
    singleton.reset();
    myGalaxyID = 0;
}
