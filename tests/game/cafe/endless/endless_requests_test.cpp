// Generated customers and requests, and the judge of the timed challenge.
#include <algorithm>
#include <map>
#include <set>

#include "scenes/links/QL_EndlessModeSpineCustomer.h"
#include "game/story/stage/QL_CharacterSpineData.h"
#include "tests/game/cafe/endless/endless_fixture.h"

using nc::test::I;
using GenerateMode = QL_EndlessModeDrinkManager::GenerateMode;
using Stat = DrinkStatRules::StatsType;

namespace {

// Adds nothing to the shared station scene beyond a suite name, so the tests reach station,
// generator, customer and scene as inherited members and set their fields directly.
class EndlessRequests : public nc::test::EndlessStationScene {};

// Compares the pointers, not what they point to: a second record built for the same ingredient
// would not be found.
bool In(const std::vector<QL_DrinkManager::IngredientPtr>& list, const QL_DrinkManager::IngredientPtr& x) {
    return std::find(list.begin(), list.end(), x) != list.end();
}

// Every kind of request, drawn a thousand times: the requested drink obeys the base and mix rule,
// can be brewed at the station, and brewing it is judged correct.
TEST_F(EndlessRequests, AThousandRequestsCanBeBrewedAndAreJudgedCorrect) {
    // i % 9 walks the mode values 0 to 8 in turn, so of the 1000 draws value 0 gets 112 and the
    // other eight get 111.
    for (int i = 0; i < 1000; ++i) {
        station->generateMode = static_cast<GenerateMode>(i % 9);
        station->RequestDrink();
        std::vector<QL_DrinkManager::IngredientPtr> drink;
        // Where the answer lies depends on the mode. Two modes leave it on the station, a recipe
        // has to be turned from kinds into records, and the stat modes, which fall to the default,
        // only state requirements, so their drink is read from the generator.
        switch (station->generateMode) {
        case GenerateMode::RandomIngredients:
        case GenerateMode::DrinkName: drink = station->randomRequestDrink; break;
        case GenerateMode::PredefinedDrink: drink = QL_DrinkManager::ToRecords(station->predefiendRequestDrink->GetIngredientList()); break;
        default: drink = generator->lastStatsDrink;
        }
        // Must stop the test on failure, since the checks below index slots 0 to 2.
        ASSERT_EQ(drink.size(), 3u) << i;
        // Recipes are exempt from this rule. For the rest, slot 0 has to be a base, and a base in
        // slot 1 or 2 is allowed only if it repeats slot 0. With coffee and tea as bases,
        // coffee/coffee/milk passes and coffee/tea/milk fails.
        if (station->generateMode != GenerateMode::PredefinedDrink) {
            ASSERT_TRUE(In(generator->baseIngredients, drink[0])) << i;
            for (int slot : {1, 2}) {
                ASSERT_TRUE(!In(generator->baseIngredients, drink[slot]) || drink[slot] == drink[0])
                    << i << " slot " << slot << " " << drink[slot]->ingredientID;
            }
        }
        // A drink asked for by its generated name must not also be a recipe, so the lookup by
        // kinds has to come back null.
        if (station->generateMode == GenerateMode::DrinkName) {
            ASSERT_EQ(QL_Static::GetPredefinedDrinkScriptableOject(Kinds(drink)), nullptr) << i;
        }
        // The balloon needs at least one character that is not a space, and no '[' left over from
        // a placeholder such as [VALUE].
        EXPECT_NE(station->chatBallonBrewingText->text.find_first_not_of(' '), std::string::npos) << i;
        EXPECT_EQ(station->chatBallonBrewingText->text.find('['), std::string::npos) << station->chatBallonBrewingText->text;
        // Sends the request's own drink through the station's judge, so generator and judge are
        // checked against each other and not against a fixed table.
        Fill(Kinds(drink));
        ASSERT_TRUE(station->CheckDrink(station->brewList)) << i << " mode " << (i % 9) << " "
                                                            << station->chatBallonBrewingText->text;
    }
}

// Draws each stat mode 200 times and compares the numbers of requirements that turned up with the
// range given for that mode.
TEST_F(EndlessRequests, RequirementCountsPerKind) {
    struct Case {
        GenerateMode mode;
        size_t least, most;
    };
    // Stats1, Stats5 and AllStats have a fixed count; the other three vary within their range.
    const Case cases[] = {{GenerateMode::Stats1, 1, 1}, {GenerateMode::Stats2, 1, 2}, {GenerateMode::Stats3, 1, 3},
                          {GenerateMode::Stats4, 2, 3}, {GenerateMode::Stats5, 3, 3}, {GenerateMode::AllStats, 4, 4}};
    for (const auto& c : cases) {
        station->generateMode = c.mode;
        std::set<size_t> seen;
        for (int i = 0; i < 200; ++i) {
            station->RequestDrink();
            // A set drops repeats, so it is smaller than the request list as soon as one stat
            // appears twice.
            std::set<Stat> types;
            for (const auto& r : station->statsRequestDrink) types.insert(r.statsType);
            EXPECT_EQ(types.size(), station->statsRequestDrink.size()) << "a stat is asked twice";
            seen.insert(station->statsRequestDrink.size());
        }
        // The set is ordered, so its first and last elements are the smallest and largest counts
        // seen. The size check then rules out gaps: Stats3 spans 1 to 3 and needs 3 - 1 + 1 = 3
        // different counts. All of this relies on 200 draws being enough to bring up every count.
        EXPECT_EQ(*seen.begin(), c.least) << static_cast<int>(c.mode);
        EXPECT_EQ(*seen.rbegin(), c.most) << static_cast<int>(c.mode);
        EXPECT_EQ(seen.size(), c.most - c.least + 1) << static_cast<int>(c.mode);
    }
}

// Tiers are judged by equality: warmth tier 3 is wrong for a required tier 2.
TEST_F(EndlessRequests, StatRequirementsNeedTheExactTier) {
    // The requirements are written in by hand, without RequestDrink, so that the cases below know
    // exactly which tiers are asked.
    station->generateMode = GenerateMode::Stats3;
    station->statsRequestDrink = {{Stat::Warm, 2}, {Stat::Bitter, 1}};
    struct Case {
        int warmth, bitterness;
        bool correct;
    };
    // Bitterness 1 and 3 both count as tier 1 while 0 and 4 do not, and warmth 4 counts as tier 2
    // while 6 does not. One missed requirement is enough to fail the drink: 6/1 has the right
    // bitterness and 4/4 the right warmth. Only the two stats change between cases, not the brew
    // list.
    for (const Case& c : {Case{4, 1, true}, Case{6, 1, false}, Case{5, 0, false}, Case{4, 3, true}, Case{4, 4, false}}) {
        station->warmth = c.warmth;
        station->bitterness = c.bitterness;
        EXPECT_EQ(station->CheckDrink(station->brewList), c.correct) << c.warmth << "/" << c.bitterness;
    }
}

// Checks the wording of each tier and the way several requirements are joined into one phrase.
TEST_F(EndlessRequests, RequirementTexts) {
    struct Case {
        std::vector<DrinkStatRules> rules;
        const char* text;
    };
    // Tiers 0 and -1 read as "not", 1 as "a little", 2 as the bare word and 3 as "very"; tier 4
    // yields no text. Commas separate the parts, and "and" comes before the last one, even when
    // there are only two.
    const Case cases[] = {
        {{{Stat::Warm, 0}}, "not warm"},
        {{{Stat::Cool, 1}, {Stat::Sweet, 3}}, "a little cool, and very sweet"},
        {{{Stat::Warm, -1}, {Stat::Sweet, 3}, {Stat::Bitter, 2}}, "not warm, very sweet, and bitter"},
        {{{Stat::Bitter, 4}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(station->JoinRequirements(c.rules), c.text);
    // Without the phrase terms the key stands in, and the stat's term name without its word.
    QL_Static::statsLocalization.clear();
    // Tier 3, which gave "very" in the table, now comes out as "extra" because the map of phrases
    // has just been emptied.
    EXPECT_EQ((DrinkStatRules{Stat::Cool, 3}).ConvertTierValueToTierString(), "extra cool");
}

// Two triples that the station names alike both answer a drink-name request.
TEST_F(EndlessRequests, ADrinkNameRequestAcceptsAnyTripleOfThatName) {
    // Names every base, primary and secondary combination through the same two calls and groups
    // the triples by the resulting name. The loops do not apply the base and mix rule.
    std::map<std::string, std::vector<std::vector<I>>> byName;
    for (const auto& b : generator->baseIngredients)
        for (const auto& p : generator->ingredients)
            for (const auto& s : generator->ingredients)
                byName[QL_DrinkManager::ToTitleCase(QL_DrinkManager::GenerateDrinkName({b, p, s}))].push_back(
                    {b->ingredientType, p->ingredientType, s->ingredientType});
    // Takes the first name, in alphabetical order, that two or more triples share. The content
    // must hold such a pair, and the assertion has to come before twice is dereferenced.
    auto twice = std::find_if(byName.begin(), byName.end(), [](const auto& e) { return e.second.size() > 1; });
    ASSERT_NE(twice, byName.end());
    station->generateMode = GenerateMode::DrinkName;
    station->drinkNameRequestDrink = twice->first;
    for (const auto& triple : twice->second) {
        Fill(triple);
        EXPECT_TRUE(station->CheckDrink(station->brewList)) << twice->first;
    }
    // A control drink outside the group. Its expected verdict is worked out from its name, because
    // the shared name found above could happen to be this one's.
    Fill({I::tea, I::lemon, I::honey});
    EXPECT_EQ(station->CheckDrink(station->brewList), station->drinkName == twice->first);
}

// Lists that allow no drink never loop or index an empty list: they log and generate nothing.
TEST_F(EndlessRequests, ImpossibleListsGenerateNothing) {
    auto coffee = QL_Static::GetIngredientScriptableObject(I::coffee);
    auto tea = QL_Static::GetIngredientScriptableObject(I::tea);
    struct Case {
        std::vector<QL_DrinkManager::IngredientPtr> bases, mixes;
        bool recipeOnly;
    };
    // The first case has no base to draw. In the second, a coffee base finds only tea to mix,
    // which is another base. The third allows a single triple, coffee three times, which is
    // registered below as a recipe.
    const Case cases[] = {{{}, {coffee}, false}, {{coffee, tea}, {tea}, false}, {{coffee}, {coffee}, true}};
    for (const auto& c : cases) {
        generator->baseIngredients = c.bases;
        generator->ingredients = c.mixes;
        // The recipe goes into the static list before the call, so the only possible triple is
        // already taken and a search for a drink without a recipe has to give up with an empty
        // result.
        if (c.recipeOnly) {
            auto r = std::make_shared<QL_ScriptablePredefinedDrink>();
            r->drinkID = r->drinkName = "Triple";
            r->baseIngredient = r->primaryIngredient = r->secondaryIngredient = I::coffee;
            QL_Static::allPredefinedDrinkList["Triple"] = r;
            EXPECT_TRUE(generator->GenerateNonRecipeDrink().empty());
            continue;
        }
        // Tea is a base, so coffee has no mix candidate; tea only itself.
        for (int i = 0; i < 50; ++i) {
            // The outcome depends on which base is drawn, hence fifty tries. An empty result is
            // tested first, which keeps the slots from being indexed.
            auto d = generator->GenerateRandomDrink();
            EXPECT_TRUE(d.empty() || (d[0] == tea && d[1] == tea && d[2] == tea)) << i;
        }
    }
    // With no recipes left the generator returns null, and the request made from it is one that
    // CheckDrink rejects.
    generator->predefinedDrinks.clear();
    EXPECT_EQ(generator->GeneratePredifinedDrink(), nullptr);
    station->generateMode = GenerateMode::PredefinedDrink;
    station->RequestDrink();
    EXPECT_FALSE(station->CheckDrink(station->brewList));
    EXPECT_TRUE(scene.world.log.Contains("no recipes to request"));
}

TEST_F(EndlessRequests, CustomerPool) {
    // Odalys and Bree are unlocked below and Locked is not, which leaves a pool of two.
    generator->characterDataList = {nc::test::Character("Odalys"), nc::test::Character("Bree"),
                                    nc::test::Character("Locked")};
    UnlockCharacters({"Barista", "Odalys", "Bree"});
    generator->Initialize();
    ASSERT_EQ(generator->randomCharacterCount, 2);  // index 0 and locked characters stay out
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i) {
        generator->RandomCharacter();
        drawn.push_back(generator->previousCharacter->characterNameKey);
    }
    // No customer comes twice in a row, so with a pool of two the six draws have to alternate.
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]);

    // One character listed twice: the draw among the others has none and keeps it.
    generator->randomCharacterPool = {generator->characterDataList[0], generator->characterDataList[0]};
    generator->RandomCharacter();
    EXPECT_EQ(generator->previousCharacter->characterNameKey, "Odalys");

    // A pool of one does not yield its only member: Bree is in it, yet the Barista comes.
    generator->randomCharacterPool = {generator->characterDataList[1]};
    generator->RandomCharacter();
    EXPECT_EQ(generator->previousCharacter->characterNameKey, "Barista");
    EXPECT_EQ(customer.animations.back(), "barista-look_front_idle");

    // Without a profile there are no unlocks to read, and the pool shrinks to the free-brew
    // character alone.
    QL_Static::profileData.reset();
    generator->Initialize();
    EXPECT_TRUE(scene.world.log.Contains("profile data null, using 3 characters on first list"));
    ASSERT_EQ(generator->randomCharacterPool.size(), 1u);
    EXPECT_EQ(generator->randomCharacterPool[0], generator->freeBrewCharacterData);

    // The count is a running total, so 1 also shows that none of the draws above destroyed the
    // customer.
    generator->ClearCharacter();
    EXPECT_EQ(generator->previousCharacter, nullptr);
    EXPECT_EQ(customer.destroyed, 1);
}

TEST_F(EndlessRequests, FreeBrewResponseLines) {
    struct Case {
        const char* line;
        const char* animation;
        const char* text;
    };
    // A leading {tag} names the animation and is cut from the text. Without one the animation is
    // idle, a stray closing brace at the start is dropped, and braces further on stay in the text.
    const Case cases[] = {{"{smile}Lovely.", "smile", "Lovely."}, {"Lovely.", "idle", "Lovely."},
                          {"}Lovely.", "idle", "Lovely."}, {"{wink}A {b} c", "wink", "A {b} c"}};
    for (const auto& c : cases) {
        auto [anim, text] = QL_EndlessModeDrinkManager::SplitResponse(c.line);
        EXPECT_EQ(anim, c.animation) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
    }
    // The reply plays the lower-cased animation, names the drink, then the balloon comes back.
    station->freeBrewResponseDialogueList = {"{Smile}Hm, [VALUE]."};
    // The reply is given by the current customer, so one is set and spawned by hand in place of a
    // draw.
    generator->previousCharacter = nc::test::Character("Odalys");
    customer.Spawn(*generator->previousCharacter);
    // This is the text that has to return once the reply has had its time.
    station->SetChatBallonDialogue("Brew anything.", false);
    station->drinkName = "Honey Tea";
    station->OnComplateResultDrinkFreeMode(false);
    EXPECT_EQ(station->chatBallonBrewingText->text, "Hm, Honey Tea.");
    // The recorded name joins the lower-cased character name with the tag as it is written, so
    // Odalys and {Smile} give odalys-look_front_Smile.
    EXPECT_EQ(customer.animations.back(), "odalys-look_front_Smile");
    scene.world.RunFor(0.6);
    EXPECT_EQ(station->chatBallonBrewingText->text, "Brew anything.");
    EXPECT_EQ(customer.animations.back(), "odalys-look_front_idle");
    // With the idle animation gone, the return from the reply has to end in a log entry.
    customer.missing = {"odalys-look_front_idle"};
    station->OnComplateResultDrinkFreeMode(false);
    scene.world.RunFor(0.6);
    EXPECT_TRUE(scene.world.log.Contains("has no animation odalys-look_front_idle"));
}

// A challenge serve plays the customer's right or wrong reaction under the record's own name.
TEST_F(EndlessRequests, ChallengeReactionsPlayTheRecordsAnimations) {
    auto odalys = nc::test::Character("Odalys");
    // These are complete animation names, not poses, and have to be played without a character
    // prefix being added.
    odalys->correctAnimation = "odalys-look_front_chill";
    odalys->wrongAnimation = "odalys-look_front_dude";
    generator->previousCharacter = odalys;
    customer.Spawn(*odalys);
    for (auto [right, name] : {std::pair{true, "odalys-look_front_chill"}, std::pair{false, "odalys-look_front_dude"}}) {
        generator->CharacterResponseDrink(right);
        EXPECT_EQ(customer.animations.back(), name);
    }
    EXPECT_FALSE(scene.world.log.Contains("has no animation"));
}

}  // namespace

namespace {

// The skeletal customer over a shipped skeleton: one object reused across requests, its idle and
// reaction animations with their lengths, its face for the cut-in camera.
TEST_F(EndlessRequests, SkeletalCustomerIsOneObjectReused) {
    // Replaces the recording customer with the real component, so the calls below act on an actual
    // skeleton.
    auto* spine = station->gameObject()->AddComponent<QL_EndlessModeSpineCustomer>();
    generator->customer = spine;
    const auto& cast = Content().characters;
    ASSERT_GE(cast.size(), 3u);
    // Two characters are enough to force a change: a draw never repeats the previous customer, so
    // the second one must dress the same object as somebody else.
    generator->randomCharacterPool = {cast[0], cast[1]};
    generator->RandomCharacter();
    auto* first = spine->characterSpawn.get();
    ASSERT_NE(first, nullptr);
    generator->RandomCharacter();
    EXPECT_EQ(spine->characterSpawn.get(), first);
    EXPECT_EQ(first->gameObject()->name, generator->previousCharacter->characterName);
    EXPECT_GT(generator->ChangeAnimationCharacterNGetTimeLength("idle", "front", true), 0);
    // An unknown pose returns length 0 and is logged, so a caller that waits for the returned time
    // does not wait at all.
    EXPECT_FLOAT_EQ(generator->ChangeAnimationCharacterNGetTimeLength("no-such-pose", "front", true), 0);
    EXPECT_TRUE(scene.world.log.Contains("has no animation"));
    auto* camera = engine::GameObject::Create("CutInCamera")->AddComponent<engine::Camera>();
    generator->SetCameraPositionToBoneFaceSpine(camera, "MiddleRight");
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
    generator->ClearCharacter();
    // A frame is run before asking whether the customer still exists.
    scene.world.Step();
    EXPECT_FALSE(spine->Exists());
    EXPECT_EQ(generator->previousCharacter, nullptr);
}

}  // namespace
