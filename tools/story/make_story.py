#!/usr/bin/env python3
"""Writes the story's flowcharts (assets/flowcharts/Day<N>.json, AfterCredits.json, BadEnding.json)
and their English line terms (assets/localization/narrative.csv) from the content tables and
the orders of assets/data/orders.json.

Each day: the daily cast arrives, every brew event of the day is ordered in table order, each
outcome block its rules name exists and goes on with the day; the custom branches and arc marks
below are placed where the story needs them. Run from the source tree's root after a content
change; command ids are stable as long as the content and this script are."""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "game", "content")


def read(name):
    with open(os.path.join(CONTENT, name), encoding="utf-8") as f:
        return f.read()


with open(os.path.join(ROOT, "assets", "data", "orders.json"), encoding="utf-8") as f:
    ORDERS = json.load(f)["brewEvents"]
EVENTS = [(brew, e["targetCharacterBrew"]) for brew, e in ORDERS.items()]
RULES = {brew: [(r["targetBlock"], r["targetCharacter"], r["affectionPoints"], r.get("rules", []))
                for r in e["branchingRules"]] for brew, e in ORDERS.items()}
CAST = {int(m.group(1)): re.findall(r'"(\w+)"', m.group(2))
        for m in re.finditer(r'\{(\d+), \{([^}]*)\}\}', read("QL_DailyAppearingCharacterDatabase.cpp"))}
DRINKS = {m.group(1): m.group(2) for m in re.finditer(r'\{"(\w+)", "([^"]+)", Ing::', read("QL_DrinkList.cpp"))}
DAYS = sorted(CAST)
with open(os.path.join(ROOT, "assets", "data", "characters.json"), encoding="utf-8") as f:
    SKELETONS = {k: os.path.basename(v.get("skeletonDataCharacter", ""))
                 for k, v in json.load(f)["characters"].items()}
# Stage points a customer takes, in turn: the first is the one the brewing camera frames beside
# its panel; one who arrives while another is still at the bar takes the next free one.
STAGE_POINTS = ["MiddleRight", "MiddleLeft", "Right", "Left"]


def idle_animation(who):
    """The character's front-facing idle loop, from its skeleton's own animation names."""
    skeleton = SKELETONS.get(who, "")
    with open(os.path.join(ROOT, "assets", "skeletons", skeleton + ".json"), encoding="utf-8") as f:
        names = list(json.load(f).get("animations", {}))
    wanted = skeleton.replace("_skeleton", "") + "-look_front_idle"
    if wanted not in names:
        sys.exit("make_story: skeleton %s of %s has no %s" % (skeleton, who, wanted))
    return wanted


def day_of(brew):
    return int(brew[4:].split("-")[0])


def hint(conditions):
    """The order as the customer says it, from the first rule's conditions."""
    parts = []
    for c in conditions:
        if not isinstance(c, dict):
            continue
        (kind, arg), = c.items()
        if kind == "specific_drink":
            return "One " + DRINKS.get(arg, arg) + ", please."
        if kind == "must_contain_base":
            parts.append("on " + arg)
        elif kind == "must_contain_x":
            parts.append("with " + arg)
        elif kind == "must_not_contain_x":
            parts.append("no " + arg)
        elif kind == "latte_art" and arg:
            parts.append("with a little latte art")
        elif kind == "previous_order":
            parts.append("the same as the last customer had")
        elif kind == "specific_stat":
            names = ["sweet", "bitter", "warm", "cool"]
            picked = [names[i] for i, v in enumerate(arg) if v >= 0]
            if picked:
                parts.append("something " + " and ".join(picked))
    return ("Something " + ", ".join(parts) + ", please.") if parts else "Surprise me."


REACTION = {
    "SpecificOrder": "Exactly what I wanted. Thank you, {$barista_name}.",
    "CorrectOrder": "That hits the spot.",
    "NotSoCorrectOrder": "Not quite what I meant, but it will do.",
    "WrongOrder": "This is not what I asked for.",
}


def word(block):
    for w in ("NotSoCorrectOrder", "SpecificOrder", "CorrectOrder", "WrongOrder"):
        if block.startswith(w):
            return w
    return "CorrectOrder"


class Chart:
    def __init__(self, name):
        self.name = name
        self.blocks = []
        self.index = {}
        self.next_id = 1
        self.terms = []
        self.late = []  # stage commands, numbered after every other command
        self.extras = []  # story touches added later, numbered after the stage commands

    def block(self, name, entry=False, description=""):
        if name in self.index:
            return self.index[name]
        b = {"name": name, "commands": []}
        if description:
            b["description"] = description
        if entry:
            b["entry"] = True
        self.index[name] = b
        self.blocks.append(b)
        return b

    def cmd(self, blk, type_, **params):
        c = {"id": self.next_id, "type": type_}
        self.next_id += 1
        c.update(params)
        blk["commands"].append(c)
        if type_ == "Say":
            speaker = params.get("character", "")
            self.terms.append(("SAY.%s.%d.%s" % (self.name, c["id"], speaker.lower()), params["text"]))
        return c

    def say(self, block, text, character=None):
        if character:
            self.cmd(block, "Say", character=character, text=text)
        else:
            self.cmd(block, "Say", text=text)

    def stage(self, blk, who, display, point=None):
        """Shows a customer at a point (fading in) or hides them. Numbered by number_late(), so
        adding stage commands leaves every line's id, and so its term, as it was."""
        c = {"id": None, "type": "PortraitSpine", "character": who, "display": display}
        if point:
            c["toPosition"] = point
        if display == "Show":
            c["animations"] = [{"name": idle_animation(who), "loop": True}]
        blk["commands"].append(c)
        self.late.append(c)

    def number_late(self):
        for c in self.late:
            c["id"] = self.next_id
            self.next_id += 1
        self.late = []

    def extra(self, blk, type_, **params):
        """A command added to the story after its first cut (music, sounds, the camera, comic
        pages, the barista's lines...). Numbered by number_extras() after every other command,
        so each earlier command keeps its id, and every line its term."""
        c = {"id": None, "type": type_}
        c.update(params)
        blk["commands"].append(c)
        self.extras.append(c)
        return c

    def extra_say(self, blk, text, character=None):
        if character:
            return self.extra(blk, "Say", character=character, text=text)
        return self.extra(blk, "Say", text=text)

    def number_extras(self):
        for c in self.extras:
            c["id"] = self.next_id
            self.next_id += 1
            if c["type"] == "Say":
                speaker = c.get("character", "")
                self.terms.append(("SAY.%s.%d.%s" % (self.name, c["id"], speaker.lower()), c["text"]))
        self.extras = []

    def write(self, folder):
        doc = {
            "name": self.name,
            "localizationId": self.name,
            "description": "Generated by tools/story/make_story.py; placeholder lines.",
            "variables": [{"key": "barista_name", "type": "string", "value": ""},
                          {"key": "affection", "type": "integer", "value": 0}],
            "blocks": self.blocks,
        }
        with open(os.path.join(folder, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2, ensure_ascii=False)
            f.write("\n")


# Custom branches by the step they follow: (day, after order number or "end") -> branch ids,
# and what each target block does besides its line: arc marks and the block it goes on to.
BRANCH_AFTER = {
    (1, 2): ["CustomBranch-BaristaArc1"],
    (3, 4): ["CustomBranch-BaristaArc2"],
    (7, 0): ["CustomBranch7-BrannocTest1"],
    (8, 0): ["CustomBranch8-BrannocTest2"],
    (8, 3): ["CustomBranch8-Zephan", "CustomBranch-BaristaArc3"],
    (11, 2): ["CustomBranch11-Odalys"],
    (11, 3): ["CustomBranch11-MirelCorrin"],
    (12, 0): ["CustomBranch12-Odalys", "CustomBranch12-Brannoc"],
    (13, 0): ["CustomBranch13-BrannocAnselm"],
}
BRANCH_TARGETS = {
    "CustomBranch-BaristaArc1": {"Chapter1-Secret": ["BaristaSecretArcGood1"], "Chapter1-2-1": []},
    "CustomBranch-BaristaArc2": {"Chapter3-Secret": ["BaristaSecretArcGood2"], "Chapter3-5-1": []},
    "CustomBranch-BaristaArc3": {"Chapter8-Secret": ["BaristaSecretArcGood3"], "Chapter8-Normal": []},
    "CustomBranch7-BrannocTest1": {"Chapter7-BrannocSuc1": [], "Chapter7-BrannocFail1": []},
    "CustomBranch8-BrannocTest2": {"Chapter8-BrannocSuc2": [], "Chapter8-BrannocFail2": []},
    "CustomBranch8-Zephan": {"Chapter8-4-MilkyWay": ["ZephanArcEnding"], "Chapter8-4-2": []},
    "CustomBranch11-Odalys": {"Chapter11-3a-Espresso": [], "Chapter11-3b-Wrong": []},
    "CustomBranch11-MirelCorrin": {"Chapter11-3-1a-MaxAll": ["MirelCorrinArcGoodEnding"],
                                   "Chapter11-3-1b-MaxOne": ["MirelCorrinArcNormalEnding"],
                                   "Chapter11-3-1c-NoOne": ["MirelCorrinArcNormalEnding"]},
    "CustomBranch12-Odalys": {"Chapter12-1a-Coffee": [], "Chapter12-1b-NoCoffee": []},
    "CustomBranch12-Brannoc": {"Chapter12-1a-Brannochad": [], "Chapter12-1b-NoBrannochad": []},
    "CustomBranch13-BrannocAnselm": {"Chapter13-BrannocSafe": [], "Chapter13-NoBrannoc": []},
}
TARGET_LINES = {
    "Secret": "For a moment the cafe feels older than the city around it.",
    "Suc": "Brannoc breathes out slowly. The drink worked.",
    "Fail": "Brannoc's hands shake around the cup.",
    "MilkyWay": "Zephan looks up at the ceiling as if it were full of stars.",
    "Espresso": "Odalys stares into the cup and says nothing for a while.",
    "Wrong": "Odalys pushes the cup away, smiling anyway.",
    "MaxAll": "Mirel and Corrin finally sit at the same table.",
    "MaxOne": "Only one of them stays to talk.",
    "NoOne": "Both of them leave early tonight.",
    "Coffee": "Odalys remembers the coffee from last night.",
    "NoCoffee": "Odalys orders as if yesterday never happened.",
    "Brannochad": "Brannoc is calm tonight.",
    "NoBrannochad": "Brannoc keeps glancing at the moon.",
    "Safe": "Brannoc and Anselm laugh about the full moon.",
    "NoBrannoc": "Brannoc's seat stays empty.",
}
# Arc marks in the outcome blocks of an order.
OUTCOME_MARKS = {"SpecificOrder12-6": ["LisetteAnselmArcGoodEnding"], "WrongOrder12-6": ["LisetteAnselmArcNormalEnding"]}
# The last night's finale, after its orders: (block, line, marks, then: a branch id or a block).
FINALE = [
    ("Chapter14", "Closing time on the last night. Everyone is still here.", [], "CustomBranch14-BrannocHad"),
    ("Chapter14-BrannocHad", "Brannoc raises the cup he ordered two nights ago.", [], "CustomBranch14-BrannocOsric"),
    ("Chapter14-BrannocOsric", "Osric and Brannoc leave together, arguing happily.", ["OsricBrannocArcGoodEnding"], "Chapter14-2"),
    ("Chapter14-1-1", "Brannoc leaves alone.", ["OsricBrannocArcNormalEnding"], "Chapter14-2"),
    ("Chapter14-2", "Mirel and Corrin are at the window.", [], "CustomBranch-CorMirelEnd"),
    ("Chapter14-SheDid", "Mirel finally says it.", [], "Chapter14-3"),
    ("Chapter14-SheDidnt", "Mirel keeps it to herself.", [], "Chapter14-3"),
    ("Chapter14-3", "Hollis waits for Nerine by the door.", [], "CustomBranch-HoNerine"),
    ("Chapter14-HolNerine", "Hollis and Nerine walk out into the rain together.", ["NerineHollisArcGoodEnding"], "Chapter14-4"),
    ("Chapter14-NoHolNerine", "Hollis goes home alone.", ["NerineHollisArcNormalEnding"], "Chapter14-4"),
    ("Chapter14-4", "Odalys is the last one at the counter.", [], "CustomBranch-OdalysPub"),
    ("Chapter14-OdalysGood", "Odalys smiles: this place kept her going.", ["OdalysArcGoodEnding"], "Chapter14-5"),
    ("Chapter14-OdalysBad", "Odalys pays and leaves without a word.", ["OdalysArcNormalEnding"], "Chapter14-5"),
    ("Chapter14-5", "The last light in the street goes out.", [], "CustomBranch-BaristaArc4"),
    ("Chapter14-Secret", "The cafe remembers every night it was open.", ["BaristaSecretArcGood4"], "Chapter14-End"),
    ("Chapter14-End", "And then it is morning.", [], "end"),
]
AFTER_CREDITS = [
    ("AfterCredits", "A week later, the cafe opens again.", [], "CustomBranch-OdalysArc"),
    ("Chapter14-OdalysGood2", "Odalys is back, with a story about everyone.", [], "AfterCredits-3"),
    ("Chapter14-OdalysBad", "A postcard from Odalys lies on the counter.", [], "AfterCredits-3"),
    ("AfterCredits-3", "Someone has left a moon-shaped cup by the sink.", [], "CustomBranch-BrannocAch"),
    ("ChapterAchievementBrannoc", "Brannoc waves from across the street.", [], "AfterCredits-4"),
    ("AfterCredits1", "The street is quiet.", [], "AfterCredits-4"),
    ("AfterCredits-4", "You turn the sign to OPEN.", [], "CustomBranch-BaristaArc5"),
    ("AfterCredits-Post", "For once, you know exactly who you are.", ["BaristaSecretArcGood5"], "notice"),
    ("AfterCredits2", "Another night begins.", [], "notice"),
]


with open(os.path.join(ROOT, "assets", "data", "days.json"), encoding="utf-8") as f:
    _days = json.load(f)
    RAINY = {int(k[3:]) for k, v in _days["days"].items()
             if _days["weather"].get(v.get("weatherData", ""), {}).get("smallRainEmission", 0) > 0}
with open(os.path.join(ROOT, "assets", "data", "gallery.json"), encoding="utf-8") as f:
    GALLERY = set(json.load(f)["gallery"])
# What the barista says back to the night's first greeting.
BARISTA_REPLY = {
    1: "Evening. Sit wherever you like, the kettle is on.",
    2: "Evening. Wet out there? Come in, come in.",
    3: "Good to see you. The usual, or something new tonight?",
    4: "Evening. You look like you need something warm.",
    5: "Evening. Mind the puddle by the door.",
    6: "Evening. It is a quiet one so far.",
    7: "Evening. The moon is bright tonight.",
    8: "Evening. Dry your coat by the heater.",
    9: "Evening. I saved your seat.",
    10: "Evening. Busy night, it seems.",
    11: "Evening. Stay close to the counter, the storm is getting worse.",
    12: "Evening. One more night before the end of the week.",
    13: "Evening. Last night of the season. Let's make it a good one.",
}


def story_touches(chart, d, opening, on_stage_first):
    """What happens at the counter between the arrivals and the first order: music and rain,
    a comic page, a phone that is not to be touched, a drink learned, a close look, a fade."""
    if d in RAINY:
        chart.extra(opening, "QL_PlayAmbienceCommand", clip="RainAmbience", loop=True)
    if d == 2:
        # Kessa's rumour as a comic page, over the story's own song (the music app waits).
        chart.extra(opening, "QL_PlayAudioCommand", clip="MainMenuThemeNight", loop=True)
        chart.extra(opening, "QL_ComicPanelAnimationCommand", description="A slower zoom for the rumour",
                    zoomAnimationTime=0.4, zoomEasing="InOutBack")
        chart.extra(opening, "QL_ComicPanelCommand", comicLayout="comicPanleLayout4Default")
        chart.extra_say(opening, "Did you hear? Someone saw a wolf on the tram line last night.", "Kessa")
        chart.extra_say(opening, "A wolf? In the middle of the city?", "Barista")
        chart.extra_say(opening, "That is what the paper will say tomorrow, you'll see.", "Kessa")
        chart.extra(opening, "QL_ComicPanelCommand", setactiveComicPanel=False)
        chart.extra(opening, "QL_MaintenanceMusicAppCommand", description="The rumour is told; the radio is free again")
    if d == 3:
        # Hollis will not talk to someone looking at a phone.
        chart.extra(opening, "QL_ToggleBlockSmartPhoneCommand", description="Hollis wants your attention",
                    blockToExecute="PhoneReaction3", character=on_stage_first)
        chart.extra_say(opening, "Could you put the phone away for a minute? This is important.", on_stage_first)
        chart.extra_say(opening, "My sister is getting married, and I am the one giving the toast.", on_stage_first)
        chart.extra_say(opening, "Sorry. Go on, I'm listening.", "Barista")
        chart.extra(opening, "QL_ToggleBlockSmartPhoneCommand", description="Hollis is done")
    if d == 4:
        chart.extra(opening, "QL_CameraZoomCommand", camera="Zoom", position="MiddleRight")
        chart.extra_say(opening, "Between you and me, I have not slept in three days.", on_stage_first)
        chart.extra(opening, "QL_CameraZoomCommand", camera="StartingPos", tweenTime=0.8)
    if d == 7:
        chart.extra(opening, "QL_FadeInCommand", description="Later that night")
        chart.extra_say(opening, "Later that night, the moon comes out from behind the clouds.")
        chart.extra(opening, "QL_FadeOutCommand", description="Back at the counter")
    if d == 8:
        chart.extra(opening, "QL_FadingCommand", description="A car splashes past", fadingTime=2.0, audioClip="CarPassing")


def arrival_touches(chart, d, opening, who, first, introduced_now):
    """A customer's arrival: footsteps, the door bell, and what the night has for them."""
    if first:
        chart.extra_say(opening, BARISTA_REPLY[d], "Barista")
    if introduced_now and ("GalleryProfile" + who) in GALLERY:
        chart.extra(opening, "QL_UnlockGalleryCommand", unlockKey="GalleryProfile" + who,
                    description="%s's portrait for the gallery" % who)
    if d == 3 and who == "Lisette":
        chart.extra_say(opening, "My grandmother made a drink with milk, cinnamon and honey. "
                                 "She called it a Bedchamber. You should try it.", who)
        chart.extra(opening, "QL_UnlockDrinkCommand", drinkToUnlock=["Bedchamber"], description="Lisette's recipe")
    if d == 5 and who == "Odalys":
        chart.extra(opening, "QL_ReadAffectionCommand", character="Odalys")
        chart.extra(opening, "If", variable="affection", compare=">=", value=3)
        chart.extra_say(opening, "You remembered how I take it. That means more than you think.", who)
        chart.extra(opening, "Else")
        chart.extra_say(opening, "Just something hot tonight. Don't make a fuss.", who)
        chart.extra(opening, "End")
    if d == 6 and who == "Anselm":
        chart.extra(opening, "QL_ChangePhotoProfileCharacterCommand", character="Anselm", photoProfieIndex=0)
        chart.extra_say(opening, "Anselm shows you the new picture on his profile: a cat, of course.")


def reaction_blocks(chart, d):
    """The blocks a blocked phone runs when the player reaches for it anyway."""
    if d == 3:
        who = CAST[d][0]
        b = chart.block("PhoneReaction3", description="Hollis frowns at the phone.")
        c = {"id": None, "type": "PortraitSpine", "character": who, "display": "Show", "toPosition": "MiddleRight",
             "animations": [{"name": idle_animation(who).replace("_idle", "_angry"), "loop": True}]}
        b["commands"].append(c)
        chart.extras.append(c)
        chart.extra(b, "Wait", duration=1.0)
        chart.extra(b, "QL_RunLastActiveAnimationCommand", description="Hollis calms down")


def chain(chart, spec, end_cmd):
    for name, line, marks, then in spec:
        b = chart.block(name, entry=name in ("AfterCredits",))
        chart.say(b, line)
        for m in marks:
            chart.cmd(b, "QL_StoryArcFlagCommand", storyArc=m)
        if then.startswith("CustomBranch"):
            chart.cmd(b, "QL_CustomBranchingCommand", customBranchSO=then)
        elif then in ("end", "notice"):
            chart.cmd(b, end_cmd)
        else:
            chart.cmd(b, "Call", block=then)


def line_for(target):
    for key, text in TARGET_LINES.items():
        if target.endswith(key) or ("-" + key) in target:
            return text
    return "The night goes on."


def make_day(d, introduced):
    chart = Chart("Day%d" % d)
    events = [e for e in EVENTS if day_of(e[0]) == d]
    steps = []  # ("branch", id) or ("order", n, brewId, character)
    for branch in BRANCH_AFTER.get((d, 0), []):
        steps.append(("branch", branch))
    for n, (brew, who) in enumerate(events, 1):
        steps.append(("order", n, brew, who))
        for branch in BRANCH_AFTER.get((d, n), []):
            steps.append(("branch", branch))
    first = "Chapter1" if d == 1 else "Chapter%d-1" % d

    def step_block(i):
        if i >= len(steps):
            return "Chapter14" if d == DAYS[-1] else "EndOfDay%d" % d
        if i == 0:
            return first
        s = steps[i]
        if s[0] == "order":
            return ("Chapter%d-%d" % (d, s[1])) if s[1] >= 2 else "Order%d-1" % d
        return "Branch%d-%d" % (d, i)

    if d > 1:
        news = chart.block("Newspaper", entry=True, description="The day's counter newspaper.")
        chart.cmd(news, "QL_NewspaperCommand", displayMode="display")
    opening = chart.block(first, entry=True, description="The day's chapter.")
    chart.cmd(opening, "QL_AutoSaveCommand", description="Start of day %d" % d)
    chart.cmd(opening, "QL_ToggleSaveGameCommand", enableSave=True)
    if d > 1:
        chart.cmd(opening, "QL_NewspaperCommand", displayMode="hide")
    chart.say(opening, "Night %d. The cafe opens at midnight." % d)
    # Who stands at the bar: a customer's visit runs from their first order of the night to the
    # outcome of their last, and visits that overlap share the bar, each at its own point. The
    # one who orders first is at the bar from coming in; everyone else greets as they come in,
    # then sits down until their order.
    last_order = {s[3]: i for i, s in enumerate(steps) if s[0] == "order"}
    on_stage = {}  # who -> stage point

    def show(blk, who):
        if who not in on_stage:
            on_stage[who] = next(p for p in STAGE_POINTS if p not in on_stage.values())
            chart.stage(blk, who, "Show", on_stage[who])

    first_order = steps[0][3] if steps and steps[0][0] == "order" else None
    if d == 1:
        chart.extra(opening, "QL_PlayAudioCommand", clip="CafeEvening", loop=False)
    for n, who in enumerate(CAST[d]):
        show(opening, who)
        chart.extra(opening, "QL_PlayFootstepSFXCommand", character=who, footstepType="comein", clip="FootstepsIn")
        chart.extra(opening, "QL_PlaySFXCommand", clip="DoorBell")
        chart.say(opening, "%s comes in out of the night." % who)
        chart.say(opening, "Evening, {$barista_name}.", who)
        introduced_now = who not in introduced
        if who not in introduced:
            introduced.add(who)
            chart.cmd(opening, "QL_UnlockCharacterCommand", character=who, descriptionKeys=[0])
        arrival_touches(chart, d, opening, who, n == 0, introduced_now)
        if who != first_order:
            chart.stage(opening, who, "Hide")
            del on_stage[who]
    story_touches(chart, d, opening, first_order)
    for i, s in enumerate(steps):
        b = chart.block(step_block(i))
        nxt = step_block(i + 1)
        if s[0] == "branch":
            chart.cmd(b, "QL_CustomBranchingCommand", customBranchSO=s[1])
            for target, marks in BRANCH_TARGETS[s[1]].items():
                t = chart.block(target)
                chart.say(t, line_for(target))
                for m in marks:
                    chart.cmd(t, "QL_StoryArcFlagCommand", storyArc=m)
                if target == "Chapter8-4-MilkyWay":
                    chart.extra(t, "QL_UnlockAchievementCommand", achievement="ACH_ZEPHAN_BARISTA")
                chart.cmd(t, "Call", block=nxt)
            continue
        _, n, brew, who = s
        rules = RULES[brew]
        show(b, who)
        chart.say(b, hint(rules[0][3]), who)
        chart.cmd(b, "QL_BrewingCommand", brewEventSO=brew)
        for block, target_char, _pts, _cond in rules:
            if block in chart.index:
                continue
            o = chart.block(block)
            chart.cmd(o, "QL_CutInDrinkCommand")
            chart.say(o, REACTION[word(block)], who)
            if word(block) == "WrongOrder":
                # A wrong drink sends the customer off unhappy: the barista's name suffers too.
                chart.say(o, "%s leaves the cup half full." % who)
                chart.cmd(o, "QL_RaiseAffectionCommand", character=target_char, raiseBy=-3,
                          description="Upset by a wrong drink")
            for m in OUTCOME_MARKS.get(block, []):
                chart.cmd(o, "QL_StoryArcFlagCommand", storyArc=m)
            if last_order[who] == i:
                chart.stage(o, who, "Hide")
            chart.cmd(o, "Call", block=nxt)
        if last_order[who] == i:
            del on_stage[who]
    if d == DAYS[-1]:
        chain(chart, FINALE, "QL_EndGame")
    else:
        end = chart.block("EndOfDay%d" % d)
        chart.say(end, "The last customer leaves. Closing time.")
        chart.cmd(end, "QL_EndDay")
    chart.number_late()
    reaction_blocks(chart, d)
    chart.number_extras()
    return chart


def main():
    flow = os.path.join(ROOT, "assets", "flowcharts")
    for f in os.listdir(flow):
        if f.endswith(".json"):
            os.remove(os.path.join(flow, f))
    charts = []
    introduced = set()
    for d in DAYS:
        charts.append(make_day(d, introduced))
    after = Chart("AfterCredits")
    chain(after, AFTER_CREDITS, "QL_ShowEndingNotifCommand")
    # The end-game credit cards open the after-credits block; made last so every other command
    # keeps its id. Each waits 5 s, past the card's own 4 s, so no card is shown twice.
    first = after.index["AfterCredits"]
    cards = [after.cmd(first, "QL_CreditFade", description="Credit card %d" % (i + 1), tweenTime=5.0) for i in range(4)]
    first["commands"] = cards + first["commands"][:-len(cards)]
    charts.append(after)
    bad = Chart("BadEnding")
    for d in DAYS[1:]:
        b = bad.block("Chapter%d" % d, entry=True, description="The bad ending, reached on day %d." % d)
        bad.say(b, "Night %d. Nobody comes in." % d)
        bad.say(b, "The regulars have found other places to spend their nights.")
        bad.say(b, "You turn the sign to CLOSED for good.")
        bad.cmd(b, "QL_BadEndingCommand")
    charts.append(bad)
    terms = []
    for c in charts:
        c.write(flow)
        terms += c.terms
    with open(os.path.join(ROOT, "assets", "localization", "narrative.csv"), "w", encoding="utf-8") as f:
        f.write("Key,English\n")
        for key, text in terms:
            f.write('%s,"%s"\n' % (key, text.replace('"', '""')))
    print("%d flowcharts, %d lines" % (len(charts), len(terms)))


if __name__ == "__main__":
    sys.exit(main())
