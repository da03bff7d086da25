#pragma once
// A story scene small enough for dialogue tests: a profile named "Kai", the recording dialogue
// link, one flowchart, a balloon with the game's dialog input, and the player's input per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/narrative/Block.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/story/dialogue/QL_SayCommand.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "tests/engine/narrative/NarrativeTestSupport.h"
#include "tests/support/DialogueLinkRecorder.h"
#include "tests/support/World.h"

namespace nc::test {

struct DialogueFixture : ::testing::Test {
    World world;
    DialogueLinkRecorder link;
    engine::narrative::Flowchart* flowchart = nullptr;
    engine::narrative::Block* block = nullptr;
    engine::narrative::SayDialog* balloon = nullptr;
    engine::narrative::DialogInputSample input;  // what the player does this frame

    DialogueFixture() {
        QL_Static::ResetForTests();
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        QL_Static::profileData->profileName = "Kai";
        QL_Static::currentScene = QL_Static::SCENE_INGAME;
        engine::narrative::DialogInput::inputSource = [this] { return input; };
        flowchart = MakeFlowchart("Day1");
        block = flowchart->AddBlock("Chapter1");
        balloon = QL_SayDialog::CreateBalloon(nullptr)->GetComponent<engine::narrative::SayDialog>();
        engine::Engine::FlushCreation();
    }
    ~DialogueFixture() override {
        engine::narrative::DialogInput::inputSource = nullptr;
        QL_Static::ResetForTests();
    }

    // A cast member speaking through the test balloon; with a profile record when unlocked.
    engine::narrative::Character* Speaker(const std::string& name, const std::string& key, bool unlocked = true,
                                          bool introduced = true, const std::string& unknown = "") {
        auto* c = engine::GameObject::Create(name)->AddComponent<engine::narrative::Character>();
        c->nameText = name;
        c->dialogueNameId = key;
        c->unknownName = unknown;
        c->setSayDialog = balloon;
        if (unlocked)
            QL_Static::profileData->unlockedCharacterDataList.push_back(
                std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{}, introduced));
        engine::Engine::FlushCreation();
        return c;
    }
    std::shared_ptr<QL_ScriptableCharacterData> Record(const std::string& key) {
        auto r = std::make_shared<QL_ScriptableCharacterData>();
        r->characterNameKey = key;
        QL_Static::allCharacterDataList.insert(key, r);
        return r;
    }
    // A line made the way the loader makes it: through the factory, so it is the game's.
    QL_SayCommand* Line(const std::string& text, engine::narrative::Character* speaker, bool waitForClick = true) {
        auto made = engine::narrative::CommandFactory::Create("Say");
        auto* say = dynamic_cast<QL_SayCommand*>(made.get());
        EXPECT_NE(say, nullptr) << "the factory makes the game's say command";
        say->storyText = text;
        say->character = speaker;
        say->waitForClick = waitForClick;
        say->itemId = static_cast<int>(block->CommandList().size()) + 1;
        block->AddCommand(std::move(made));
        return say;
    }
    engine::narrative::Writer* writer() { return balloon->GetWriter(); }
    // Runs the block from its first command.
    void Play() {
        ASSERT_TRUE(block->Execute());
        world.Step();
    }
    int At() const { return block->IsExecuting() ? block->ActiveCommandIndex() : -1; }
};

}  // namespace nc::test
