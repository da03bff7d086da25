#pragma once
// Headless world for tests: a fresh engine, a fixed step, a fresh persistent data folder and a
// captured log. Nothing sleeps; real time advances by the step like game time.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace nc::test {

class World {
public:
    explicit World(float step = 1.0f / 60.0f);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until the predicate holds; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10000);

    const std::string& DataDir() const { return dataDir_; }
    // The game started again on the same data folder: the engine, the devices and the store
    // clients as a new process finds them, the files as the last run left them.
    void StartAgain();
    float step() const { return step_; }

    engine::LogCapture log;

private:
    static void ResetEngineModules();
    float step_;
    std::string dataDir_;
};

}  // namespace nc::test
