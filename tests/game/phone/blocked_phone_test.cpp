// The blocked phone: the toggle command, the peek with its reaction, and the reaction's place
// in the quick save.
#include "engine/narrative/Flowchart.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/phone/QL_ToggleBlockSmartPhoneCommand.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

// Takes the place of the stage and records what the save manager asks it to show, so the tests
// need no real characters on screen.
class RecordingStage : public QL_StageLink {
public:
    std::vector<std::string> shown;
    std::shared_ptr<QL_CharacterSmartPhoneReaction> reaction;
    void ShowSavedCharacter(const QL_CharacterSaveData& c, const QL_CharacterSmartPhoneReaction* r) override {
        shown.push_back(c.charaName.value_or(""));
        // The reaction arrives as a raw pointer, so a copy is kept that can be read after the
        // call. A null pointer leaves the field as it was, which means a non-null field proves
        // that a reaction was passed.
        if (r) reaction = std::make_shared<QL_CharacterSmartPhoneReaction>(*r);
    }
};

// Wires a phone to a flowchart with two toggle blocks and a reaction block that merely counts its
// runs. The save manager and the recording stage are linked in so that a saved block can be
// restored as well.
class BlockedPhoneTest : public PhoneFixture {
protected:
    void BeforeInit() override {
        auto maya = std::make_shared<QL_ScriptableCharacterData>();
        maya->characterNameKey = "maya";
        maya->characterName = "Maya";
        QL_Static::allCharacterDataList.insert("maya", maya);
        save = engine::GameObject::Create("Save", root)->AddComponent<QL_SaveLoadInGameManager>();
        game->saveLoadInGameManager = save;
        flowchart = engine::GameObject::Create("Flowchart", root)->AddComponent<engine::narrative::Flowchart>();
        auto counter = std::make_unique<CountingCommand>();
        // The command writes through a pointer to the fixture's counter, so a test sees how often
        // the reaction block really ran.
        counter->count = &reactions;
        flowchart->AddBlock("MayaReacts")->AddCommand(std::move(counter));
        // Both blocks hold the same command with the same settings. It only toggles: whether it
        // blocks or frees depends on the phone's state at that moment, and the block names just
        // follow the order in which the tests run them.
        for (const char* name : {"Block", "Free"}) {
            auto toggle = std::make_unique<QL_ToggleBlockSmartPhoneCommand>();
            toggle->character = "maya";
            toggle->blockToExecute = "MayaReacts";
            flowchart->AddBlock(name)->AddCommand(std::move(toggle));
        }
        save->runningFlowchart = flowchart;
        game->links.stage = &stage;
        // Supplies a pose for maya without loading a portrait. Any other key gets no pose, which
        // the command treats as a character without a portrait.
        QL_ToggleBlockSmartPhoneCommand::portraitPose = [](const std::string& key) {
            return key == "maya" ? std::optional<QL_ToggleBlockSmartPhoneCommand::Pose>({"idle_smile", 1, true}) : std::nullopt;
        };
        engine::Engine::FlushCreation();
    }
    void TearDown() override {
        // The hook is static and would outlive this fixture, so it is reset before the next test
        // can pick it up.
        QL_ToggleBlockSmartPhoneCommand::portraitPose = nullptr;
        PhoneFixture::TearDown();
    }
    void Run(const char* block) {
        flowchart->ExecuteBlock(block);
        // One frame gives the commands of the block time to run before the caller checks their
        // effect.
        world.Step();
    }

    QL_SaveLoadInGameManager* save = nullptr;
    engine::narrative::Flowchart* flowchart = nullptr;
    RecordingStage stage;
    int reactions = 0;
};

TEST_F(BlockedPhoneTest, ABlockedPhoneOnlyPeeksAndReactsEachTime) {
    Run("Block");
    EXPECT_FALSE(phone->canOpenSmartPhone);
    EXPECT_EQ(phone->blockToExecute, "MayaReacts");
    // Three rounds show that the reaction is not used up by the first peek and that the phone
    // stays blocked between them.
    for (int reach = 1; reach <= 3; ++reach) {
        SCOPED_TRACE(reach);
        phone->OpenSmartPhone();
        RunFor(0.65);
        EXPECT_FLOAT_EQ(PhoneY(), QL_SmartPhoneManager::OPEN_UNACCESSABLE_SMARTPHONE_POSITION);
        EXPECT_EQ(reactions, reach);
        // The peek switches the pose memory off for the length of the reaction. The counting
        // command does not switch it on again, so the loop does that itself at the end of each
        // round.
        EXPECT_FALSE(QL_Static::saveLastAnimation);
        EXPECT_TRUE(phone->screenBlockPanel->activeSelf());
        Click(phone->socialMediaAppButton);  // the peek is no home screen
        EXPECT_FALSE(SplashShown());
        RunFor(1.0);
        EXPECT_FALSE(phone->IsActive());
        EXPECT_EQ(Input(), S::IN_DIALOGUE);
        QL_Static::saveLastAnimation = true;  // the reaction block's last command puts it back
    }
    EXPECT_FALSE(phone->canOpenSmartPhone);

    // Tab during the wait lowers it at once; the automatic lowering then does nothing.
    phone->OpenSmartPhone();
    // After 0.65 s the phone has reached the peek position but has not yet started down by itself,
    // so Tab falls into the wait.
    RunFor(0.65);
    PressTab();
    RunFor(0.7);
    EXPECT_FALSE(phone->IsActive());
    EXPECT_EQ(Input(), S::IN_DIALOGUE);

    Run("Free");
    EXPECT_TRUE(phone->canOpenSmartPhone);
    // Freeing the phone also drops the reaction, so a later save has none to store.
    EXPECT_EQ(QL_Static::smartPhoneReactionData, nullptr);
    Raise();
    EXPECT_FLOAT_EQ(PhoneY(), QL_SmartPhoneManager::OPEN_SMARTPHONE_POSITION);
}

TEST_F(BlockedPhoneTest, ASaveWhileBlockedContinuesInAnotherLanguageWithPoseAndReaction) {
    Run("Block");
    QL_SaveStateData record;
    // The record shares the live reaction object; what the test relies on later is only the text
    // made from it.
    record.charaPhone = QL_Static::smartPhoneReactionData;
    record.characterSaveDataList = std::vector<QL_CharacterSaveData>(1);
    (*record.characterSaveDataList)[0].charaName = "maya";
    const std::string text = ql_json::Text(record);
    // The text must hold the key "maya" and not the display name "Maya". The display name changes
    // with the language, so a lookup by it would fail in the next session.
    EXPECT_NE(text.find("\"characterName\": \"maya\""), std::string::npos);

    // The next session: German, the phone freed by the scene's start-up, the record read back.
    engine::Localization::SetCurrentLanguage("German");
    QL_Static::allCharacterDataList.Get("maya")->characterName = "Maja";
    // An empty reaction replaces the live one, so the pose checked below can only have come
    // through the parsed text.
    QL_Static::smartPhoneReactionData = std::make_shared<QL_CharacterSmartPhoneReaction>();
    // Init() opens the phone again. It has to run before the characters are displayed, otherwise
    // it would undo the block that the record restores.
    phone->Init();
    ASSERT_TRUE(phone->canOpenSmartPhone);
    std::string error;
    save->saveStateData = ql_json::ParseSaveState(text, error);
    ASSERT_NE(save->saveStateData, nullptr) << error;
    save->DisplayCharactersOnScreen2();

    ASSERT_NE(stage.reaction, nullptr);
    // The pose, id and loop flag are the ones the portrait hook supplied when the phone was
    // blocked, carried through the JSON.
    EXPECT_EQ(stage.reaction->lastActiveAnimation.value_or(""), "idle_smile");
    EXPECT_EQ(stage.reaction->lastActiveID, 1);
    EXPECT_TRUE(stage.reaction->loopLastActive);
    EXPECT_FALSE(phone->canOpenSmartPhone);
    EXPECT_EQ(phone->blockToExecute, "MayaReacts");
    phone->OpenSmartPhone();
    RunFor(0.65);
    EXPECT_EQ(reactions, 1);
}

TEST_F(BlockedPhoneTest, TheReactionTakesThePoseAndIdOfTheCharacterOnStage) {
    // Without the hook, the pose can only be taken from the spine built below. Its values differ
    // from those of the hook, so a mix-up would show.
    QL_ToggleBlockSmartPhoneCommand::portraitPose = nullptr;
    auto* go = engine::GameObject::Create("Maya", root);
    auto* spine = go->AddComponent<CharacterSpine>();
    spine->SetDialogueNameId("maya");
    auto* object = engine::GameObject::Create("MayaSpine", go)->AddComponent<QL_CharacterSpineData>();
    object->lastActiveAnimation = "arms_crossed";
    object->lastActiveID = 2;
    object->loopLastActive = true;
    // The command reaches the pose through this link from the character to its spine object.
    spine->SpineState().characterSpineObject = object;
    engine::Engine::FlushCreation();
    Run("Block");
    auto reaction = QL_Static::smartPhoneReactionData;
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->characterName.value_or(""), "maya");
    EXPECT_EQ(reaction->lastActiveAnimation.value_or(""), "arms_crossed");
    EXPECT_EQ(reaction->lastActiveID, 2);
    // The command also remembers the character's spine itself, not just the pose copied from it.
    EXPECT_EQ(QL_Static::characterSpineSP.get(), spine);
}

TEST_F(BlockedPhoneTest, ACharacterWithoutAPortraitBlocksWithAnEmptyPose) {
    QL_ToggleBlockSmartPhoneCommand::portraitPose = nullptr;
    Run("Block");
    EXPECT_FALSE(phone->canOpenSmartPhone);
    ASSERT_NE(QL_Static::smartPhoneReactionData, nullptr);
    // The pose is present but empty. An unset optional would give "?" here, so the two cases
    // cannot be confused.
    EXPECT_EQ(QL_Static::smartPhoneReactionData->lastActiveAnimation.value_or("?"), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "has no portrait"));

    // A reaction block that does not start gives the pose memory back.
    phone->blockToExecute = "NoSuchBlock";
    phone->OpenSmartPhone();
    RunFor(0.65);
    EXPECT_TRUE(QL_Static::saveLastAnimation);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "'NoSuchBlock' did not start"));
}

}  // namespace
}  // namespace nc::test
