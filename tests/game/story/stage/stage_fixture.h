/*
 * Prepares the stage before each test and puts shared state back afterwards. SetUp writes the
 * skeleton to a folder of the test world and directs the asset path there, so that characters load
 * it through the normal path. MakeCharacter, Anim and Request then build the input for
 * RunPortraitSpineCommand, and Object and Skel read what it produced. A derived fixture that
 * overrides SetUp has to call this one before it touches the stage.
 */
#pragma once
// A bar's stage for the skeletal-character tests: the eight named points in the camera's
// order, a test skeleton with animations of known lengths, and cast members made on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/skeletal/SkeletonData.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/stage/PortraitSpineController.h"
#include "tests/support/World.h"

namespace nc::test {

// Bones for every effect, the cup and phone slots, and animations of 1, 2 and 3 s.
inline const char* kTesterSkeleton = R"({
  "bones": [ { "name": "root" }, { "name": "steamPos", "parent": "root", "y": 1 },
             { "name": "cigarPos1", "parent": "root", "x": 1 }, { "name": "cigarPos2", "parent": "root", "x": 2 },
             { "name": "smokePos1", "parent": "root", "x": 3 }, { "name": "bonecameraFace", "parent": "root", "y": 2 } ],
  "slots": [ { "name": "Smartphone", "bone": "root", "attachment": "phone" },
             { "name": "Cup", "bone": "root", "attachment": "cup" } ],
  "events": { "audioDrink": {}, "audioRingtone": {}, "cigarPos1": {}, "cigarPos2": {}, "cigarOff": {},
              "smokePos1": {}, "smokeOff": {}, "custom": {} },
  "animations": {
    "one": { "duration": 1 },
    "two": { "duration": 2 },
    "smoke": { "duration": 3, "events": [ { "time": 0.1, "name": "cigarPos1" }, { "time": 0.5, "name": "smokePos1" },
                                          { "time": 1.0, "name": "cigarPos2" } ] },
    "ring": { "duration": 1, "events": [ { "time": 0.2, "name": "audioRingtone" }, { "time": 0.4, "name": "custom" } ] }
  } })";

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QL_Static::ResetForTests();
        // Has to be read before SetStreamingAssetsPath below, since TearDown restores it.
        previousAssets_ = engine::Application::streamingAssetsPath();
        std::string dir = world.DataDir() + "/streaming";
        std::filesystem::create_directories(dir + "/skeletons");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a skeleton is loaded from it.
        std::ofstream(dir + "/skeletons/tester.json") << kTesterSkeleton;
        engine::Application::SetStreamingAssetsPath(dir);
        // Forgets skeletons loaded earlier, so that this test reads the file just written.
        engine::skeletal::SkeletonLibrary::Clear();

        auto* go = engine::GameObject::Create("Stage");
        stage = go->AddComponent<PortraitSpineController>();
        // The order is part of the contract: "MiddleRight" has index 1 and "StartingPos" 7.
        // "Middle" and "StartingPos" share x = 0, so tell them apart by pointer and not by
        // coordinates.
        const std::pair<const char*, float> points[] = {{"MiddleLeft", -1}, {"MiddleRight", 1}, {"Left", -2},
                                                        {"Right", 2}, {"OffscreenLeft", -4}, {"OffscreenRight", 4},
                                                        {"Middle", 0}, {"StartingPos", 0}};
        for (auto [name, x] : points) stage->AddPosition(name, {x, 0, 0});
        world.Step();
    }
    void TearDown() override {
        // A test may have paused the game, and gtest runs TearDown even after a failed ASSERT, so
        // the scale is restored here.
        engine::Time::SetTimeScale(1);
        engine::Application::SetStreamingAssetsPath(previousAssets_);
        engine::skeletal::SkeletonLibrary::Clear();
        QL_Static::ResetForTests();
    }

    // The character is known to the lookups but not on stage: it gets its skeleton object with its
    // first show.
    CharacterSpine* MakeCharacter(const std::string& name) {
        auto* c = engine::GameObject::Create(name)->AddComponent<CharacterSpine>();
        c->SetDialogueNameId(name);
        auto record = std::make_shared<QL_ScriptableCharacterData>();
        record->characterNameKey = name;
        record->characterName = name;
        // The last part matches the tester.json written in SetUp.
        record->skeletonDataCharacter = "Spine/test/tester";
        c->characterDataAsset = record;
        world.Step();
        return c;
    }
    static PortraitSpineAnimation Anim(int track, const char* name, bool loop = false) {
        PortraitSpineAnimation a;
        a.trackID = track;
        a.animationName = name;
        a.loop = loop;
        return a;
    }
    // A request as the command makes it with default settings.
    PortraitSpineOptions Request(CharacterSpine* c, engine::narrative::DisplayType display,
                                 const char* point = nullptr) {
        PortraitSpineOptions o(true);
        o.characterSpine = c;
        o.display = display;
        // Without a point the stage chooses: a show goes back to the earlier place, and a replace
        // takes that of the replaced character.
        o.toPosition = point ? stage->GetPosition(point) : nullptr;
        return o;
    }
    static QL_CharacterSpineData* Object(CharacterSpine* c) { return c->SpineState().characterSpineObject.get(); }
    // Null until the character has been shown, so assert on it before reading a colour from a new
    // one.
    static engine::skeletal::Skeleton* Skel(CharacterSpine* c) {
        return Object(c) ? Object(c)->skeletonAnimation->skeleton() : nullptr;
    }

    World world;
    PortraitSpineController* stage = nullptr;

private:
    std::string previousAssets_;
};

}  // namespace nc::test
