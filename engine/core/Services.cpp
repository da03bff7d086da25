// Time, Random, Application, Screen, SceneManager and Engine: thin public faces of the World.
#include <cstdlib>
#include <random>

#include "engine/core/World.h"

namespace engine {

float Time::deltaTime() { return World::Get().deltaTime; }
float Time::unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
double Time::time() { return World::Get().time; }
double Time::unscaledTime() { return World::Get().unscaledTime; }
float Time::timeScale() { return World::Get().timeScale; }
// A negative scale is stored as 0: after SetTimeScale(-2), timeScale() returns 0.
void Time::SetTimeScale(float scale) { World::Get().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return World::Get().frame; }
double Time::realtimeSinceStartup() { return World::Get().realtime; }
bool Time::realtimeFollowsClock() { return static_cast<bool>(World::Get().realClock); }

// ---------------------------------------------------------------- Random

namespace {
// One generator serves all the static Random draws, so the order of the calls decides what each
// one gets. It is built on first use from kRunSeed, the seed that Engine::Reset also restores.
std::mt19937& Rng() {
    static std::mt19937 rng(Random::kRunSeed);
    return rng;
}
}  // namespace

void Random::InitState(uint32_t seed) { Rng().seed(seed); }

namespace {
int DrawInt(std::mt19937& rng, int lo, int hi) {
    // An empty or reversed range returns lo without using a draw, so the sequence does not move
    // on. Range(3, 3) gives 3, while Range(0, 3) gives 0, 1 or 2. Past this test hi is above lo,
    // so hi - 1 cannot overflow.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(rng);
}
float DrawFloat(std::mt19937& rng, float lo, float hi) {
    // Reversed bounds are swapped here, unlike in DrawInt, which returns lo for them.
    if (hi < lo) std::swap(lo, hi);
    // 24 bits of the draw over the closed range, so either bound can come up.
    uint32_t bits = rng() >> 8;
    // A float holds 24 bits exactly. Bits of 0 give lo, and the largest value, 16777215, divides
    // to exactly 1.
    return lo + (hi - lo) * (static_cast<float>(bits) / static_cast<float>((1u << 24) - 1));
}
}  // namespace

int Random::Range(int lo, int hi) { return DrawInt(Rng(), lo, hi); }
float Random::Range(float lo, float hi) { return DrawFloat(Rng(), lo, hi); }
int RandomStream::Range(int lo, int hi) { return DrawInt(rng_, lo, hi); }
float RandomStream::Range(float lo, float hi) { return DrawFloat(rng_, lo, hi); }

float Random::value() { return Range(0.0f, 1.0f); }

// ---------------------------------------------------------------- Application

namespace {
// Process-wide state behind Application and Screen. An empty path means not resolved yet: its
// getter fills it in on first use, and setting an empty path makes the next read resolve it again.
struct AppState {
    bool quit = false;
    std::string dataPath;
    std::string assetsPath;
    std::vector<std::string> urls;
    int width = 1920, height = 1080;
    bool fullScreen = true;
    bool batchMode = true;
    std::vector<Resolution> resolutions{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
};
AppState& App() {
    static AppState s;
    return s;
}
std::string DefaultDataPath() {
    // Testing *d as well treats a variable that is set but empty as unset. The first match wins.
    // This one is used as it stands, while the next two get a subfolder added: HOME=/home/u gives
    // /home/u/.local/share/nightcafe.
    if (const char* d = std::getenv("NIGHTCAFE_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/nightcafe";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/nightcafe";
    return "./nightcafe-data";
}
std::string DefaultAssetsPath() {
    if (const char* a = std::getenv("NIGHTCAFE_ASSETS_DIR"); a && *a) return a;
    // Here the name is a macro fixed at build time, not the environment variable of the same name
    // read above.
    return NIGHTCAFE_ASSETS_DIR;
}
}  // namespace

int Application::targetFrameRate = -1;
int Application::vSyncCount = 0;

void Application::Quit() { App().quit = true; }
bool Application::IsQuitRequested() { return App().quit; }
std::string Application::version() { return NIGHTCAFE_VERSION; }

const std::string& Application::persistentDataPath() {
    auto& a = App();
    if (a.dataPath.empty()) a.dataPath = DefaultDataPath();
    // The reference is to the stored string, so a later SetPersistentDataPath changes what its
    // holder sees; copy it to keep the old path.
    return a.dataPath;
}
void Application::SetPersistentDataPath(std::string path) { App().dataPath = std::move(path); }

const std::string& Application::streamingAssetsPath() {
    auto& a = App();
    if (a.assetsPath.empty()) a.assetsPath = DefaultAssetsPath();
    return a.assetsPath;
}
void Application::SetStreamingAssetsPath(std::string path) { App().assetsPath = std::move(path); }

// Records the address and logs it, and does no more; OpenedURLs returns the record.
void Application::OpenURL(const std::string& url) {
    App().urls.push_back(url);
    Log::Info("Open URL: " + url);
}
const std::vector<std::string>& Application::OpenedURLs() { return App().urls; }

// dataPath and batchMode keep their values across this call.
void Application::ResetForTests() {
    auto& a = App();
    a.quit = false;
    a.urls.clear();
    a.assetsPath.clear();  // back to the shipped assets: a test may point elsewhere
    a.width = 1920;
    a.height = 1080;
    a.fullScreen = true;
    a.resolutions = {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    targetFrameRate = -1;
    vSyncCount = 0;
}

bool Application::isBatchMode() { return App().batchMode; }
void Application::SetBatchMode(bool on) { App().batchMode = on; }

int Screen::width() { return App().width; }
int Screen::height() { return App().height; }
bool Screen::fullScreen() { return App().fullScreen; }
void Screen::SetFullScreen(bool on) { App().fullScreen = on; }
const std::vector<Resolution>& Screen::resolutions() { return App().resolutions; }
void Screen::SetResolutions(std::vector<Resolution> list) { App().resolutions = std::move(list); }
// A rejected call changes nothing, the full-screen flag included. The size isn't compared with
// resolutions().
void Screen::SetResolution(int w, int h, bool fullscreen) {
    // A size of 0 would break every division by the screen size: keep the old one.
    if (w <= 0 || h <= 0) {
        Log::Warning("Screen.SetResolution ignored a size of " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    App().width = w;
    App().height = h;
    App().fullScreen = fullscreen;
}
Rect Screen::safeArea() { return {0, 0, static_cast<float>(App().width), static_cast<float>(App().height)}; }

// ---------------------------------------------------------------- SceneManager

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    World::Get().registry[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return World::Get().registry.count(name) > 0; }
void SceneManager::Unregister(const std::string& name) { World::Get().registry.erase(name); }

void SceneManager::LoadScene(const std::string& name) {
    auto& w = World::Get();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return;
    }
    // There is a single slot, so a second call made before the load is carried out replaces the
    // first name.
    w.pendingLoad = name;
    w.hasPendingLoad = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto& w = World::Get();
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        // An unknown name gives null, so test the result before reading its progress.
        return nullptr;
    }
    op->scene_ = name;
    w.asyncOps.push_back(op);
    return op;
}

// isDone() then reads true as well, so it alone does not tell that the scene was loaded. A null op
// is ignored.
void SceneManager::AbandonAsyncLoad(const std::shared_ptr<AsyncOperation>& op) {
    // Marked done, the load is skipped and dropped by the next pass over the loads.
    if (op) op->done_ = true;
}

unsigned SceneManager::LoadCount() { return World::Get().sceneLoads; }

std::string SceneManager::ActiveSceneName() {
    auto& w = World::Get();
    // With no active scene the name is empty, the same text as for a scene registered without a
    // name.
    return w.active ? w.active->name : std::string();
}

bool SceneManager::IsSceneLoaded(const std::string& name) {
    auto& w = World::Get();
    return w.active && w.active->name == name;
}

Scene* SceneManager::ActiveScene() { return &World::Get().ActiveScene(); }

// ---------------------------------------------------------------- Engine

void Engine::Reset() {
    // The shared sequence is reseeded along with the world, so each run starts from the same
    // draws. RandomStream objects hold their own generators and are not touched by InitState.
    World::Get().Reset();
    Random::InitState(Random::kRunSeed);
}
void Engine::Tick(float dt) {
    // The destructor clears the flag on every way out of Tick, an exception included.
    struct InFrame {
        World& w;
        explicit InFrame(World& world) : w(world) { w.inFrame = true; }
        ~InFrame() { w.inFrame = false; }
    } guard(World::Get());
    guard.w.Tick(dt);
}
bool Engine::InFrame() { return World::Get().inFrame; }
void Engine::FlushCreation() { World::Get().FlushCreation(); }

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    auto& w = World::Get();
    // RemoveHook finds the entry by this id, so a caller that wants to unregister must keep it.
    HookId id = w.nextHook++;
    w.hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    // The list may be walked right now: empty the entry and drop it at the end of the frame.
    auto& w = World::Get();
    // An id that isn't found leaves both the list and hooksDirty as they were.
    for (auto& h : w.hooks)
        if (h.id == id) {
            h.fn = nullptr;
            w.hooksDirty = true;
        }
}

void Engine::QueueGuiEvent(GuiEventType type) { World::Get().guiQueue.push_back(type); }

void Engine::SetRealClock(std::function<double()> clock) {
    auto& w = World::Get();
    w.realClock = std::move(clock);
    // The new clock is read once here for its starting value. Calling an empty std::function would
    // throw, hence the 0 when the clock is being taken away.
    w.realStart = w.realClock ? w.realClock() : 0;
}

const GuiEvent& GuiEvent::current() { return World::Get().currentGui; }

}  // namespace engine
