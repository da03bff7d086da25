#pragma once
// Scenes are registered by name as builder functions, as a scene editor would store them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<GameObject*> roots;
};

// Progress of an asynchronous load. It stops at exactly 0.9 until activation is allowed.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend struct World;
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesLoading_ = 0;
};

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> builder);
    static bool IsRegistered(const std::string& name);
    // Forgets a scene's builder (tests that need a scene the build does not have).
    static void Unregister(const std::string& name);
    // Completes at the start of the next frame. An unknown name logs an error.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Drops a background load that has not activated yet; its scene is never loaded.
    static void AbandonAsyncLoad(const std::shared_ptr<AsyncOperation>& op);
    static std::string ActiveSceneName();
    static bool IsSceneLoaded(const std::string& name);
    static Scene* ActiveScene();
    // How many scenes have been loaded so far: a change tells that the scene changed.
    static unsigned LoadCount();
};

}  // namespace engine
