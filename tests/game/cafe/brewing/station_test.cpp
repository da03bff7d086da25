// The station's slots, buttons, navigation, bars and the flow of a whole order.
#include <algorithm>

#include "tests/game/cafe/brewing/station_fixture.h"

using engine::ui::MoveDirection;
using nc::test::I;
using State = QL_ControllerInputManager::State;

namespace {

// One row of the add table. Each ingredient in before must go in with result 1, then add is tried.
// In this table 1 means the slot was filled, 0 that the glass was already full, -2 that the kind
// is refused in that slot and -1 that it has no record.
struct AddCase {
    std::vector<I> before;
    I add;
    int result;
};

// Gives the shared scene fixture the suite name Station. GoogleTest builds a fresh fixture object
// for each test, so members changed in one test are not carried into the next.
class Station : public nc::test::StationScene {};

TEST_F(Station, AddIngredientTable) {
    const AddCase cases[] = {
        {{}, I::coffee, 1},
        {{}, I::ginger, -2},
        {{I::tea}, I::coffee, -2},
        {{I::coffee}, I::coffee, 1},
        {{I::tea}, I::milk, 1},
        {{I::coffee, I::coffee, I::coffee}, I::milk, 0},
        {{}, I::sugar, -1},  // no record for that kind
    };
    for (const auto& c : cases) {
        station->ResetIngredients(true);
        // An assert rather than an expect: if the starting glass can't be filled, the test ends
        // here, because the checks below would measure the wrong glass.
        for (I k : c.before) ASSERT_EQ(station->AddIngredient(k, nullptr), 1);
        // Taken after the starting fill and before the add under test, so a refused add can be
        // compared with it.
        const auto slots = station->arrIngredient;
        EXPECT_EQ(station->AddIngredient(c.add, nullptr), c.result) << static_cast<int>(c.add);
        // Only result 1 raises the count. Tea then milk gives 1 + 1 = 2, while milk on three
        // coffees returns 0 and the count stays 3.
        const size_t filled = c.before.size() + (c.result == 1 ? 1 : 0);
        EXPECT_EQ(station->glass_value, static_cast<int>(filled));
        EXPECT_EQ(station->brewList.size(), filled);
        // A refusal, whatever its code, must leave the slots as they were, not just the count.
        if (c.result != 1) {
            EXPECT_EQ(station->arrIngredient, slots);
        }
    }
}

TEST_F(Station, ButtonsFollowTheSlotAndHideTheEventsIngredients) {
    station->SetDiableIngredientList({I::honey});
    Open();
    // What the first slot takes. Milk is both a base and a mix, so it appears in this list and in
    // the next.
    const std::vector<I> bases = {I::chocolate, I::coffee, I::tea, I::greentea, I::milk};
    // With a tea base, tea itself may be repeated but the other pure bases go dark. Honey is
    // missing because the event list set above disables it.
    const std::vector<I> mixesWithTea = {I::tea, I::milk, I::ginger, I::cinnamon, I::lemon, I::mint};
    auto expectEnabled = [&](const std::vector<I>& on, const char* when) {
        // Gives a colour change 0.6 s of scene time to settle, since the colours below are
        // compared with exact end values.
        scene.world.RunFor(0.6);
        for (auto* b : station->ingredientsButtons) {
            I kind = b->GetComponent<QL_IngredientButton>()->value;
            // The wanted state is worked out for each button on the shelf, so a button that is
            // enabled without being in the list fails just as a missing one does.
            bool want = std::find(on.begin(), on.end(), kind) != on.end();
            EXPECT_EQ(b->interactable, want) << when << " kind " << static_cast<int>(kind);
            float alpha = b->targetGraphic->color.a;
            // Two kinds of "off" are told apart: the event's ingredient is fully transparent,
            // while a button that merely doesn't fit the slot keeps alpha 1 and is darkened to
            // 0.2.
            EXPECT_FLOAT_EQ(alpha, kind == I::honey ? 0.0f : 1.0f) << when;
            if (kind != I::honey) {
                EXPECT_FLOAT_EQ(b->targetGraphic->color.r, want ? 1.0f : 0.2f) << when;
            }
        }
    };
    expectEnabled(bases, "base slot");
    Click(I::tea);
    expectEnabled(mixesWithTea, "primary slot");
    Click(I::ginger);
    expectEnabled(mixesWithTea, "secondary slot");
    // The pad is in use before the last slot fills, because the check on the brewing button below
    // is about where the pad's selection goes once no ingredient can be chosen.
    scene.UsePad(true);
    Click(I::lemon);
    expectEnabled({}, "full glass");
    EXPECT_TRUE(station->brewingButton->IsSelected());
    // A click on a full glass changes nothing.
    Click(I::tea);
    EXPECT_EQ(station->glass_value, 3);
}

TEST_F(Station, PadNavigationNeverTargetsADisabledButton) {
    // Tries the four directions from each enabled button. No target at all is acceptable; a target
    // that can't be pressed is not. Disabled buttons are skipped as starting points.
    auto check = [&](const char* when) {
        for (auto* b : station->ingredientsButtons) {
            if (!b->interactable) continue;
            for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down})
                if (auto* target = b->FindSelectable(d)) {
                    EXPECT_TRUE(target->interactable) << when << ' ' << b->gameObject()->name << " dir " << int(d);
                }
        }
    };
    // Leaves a hole in the mix row, so moves along it have a disabled button to deal with in each
    // of the states checked below.
    station->SetDiableIngredientList({I::cinnamon});
    Open();
    check("base");
    EXPECT_EQ(ButtonOf(I::coffee)->FindSelectable(MoveDirection::Down), nullptr);  // no vertical moves in the base slot
    Click(I::coffee);
    check("coffee base");
    Click(I::milk);
    check("coffee, milk");
    // The instant reset empties the glass before the next click, so milk lands in the base slot
    // instead of becoming a third ingredient.
    station->ResetIngredients(true);
    Click(I::milk);
    check("milk base");
    // From milk with a milk base, right starts the mix row.
    EXPECT_EQ(ButtonOf(I::milk)->FindSelectable(MoveDirection::Right), ButtonOf(I::ginger));
    // A mix-only button's up walk steps right along a disabled row instead of stopping, but
    // never onto milk that way.
    EXPECT_EQ(ButtonOf(I::lemon)->FindSelectable(MoveDirection::Up), nullptr);
    station->ResetIngredients(true);
    Click(I::tea);
    check("tea base");
    // Tea is still a valid mix on a tea base, so the move up from ginger has an enabled button to
    // land on, unlike lemon's with the milk base above.
    EXPECT_EQ(ButtonOf(I::ginger)->FindSelectable(MoveDirection::Up), ButtonOf(I::tea));
}

TEST_F(Station, ACyclicShelfEndsItsWalk) {
    // A ring of authored neighbours where every other button is off: the walk must end.
    auto* ginger = ButtonOf(I::ginger);
    auto* cinnamon = ButtonOf(I::cinnamon);
    auto* lemon = ButtonOf(I::lemon);
    // Rewires one button in the station's own navigation list. The right neighbour is also used
    // for left and the up neighbour for down, so two arguments cover the four directions.
    auto ring = [&](engine::ui::Button* b, engine::ui::Button* right, engine::ui::Button* up) {
        auto& nav = station->defaultNavigationList[b];
        nav.selectOnRight = right;
        nav.selectOnLeft = right;
        nav.selectOnUp = up;
        nav.selectOnDown = up;
    };
    // With the two other buttons off, going right from ginger runs ginger, cinnamon, lemon,
    // ginger, and going up runs ginger, cinnamon, ginger. Lemon's up neighbour is lemon itself, a
    // loop of one.
    ring(ginger, cinnamon, cinnamon);
    ring(cinnamon, lemon, ginger);
    ring(lemon, ginger, lemon);
    station->SetDiableIngredientList({I::cinnamon, I::lemon});
    Open();
    // Ginger is refused as a base, so a coffee has to fill the first slot before ginger is enabled
    // and can serve as the starting point.
    Click(I::coffee);
    ASSERT_TRUE(ginger->interactable);
    // The expected answer is no target: a walk that comes round to ginger again must not offer the
    // button it started from.
    for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down})
        EXPECT_EQ(ginger->FindSelectable(d), nullptr) << int(d);
}

TEST_F(Station, HoverPreviewsAndClickFillsTheBars) {
    Open();
    auto* bars = station->statsBarManager;
    auto coffee = QL_Static::GetIngredientScriptableObject(I::coffee);
    auto tea = QL_Static::GetIngredientScriptableObject(I::tea);
    const int bitter = coffee->bitterness[0];
    // Needed for the preview checks: with a bitterness of 0, no segment would light and the alpha
    // test on segment 0 could not pass.
    ASSERT_GT(bitter, 0);
    auto alphaOf = [&](int i) { return bars->bitternessStatsBar->fillBarStatsImage[i]->color.a; };

    engine::ui::driver::Hover(ButtonOf(I::coffee)->gameObject());
    EXPECT_TRUE(station->isPreviewStatsActive);
    EXPECT_EQ(station->previewBitter, bitter);
    scene.world.RunFor(0.7);
    EXPECT_FLOAT_EQ(alphaOf(0), 1.0f);  // the preview blinks on
    // A second hover while one preview shows adds nothing; leaving a button whose values
    // differ withdraws nothing.
    engine::ui::driver::Hover(ButtonOf(I::tea)->gameObject());
    engine::ui::driver::Unhover(ButtonOf(I::tea)->gameObject());
    // If tea had coffee's bitterness, leaving tea might rightly look like leaving coffee, so the
    // check is made only when the two values differ.
    if (tea->bitterness[0] != bitter) {
        EXPECT_TRUE(station->isPreviewStatsActive);
    }
    engine::ui::driver::Unhover(ButtonOf(I::coffee)->gameObject());
    EXPECT_FALSE(station->isPreviewStatsActive);
    // The preview is withdrawn at once as a flag, but its segments are given 1.3 s to fade before
    // they are all expected to be dark.
    scene.world.RunFor(1.3);
    for (int i = 0; i < bars->SegmentCount(); ++i) EXPECT_FLOAT_EQ(alphaOf(i), 0.0f) << i;

    Click(I::coffee);
    Click(I::milk);
    const auto totals = Totals({I::coffee, I::milk});
    EXPECT_EQ((std::vector<int>{station->warmth, station->coolness, station->sweetness, station->bitterness}), totals);
    scene.world.RunFor(1.5);
    // Pairs each bar with its total in the order used above: warmth, coolness, sweetness,
    // bitterness. A total of 2 lights segments 0 and 1 and leaves the rest dark.
    const std::pair<QL_BarStatsUI*, int> shown[] = {{bars->warmthStatsBar, totals[0]}, {bars->coolnessStatsBar, totals[1]},
                                                    {bars->sweetnessStatsBar, totals[2]}, {bars->bitternessStatsBar, totals[3]}};
    for (auto [bar, total] : shown)
        for (int i = 0; i < bar->SegmentCount(); ++i)
            EXPECT_FLOAT_EQ(bar->fillBarStatsImage[i]->color.a, i < total ? 1.0f : 0.0f) << i;

    // With the information panel open, a hover restarts the caption blink but previews no bar.
    engine::ui::driver::Click(station->brewInfoPanel->buttonInformation->gameObject());
    EXPECT_TRUE(station->informationInfoOpen);
    engine::ui::driver::Hover(ButtonOf(I::honey)->gameObject());
    scene.world.RunFor(0.7);
    // Starts at the total because a preview would show on the segments above it; those below are
    // lit already and would tell nothing.
    for (auto [bar, total] : shown)
        for (int i = total; i < bar->SegmentCount(); ++i) EXPECT_FLOAT_EQ(bar->fillBarStatsImage[i]->color.a, 0.0f);
}

TEST_F(Station, AWholeOrderReachesTheJudge) {
    // The log entry and the story text share one key, and the balloon is expected to show the text
    // stored under it, not the key.
    link.chatLog.push_back({std::string("SAY.Day1.5.Odalys"), std::string("Odalys"), std::string("Odalys"), {}});
    link.storyTexts["SAY.Day1.5.Odalys"] = "Something warm, please.";
    Open();
    EXPECT_EQ(station->chatBallonBrewingText->text, "Something warm, please.");
    EXPECT_EQ(scene.input->currentState, State::BREWING);
    const auto totals = Totals({I::coffee, I::milk, I::milk});
    Brew({I::coffee, I::milk, I::milk});
    EXPECT_EQ(scene.input->currentState, State::VIEWING_GLASS);
    EXPECT_TRUE(station->serveGlassButton->interactable);
    EXPECT_TRUE(station->latteArtButton->activeSelf());  // the recipe allows latte art

    link.calls.clear();
    // The judge and the record count first; the station's own counts follow them.
    std::vector<float> servedCountSeenByJudge;
    // Runs while the call is being made, so it reads the statistic as it stands at that moment.
    // Two zeros prove that both calls came before the station counted the drink.
    link.spy = [&](const std::string& call) {
        if (call == "CheckDrink" || call == "SaveBrewedDrink")
            servedCountSeenByJudge.push_back(StatKey(QL_GameStatisticType::SERVE_DRINK));
    };
    engine::ui::driver::Click(station->serveGlassButton->gameObject());
    EXPECT_EQ(servedCountSeenByJudge, (std::vector<float>{0, 0}));
    ASSERT_EQ(link.tiers.size(), 1u);
    EXPECT_EQ(link.tiers[0], QL_DrinkManager::GetDrinkTierList(totals[0], totals[1], totals[2], totals[3]));
    const std::vector<std::string> order = {"SetActualTierList", "RefreshSmartPhoneNotification", "CheckDrink",
                                            "EndDrinkMix", "SaveBrewedDrink"};
    std::vector<std::string> seen;
    // Other calls may fall in between, so only the five named ones are kept. Their order and
    // number both matter: a second CheckDrink would make the list six long and fail.
    for (const auto& c : link.calls)
        if (std::find(order.begin(), order.end(), c) != order.end()) seen.push_back(c);
    EXPECT_EQ(seen, order);
    // The saved drink must still hold all three ingredients in slot order, although the serve has
    // emptied the glass by now.
    EXPECT_EQ(link.saved[0].ingredients, (std::vector<I>{I::coffee, I::milk, I::milk}));
    EXPECT_EQ(link.states.back(), GameState::FINISH_BREW_MODE);
    EXPECT_EQ(station->glass_value, 0);
    EXPECT_TRUE(station->ingredientsDisableList.empty());

    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK), 1.0f);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK_NORMAL), 1.0f);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK_LATTEART), 0.0f);

    // Serving reports FINISH_BREW_MODE at once; the return to dialogue and the hiding of the glass
    // panel come later, within this second.
    scene.world.RunFor(1.0);
    EXPECT_EQ(link.states.back(), GameState::DIALOGUE_INGAME);
    EXPECT_FALSE(station->glassPanel->gameObject()->activeSelf());
}

TEST_F(Station, TwoServePressesInOneFrameJudgeOnce) {
    Open();
    Brew({I::coffee, I::coffee, I::coffee});
    auto* serve = station->serveGlassButton->gameObject();
    // The scene isn't stepped between these four calls, so they fall in one frame. The first takes
    // the glass; the submit, the direct serve and the trash must all find nothing left to act on.
    engine::ui::driver::Click(serve);
    engine::ui::driver::Submit(serve);
    station->ServeGlassDrink();
    station->TrashBrewAnimation();
    EXPECT_EQ(link.Count("CheckDrink"), 1u);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK_NORMAL), 1.0f);
    EXPECT_EQ(StatKey(QL_GameStatisticType::TRASH_DRINK), 0.0f);
}

TEST_F(Station, TrashTable) {
    struct Case {
        int restored, shownCounter;
        bool trashOffered;
        const char* remainingAfter;
    };
    // Five trashes are allowed, and restored values are held between 0 and 5. Restoring 4 shows x1
    // and a trash brings it to x0; 9 becomes 5, so no trash is offered; -2 becomes 0 and shows x5.
    const Case cases[] = {{0, 0, true, "x4"}, {4, 4, true, "x0"}, {5, 5, false, nullptr}, {9, 5, false, nullptr},
                          {-2, 0, true, "x4"}};
    for (const auto& c : cases) {
        station->RestoreTrashCounter(c.restored);
        EXPECT_EQ(station->trashCounter, c.shownCounter);
        Open();
        Brew({I::tea, I::tea, I::tea});
        EXPECT_EQ(station->trashItButton->gameObject()->activeSelf(), c.trashOffered) << c.restored;
        EXPECT_EQ(station->remainingTrashText->text, "x" + std::to_string(5 - c.shownCounter));
        if (c.trashOffered) {
            engine::ui::driver::Click(station->trashItButton->gameObject());
            ASSERT_TRUE(scene.world.RunUntil([&] { return link.states.back() == GameState::BREW_MODE; }));
            EXPECT_EQ(station->trashCounter, c.shownCounter + 1);
            EXPECT_EQ(station->remainingTrashText->text, c.remainingAfter);
            EXPECT_EQ(station->glass_value, 0);
            link.calls.clear();
            station->ServeGlassDrink();  // the trashed glass is gone
            EXPECT_EQ(link.Count("CheckDrink"), 0u);
        } else {
            // Calls the action directly, past the hidden button: the limit must hold in the method
            // too, so the counter stays at 5.
            station->TrashBrewAnimation();
            EXPECT_EQ(station->trashCounter, c.shownCounter);
        }
        // Serving stays available; the station closes for the next case.
        station->RestoreTrashCounter(0);
        link.calls.clear();
        // A refused trash leaves the glass full, so it can be served, which also closes the
        // station. A trashed glass has nothing to serve, so the canvas is closed by hand.
        if (!c.trashOffered) {
            engine::ui::driver::Click(station->serveGlassButton->gameObject());
            EXPECT_EQ(link.Count("CheckDrink"), 1u);
        } else {
            station->ToggleBrewCanvas(false, true, "", nullptr);
        }
        scene.world.RunFor(1.0);
    }
    EXPECT_GT(StatKey(QL_GameStatisticType::TRASH_DRINK), 0.0f);
}

TEST_F(Station, AServeRecordsTheAuthoredNameInEveryLanguage) {
    QL_DrinkManager::predifiendDrinkLocList["CaffLatte"] = "Cafe au lait";
    struct Case {
        std::vector<I> triple;
        const char* shown;
        const char* recorded;
    };
    // The first triple has a translated name on screen but is recorded under its authored one. The
    // second has no recorded name, so an empty string is expected and the shown text is not
    // checked.
    const Case cases[] = {{{I::coffee, I::milk, I::milk}, "Cafe au lait", "Caffé Latte"},
                          {{I::tea, I::ginger, I::lemon}, nullptr, ""}};
    for (const auto& c : cases) {
        link.saved.clear();
        Open();
        for (I k : c.triple) Click(k);
        engine::ui::driver::Click(station->brewingButton->gameObject());
        ASSERT_TRUE(scene.world.RunUntil([&] { return link.states.back() == GameState::SERVE_OPTIONS_BREW_MODE; }));
        if (c.shown) {
            EXPECT_EQ(station->drinkNameText->text, c.shown);
        }
        engine::ui::driver::Click(station->serveGlassButton->gameObject());
        ASSERT_EQ(link.saved.size(), 1u);
        EXPECT_EQ(link.saved[0].drinkName, c.recorded);
        scene.world.RunFor(1.0);
    }
}

TEST_F(Station, ResetsDoNotOverlapAndCaptionsAreUpperCased) {
    QL_Static::localizer.reset();
    Open();
    Fill({I::greentea, I::ginger});
    // The trash-like animated reset, then at once an instant one and a refill: the stale
    // routine must not empty the refilled slot.
    station->ResetIngredients(false);
    // One step lets the animated reset get under way, so the instant reset that follows has a
    // running routine to overtake.
    scene.world.Step();
    station->ResetIngredients(true);
    Click(I::greentea);
    // Long enough for a leftover routine to do its damage, which the next three checks would see
    // as an empty slot, a count of 0 or a faded icon.
    scene.world.RunFor(1.5);
    EXPECT_EQ(station->arrIngredient[0], I::greentea);
    EXPECT_EQ(station->glass_value, 1);
    EXPECT_FLOAT_EQ(station->brewingIcons[0].brewingIconImage->color.a, 1.0f);
    // Without a term the authored name shows, upper-cased per code point.
    auto tea = QL_Static::GetIngredientScriptableObject(I::greentea);
    std::string saved = tea->ingredientName;
    // In UTF-8 é is two bytes, so upper-casing byte by byte as ASCII would leave it small. The
    // name is changed on the record itself and has to be put back afterwards.
    tea->ingredientName = "Thé vert";
    station->ResetIngredients(true);
    Click(I::greentea);
    EXPECT_EQ(station->brewingIcons[0].brewingIconText->text, "THÉ VERT");
    tea->ingredientName = saved;
    // The reset button does nothing with no slot filled.
    station->ResetIngredients(true);
    engine::ui::driver::Click(station->resetBrewingButton->gameObject());
    EXPECT_TRUE(station->resetBrewingButton->interactable);
}

TEST_F(Station, EmptyShelfAndShoulderHandBack) {
    scene.UsePad(true);
    Open();
    Click(I::coffee);
    link.phoneLastActiveState = State::PHONE_HOME;
    // A state that is neither of the possible outcomes, so it shows whether the shoulder button
    // acted: with the phone last on its home screen nothing changes, with BREWING the station
    // takes the input back.
    scene.input->ChangeStateController(State::TWEENING);
    station->HandleShoulderButton();
    EXPECT_EQ(scene.input->currentState, State::TWEENING);
    link.phoneLastActiveState = State::BREWING;
    station->HandleShoulderButton();
    EXPECT_EQ(scene.input->currentState, State::BREWING);
    EXPECT_TRUE(ButtonOf(I::coffee)->IsSelected());

    // With no ingredient buttons at all, both selection calls have to cope with an empty list, and
    // the selection falls back to the reset button.
    station->ingredientsButtons.clear();
    station->ResetIngredients(true);
    station->SelectCocoa();
    station->SelectAnyInteractableIngredient();
    EXPECT_TRUE(station->resetBrewingButton->IsSelected());
}

}  // namespace

namespace {

TEST_F(Station, LatteArtHandOffReturnAndServe) {
    Open();
    Brew({I::coffee, I::milk, I::milk});
    EXPECT_GE(link.Count("CloseSmartPhoneBrewMode"), 1u);  // the phone closes while the glass shows
    engine::ui::driver::Click(station->latteArtButtonComp->gameObject());
    EXPECT_EQ(link.states.back(), GameState::TWINNING);
    scene.world.RunFor(1.0);
    EXPECT_EQ(link.Count("ActivateLatteArt"), 1u);
    // Resting one full screen height up puts the options out of view while latte art is shown;
    // coming back returns them to 0.
    EXPECT_FLOAT_EQ(station->glassOptionsPanel->anchoredPosition().y, static_cast<float>(engine::Screen::height()));
    // Back without serving: the glass and its options come in again.
    station->GlassAnimationIn();
    scene.world.RunFor(1.0);
    EXPECT_FLOAT_EQ(station->glassOptionsPanel->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(station->handPanel->anchoredPosition().x, 0.0f);
    // Serving from the latte-art screen.
    station->ServeGlassDrinkLatteArt();
    ASSERT_EQ(link.judged.size(), 1u);
    // The second half of the judged pair is true for a latte-art serve. The saved drink carries
    // the same mark, and the serve counts as latte art and not as normal.
    EXPECT_TRUE(link.judged[0].second);
    EXPECT_TRUE(link.saved[0].latteArt);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK_LATTEART), 1.0f);
    EXPECT_EQ(StatKey(QL_GameStatisticType::SERVE_DRINK_NORMAL), 0.0f);
}

TEST_F(Station, GameStatesGoToTheStoryControllerElseTheEndlessOne) {
    station->ChangeGameState(GameState::TWINNING);
    link.storyController = false;
    // Neither controller is present at this point, so BREW_MODE is dropped: it must appear in
    // neither list below, nor be delivered once the endless controller arrives.
    station->ChangeGameState(GameState::BREW_MODE);
    link.endlessController = true;
    station->ChangeGameState(GameState::LATTEART);
    EXPECT_EQ(link.states, (std::vector<GameState>{GameState::TWINNING}));
    EXPECT_EQ(link.endlessStates, (std::vector<GameState>{GameState::LATTEART}));
}

TEST_F(Station, ClosingWithoutTweeningStillSlidesTheGlassOut) {
    Open();
    station->ToggleBrewCanvas(false, true, "", nullptr);
    scene.world.Step(2);
    // The canvas is already off to the side by its own width after two steps, yet the dialogue
    // state is held back until the glass has had time to slide out.
    EXPECT_FLOAT_EQ(station->brewCanvas->anchoredPosition().x, station->brewCanvas->rect().width);
    EXPECT_NE(link.states.back(), GameState::DIALOGUE_INGAME);
    scene.world.RunFor(1.0);
    EXPECT_EQ(link.states.back(), GameState::DIALOGUE_INGAME);
    EXPECT_EQ(link.Count("MoveCameraBrewMode(out)"), 1u);
}

TEST_F(Station, BrewFramesTakeTheSecondIngredientThatIsNotTheBase) {
    auto ginger = QL_Static::GetIngredientScriptableObject(I::ginger);
    struct Case {
        std::vector<I> triple;
        bool defaultSecond;
    };
    // Three coffees have no ingredient other than the base, so frame 1 falls back to the default
    // picture and sound. In coffee, ginger, coffee the ginger supplies it.
    for (const Case& c : {Case{{I::coffee, I::coffee, I::coffee}, true}, Case{{I::coffee, I::ginger, I::coffee}, false}}) {
        station->ResetIngredients(true);
        for (I k : c.triple) station->AddIngredient(k, nullptr);
        station->SetImageAnimationBrew();
        if (c.defaultSecond) {
            EXPECT_EQ(station->brewSceneAnimationImage[1]->sprite, station->defaultStatsBrewAnimation);
            EXPECT_EQ(station->brewSceneAnimationSFX[1], station->statsBrewSFX);  // played once
        } else if (!ginger->ingredientAnimationImage.empty()) {
            EXPECT_EQ(station->brewSceneAnimationImage[1]->sprite->name, ginger->ingredientAnimationImage);
        }
        EXPECT_EQ(station->brewSceneAnimationSFX[2], station->waterBrewSFX);
    }
}

}  // namespace

namespace {

TEST_F(Station, AButtonWithoutARecordStaysDisabledWithoutTooltip) {
    auto* honey = ButtonOf(I::honey);
    auto* ib = honey->GetComponent<QL_IngredientButton>();
    // The record goes from the shared list and from the button's own pointer before Init runs
    // again, so the button has nowhere left to get it from.
    QL_Static::ingredientList.erase(I::honey);
    ib->ingredientSO.reset();
    ib->Init();
    EXPECT_TRUE(ib->tooltipDescriptionText.empty());
    Open();
    Click(I::tea);
    // Withdraws any preview the tea button may have left, so the flag checked below can only come
    // from hovering honey.
    engine::ui::driver::Unhover(ButtonOf(I::tea)->gameObject());
    EXPECT_FALSE(honey->interactable);
    engine::ui::driver::Hover(honey->gameObject());
    EXPECT_FALSE(station->isPreviewStatsActive);
    EXPECT_EQ(station->AddIngredient(I::honey, honey), -1);
}

}  // namespace
