/*
 * Turns the brew event, custom branch and story arc ending sections of parsed JSON into shared
 * records in a content library, logging each problem with its file, line and record. A reading
 * context travels down through records, rules and conditions; a fault marks the context it was
 * found in, and the caller decides how far up it spreads. Names that may belong to records read
 * later are queued as references, so resolving them must wait until the sections they point into
 * have been read. The place of each kept record and rule is stored in the library, which serves
 * both to find duplicate definitions and to give a position to the later check of target blocks.
 */
#include "game/content/QL_OrderData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/NearName.h"
#include "game/content/QL_ContentRows.h"
#include "game/persistence/QL_AchievementData.h"

namespace nc::content {

namespace {

using Json = engine::platform::JsonValue;
namespace pj = engine::platform;

// The place a problem is reported at: the record, and the line of the innermost object read.
struct Where {
    // Held by reference, so the data file must outlive the context and its copies. Its library,
    // reference queue and line lookup are shared by every level of nesting.
    QL_DataFile& data;
    std::string kind, key;
    int line = 0;
    bool failed = false;  // a fault that drops the rule or record being read

    // Logs and lets reading go on, for faults the record can live with, such as an unknown field
    // or a name that resolves to nothing. The problem text continues a sentence that starts with
    // the record's kind and key.
    void Error(const std::string& problem) { LogDataError(data.file, line, kind, key, problem); }
    // For faults that make the object unusable. Only this context is marked: the flag does not
    // reach the context it was made from, so callers copy it upward where the outer object must
    // fail too.
    void Drop(const std::string& problem) {
        Error(problem);
        failed = true;
    }
    // Makes the context for a nested value. It starts with failed cleared, so one bad rule does
    // not condemn its siblings, and keeps the outer line when the value has no positive line of
    // its own.
    Where At(const Json& v) const {
        Where w{data, kind, key, line};
        if (const int l = data.LineOf(v); l > 0) w.line = l;
        return w;
    }
    // Queues a lookup for QL_ResolveDataReferences. The apply function both performs the lookup
    // and stores its result, returning false when the target is missing; known lists the valid
    // names for the suggestion. The current line is queued too, since this context is gone by
    // then.
    void Refer(std::string what, std::string target, std::function<bool(const QL_ContentLibrary&)> apply,
               std::function<std::vector<std::string>(const QL_ContentLibrary&)> known) {
        // The values are given by position, so their order must follow the fields of
        // QL_DataReference.
        data.references.push_back(
            {data.file, kind, key, std::move(what), std::move(target), std::move(apply), line, std::move(known)});
    }
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The members of a record or rule object, each checked against the fields it may have; an
// unknown field is reported (with the field it was likely meant to be) and skipped.
bool ForFields(Where& w, const Json& obj, const std::vector<std::string>& fields, const std::string& what,
               const std::function<void(std::string_view, const Json&)>& each) {
    if (!obj.IsObject()) {
        w.Drop(what + " is not an object (" + pj::JsonDescribe(obj) + ") and is dropped");
        return false;
    }
    // A parsed object can hold the same name more than once, and the loop below visits each
    // occurrence in order, so a later plain value overwrites an earlier one.
    for (const auto& name : pj::JsonDuplicateNames(obj)) w.Error(what + " gives " + Quoted(name) + " twice; the last is used");
    // Only listed names reach the callback, which is why callbacks here can treat their last else
    // as the one remaining field. Adding a name to a list therefore needs a branch of its own in
    // the callback, or it would be read as that last field.
    for (const auto& m : obj.GetObject()) {
        const std::string_view name = pj::JsonStringView(m.name);
        if (std::find(fields.begin(), fields.end(), name) == fields.end())
            w.Error(what + " has unknown field " + Quoted(name) + engine::DidYouMean(name, fields));
        else
            each(name, m.value);
    }
    // True means only that the value was an object. Faults found in its fields show in the failed
    // flag of the context.
    return true;
}

std::optional<std::string> Text(Where& w, const Json& v, const std::string& field, bool emptyAllowed = false) {
    std::string s;
    // With emptyAllowed an empty text is a valid result, distinct from the empty optional that
    // stands for a fault; callers that allow it must tell the two apart.
    if (!pj::JsonToString(v, s) || (!emptyAllowed && s.empty())) {
        w.Drop("field " + Quoted(field) + " must be a non-empty text, not " + pj::JsonDescribe(v));
        return std::nullopt;
    }
    return s;
}

// A condition's kind, as a JSON text to check like any other name.
Json Name(const std::string& s) { return Json(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); }

// A name of an enumeration: one of `names`, else an error offering the nearest.
template <class E, size_t N>
std::optional<E> Member(Where& w, const Json& v, const std::string& label,
                        const std::array<std::pair<const char*, E>, N>& names) {
    // The match is exact, including case. The label is put into the message as it stands, so
    // callers pass the whole phrase, such as "the condition kind" or a field with its quotes.
    const std::string_view s = pj::JsonStringView(v);
    for (const auto& [n, e] : names)
        if (v.IsString() && s == n) return e;
    // Reached only when nothing matched: the table itself supplies both the listed choices and the
    // candidates for the suggestion, so the message cannot fall out of step with what is accepted.
    std::vector<std::string> known;
    for (const auto& [n, e] : names) known.emplace_back(n);
    std::string list;
    for (const auto& n : known) list += (list.empty() ? "" : ", ") + n;
    w.Drop(label + " is " + pj::JsonDescribe(v) + ", which is none of " + list +
           (v.IsString() ? engine::DidYouMean(s, known) : std::string()));
    return std::nullopt;
}

// These tables are the only link between the texts in the data and the enumerations, so a new
// enumerator cannot be read until it has an entry. The stated size must equal the number of
// entries: a larger one would leave null names at the end, which Member cannot compare.
constexpr std::array<std::pair<const char*, QL_Static::Comparator>, 6> kComparators = {{
    {"Equals", QL_Static::Comparator::Equals},
    {"NotEquals", QL_Static::Comparator::NotEquals},
    {"GreaterThanOrEquals", QL_Static::Comparator::GreaterThanOrEquals},
    {"GreaterThan", QL_Static::Comparator::GreaterThan},
    {"LessThanOrEquals", QL_Static::Comparator::LessThanOrEquals},
    {"LessThan", QL_Static::Comparator::LessThan},
}};
constexpr std::array<std::pair<const char*, ArcEndingStatus>, 2> kStatuses = {{
    {"GOOD", ArcEndingStatus::GOOD},
    {"NORMAL", ArcEndingStatus::NORMAL},
}};
constexpr std::array<std::pair<const char*, GameCompletedRule>, 3> kCompleted = {{
    {"ANY", GameCompletedRule::ANY},
    {"YES", GameCompletedRule::YES},
    {"NO", GameCompletedRule::NO},
}};
// A new kind here also needs a case in ReadDrinkConditions, which fills the matching field of the
// rule; without one the condition would be kept with nothing but its kind set.
constexpr std::array<std::pair<const char*, QL_Static::DrinkRulesets>, 8> kDrinkKinds = {{
    {"specific_drink", QL_Static::DrinkRulesets::specific_drink},
    {"must_contain_base", QL_Static::DrinkRulesets::must_contain_base},
    {"must_contain_x", QL_Static::DrinkRulesets::must_contain_x},
    {"must_not_contain_x", QL_Static::DrinkRulesets::must_not_contain_x},
    {"latte_art", QL_Static::DrinkRulesets::latte_art},
    {"specific_stat", QL_Static::DrinkRulesets::specific_stat},
    {"previous_order", QL_Static::DrinkRulesets::previous_order},
    {"no_rule", QL_Static::DrinkRulesets::no_rule},
}};
constexpr std::array<std::pair<const char*, QL_Static::BranchRulesets>, 4> kBranchKinds = {{
    {"affection", QL_Static::BranchRulesets::affection},
    {"drink", QL_Static::BranchRulesets::drink},
    {"storyarc", QL_Static::BranchRulesets::storyarc},
    {"no_rule", QL_Static::BranchRulesets::no_rule},
}};

// An ingredient a drink can hold: one with a record.
std::optional<QL_Static::Ingredients> Ingredient(Where& w, const Json& v, const std::string& field) {
    const std::string_view s = pj::JsonStringView(v);
    const auto kind = IngredientFromName(s);
    // Knowing the name is not enough: the ingredient must also have a record in the library, so
    // the ingredients have to be loaded before any order or branch is read.
    if (v.IsString() && kind != QL_Static::Ingredients::none && w.data.lib.FindIngredient(kind)) return kind;
    // Only ingredients with records are offered, so a suggestion is itself a name that would be
    // looked for among the library's records.
    std::vector<std::string> known;
    for (const auto& i : w.data.lib.ingredients) known.push_back(i->ingredientID);
    w.Drop("field " + Quoted(field) + " is " + pj::JsonDescribe(v) + ", which is no ingredient" +
           (v.IsString() ? engine::DidYouMean(s, known) : std::string()));
    return std::nullopt;
}

void ReferCharacter(Where& w, const std::string& what, const std::string& key,
                    std::function<void(std::shared_ptr<QL_ScriptableCharacterData>)> set = {}) {
    // The lookup waits until references are resolved, so reading does not depend on the characters
    // being present yet.
    w.Refer(
        what, key,
        [key, set](const QL_ContentLibrary& lib) {
            // The setter runs even when the lookup finds nothing, storing null, while the false
            // result makes the resolver report the name. Both captures are copies, as the function
            // outlives this call.
            auto c = lib.FindCharacter(key);
            if (set) set(c);
            return c != nullptr;
        },
        QL_KnownCharacters);
}

void ReferBrewEvent(Where& w, const std::string& id) {
    // Deferred because an order may be named before its own record is read, further down the same
    // file or in another one.
    w.Refer("brew event", id, [id](const QL_ContentLibrary& lib) { return lib.FindBrewEvent(id) != nullptr; },
            QL_KnownBrewEvents);
}

// The key and the value of a condition written as one member, or the text "no_rule".
bool ConditionParts(Where& w, const Json& c, std::string& kind, const Json*& value) {
    // The text form carries no value, so the pointer comes back null. Callers must not dereference
    // it before they have dealt with no_rule.
    if (c.IsString() && pj::JsonStringView(c) == "no_rule") {
        kind = "no_rule";
        value = nullptr;
        return true;
    }
    // An object with two members is refused rather than read as two conditions, since the single
    // member's name is what selects the kind.
    if (!c.IsObject() || c.MemberCount() != 1) {
        w.Drop("a condition must be one kind and its value, such as {\"must_contain_x\": \"milk\"}, or the text "
               "\"no_rule\", not " + pj::JsonDescribe(c));
        return false;
    }
    const auto& m = *c.MemberBegin();
    kind = std::string(pj::JsonStringView(m.name));
    // Points into the parsed document, so it is valid only as long as the condition it came from.
    // For {"must_contain_x": "milk"} the kind is must_contain_x and this points at "milk".
    value = &m.value;
    return true;
}

// A rule's drink conditions; false when one cannot be read (the rule is then dropped).
bool ReadDrinkConditions(Where& outer, const Json& list, std::vector<QL_SpecificDrinkRule>& out) {
    if (!list.IsArray()) {
        outer.Drop("field \"rules\" must be a list of conditions, not " + pj::JsonDescribe(list));
        return false;
    }
    // A bad condition marks the outer rule and the loop goes on, so one run reports the faults of
    // the whole list. The rule is dropped afterwards even if its other conditions were read, since
    // losing one condition would change when the rule matches.
    for (const auto& c : list.GetArray()) {
        Where w = outer.At(c);
        std::string kindName;
        const Json* v = nullptr;
        if (!ConditionParts(w, c, kindName, v)) {
            outer.failed = true;
            continue;
        }
        // A null value that stands in when the condition was the plain text "no_rule", so the
        // reference below always has something to bind to.
        const Json none;
        const auto kind = Member(w, Name(kindName), "the condition kind", kDrinkKinds);
        if (!kind) {
            outer.failed = true;
            continue;
        }
        QL_SpecificDrinkRule r;
        r.rule = *kind;
        const Json& value = v ? *v : none;
        // The kind's name doubles as the field name in messages, as the condition is written as
        // one member with that name.
        const std::string field = kindName;
        using K = QL_Static::DrinkRulesets;
        switch (*kind) {
            case K::specific_drink:
                // The drinks are all known before any data file is read.
                if (auto id = Text(w, value, field)) {
                    // An unknown drink is an error but not a drop: the condition is kept with a
                    // null predefinedDrink. Code that uses the rule has to expect that.
                    r.predefinedDrink = w.data.lib.FindDrink(*id);
                    if (!r.predefinedDrink)
                        w.Error("drink " + Quoted(*id) + " resolves to nothing" +
                                engine::DidYouMean(*id, QL_KnownDrinks(w.data.lib)));
                }
                break;
            case K::must_contain_base:
                if (auto i = Ingredient(w, value, field)) r.mustContainAsBase = *i;
                break;
            case K::must_contain_x:
                if (auto i = Ingredient(w, value, field)) r.mustContainIngredient = *i;
                break;
            case K::must_not_contain_x:
                if (auto i = Ingredient(w, value, field)) r.mustNotContainIngredient = *i;
                break;
            case K::latte_art:
                if (!pj::JsonToBool(value, r.hasLatteArt)) w.Drop("field \"latte_art\" must be true or false, not " + pj::JsonDescribe(value));
                break;
            case K::specific_stat: {
                std::array<int, 4> t{};
                bool ok = value.IsArray() && value.Size() == 4;
                // Stops at the first element that is not a whole number from -1 to 99. For example
                // [-1, 2, 0, -1] passes and gives bitter tier 2 and warm tier 0, with -1 in sweet
                // and cool; [1, 2, 3] already failed on its size, so its elements are never
                // indexed.
                for (rapidjson::SizeType i = 0; ok && i < 4; ++i) ok = pj::JsonToInt(value[i], t[i]) && t[i] >= -1 && t[i] <= 99;
                if (!ok) {
                    w.Drop("field \"specific_stat\" must be four tiers [sweet, bitter, warm, cool], each -1 (any) or more, not " +
                           pj::JsonDescribe(value));
                    break;
                }
                // The tiers are copied only once all four have passed, in the fixed order sweet,
                // bitter, warm, cool.
                r.sweetTier = t[0];
                r.bitterTier = t[1];
                r.warmTier = t[2];
                r.coolTier = t[3];
                break;
            }
            case K::previous_order:
                if (auto id = Text(w, value, field)) {
                    // The id is stored as text at once; the queued reference only verifies that
                    // such an order exists and sets nothing.
                    r.previousOrderBrewId = *id;
                    ReferBrewEvent(w, *id);
                }
                break;
            case K::no_rule: break;
        }
        if (w.failed) {
            outer.failed = true;
            continue;
        }
        out.push_back(std::move(r));
    }
    // Also false when the outer context had failed before this call. Callers in this code rely on
    // the outer flag rather than on this result.
    return !outer.failed;
}

std::optional<QL_DrinkBranchingRule> ReadDrinkRule(Where& outer, const Json& obj) {
    // A fresh context for the rule, so that its failure is told apart from that of the order
    // holding it.
    Where w = outer.At(obj);
    QL_DrinkBranchingRule rule;
    // Note which required fields were read. The values alone could not tell, since 0 affection
    // points is a valid entry. The conditions and the description are optional.
    bool block = false, character = false, points = false;
    ForFields(w, obj, {"targetBlock", "targetCharacter", "affectionPoints", "rules", "ruleDescription"}, "a rule",
              [&](std::string_view name, const Json& v) {
                  if (name == "targetBlock") {
                      if (auto s = Text(w, v, "targetBlock")) rule.targetBlock = *s, block = true;
                  } else if (name == "targetCharacter") {
                      if (auto s = Text(w, v, "targetCharacter")) {
                          rule.targetCharacter = *s;
                          character = true;
                          ReferCharacter(w, "character", *s);
                      }
                  } else if (name == "affectionPoints") {
                      if (pj::JsonToInt(v, rule.affectionPoints))
                          points = true;
                      else
                          w.Drop("field \"affectionPoints\" must be a whole number, not " + pj::JsonDescribe(v));
                  } else if (name == "rules") {
                      ReadDrinkConditions(w, v, rule.rules);
                  } else if (auto s = Text(w, v, "ruleDescription", true)) {
                      rule.ruleDescription = *s;
                  }
              });
    // Missing fields are looked for only when nothing else failed; otherwise a field that was
    // present but malformed would also be reported as missing. Inside this block the three tests
    // are independent, so each absent field is named.
    if (!w.failed) {
        if (!block) w.Drop("a rule has no \"targetBlock\"");
        if (!character) w.Drop("a rule has no \"targetCharacter\"");
        if (!points) w.Drop("a rule has no \"affectionPoints\"");
    }
    if (w.failed) {
        // Follows the message for the actual fault and names the target block when it was read, so
        // the rule can be found in a long list.
        w.Error("the rule" + (block ? " " + Quoted(rule.targetBlock) : std::string()) + " is dropped");
        return std::nullopt;
    }
    return rule;
}

// The "branchingRules" list of an order or branch: the rules read and the line of each.
template <class Rule, class Read>
void ReadRuleList(Where& w, const Json& v, const char* what, std::vector<Rule>& out, std::vector<QL_DataPlace>& places,
                  Read read) {
    if (!v.IsArray()) {
        // A value that is no list fails the whole order or branch, unlike a single bad rule below,
        // which only goes missing from the list.
        w.Drop(std::string("field \"branchingRules\" must be a list of ") + what + ", not " + pj::JsonDescribe(v));
        return;
    }
    for (const auto& r : v.GetArray()) {
        const int line = w.At(r).line;
        if (auto rule = read(w, r)) {
            // Rule and place are added together, so out[i] and places[i] describe the same rule.
            // The index counts kept rules only: if the second of three is dropped, the third gets
            // index 1 in both.
            out.push_back(std::move(*rule));
            places.push_back({w.data.file, line});
        }
    }
}

// A second definition of an order or branch: both places are named and the first is kept.
bool Duplicate(Where& w, const std::string& placeKey) {
    // A place is stored only when a record is kept, so a definition that was dropped for a fault
    // does not block a later, good one with the same key.
    const auto it = w.data.lib.dataPlaces.find(placeKey);
    if (it == w.data.lib.dataPlaces.end()) return false;
    w.Error("is defined twice; the first, at " + it->second.file + ":" + std::to_string(it->second.line) +
            ", is kept and this one is dropped");
    return true;
}

}  // namespace

void LogDataError(const std::string& file, int line, const std::string& kind, const std::string& key,
                  const std::string& problem) {
    // Gives lines such as: data manifest orders.json:12: brewEvents "x" has no rule. The line part
    // is left out when the number is not positive.
    engine::Log::Error("data manifest " + file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                       kind + " " + Quoted(key) + " " + problem);
}

// Expects the records to be a JSON object keyed by brew id. Each order is built completely before
// it enters the library, so a dropped one leaves behind neither a record, nor a place, nor a
// queued reference.
void QL_ReadBrewEvents(QL_DataFile& data, const Json& records) {
    for (const auto& m : records.GetObject()) {
        // The context starts at the line of the whole section and then moves to the record's own
        // line when that is known.
        Where w = Where{data, "brewEvents", std::string(pj::JsonStringView(m.name)), data.LineOf(records)}.At(m.value);
        const std::string placeKey = "brewEvents/" + w.key;
        if (w.key.empty()) {
            w.Error("has no brew id and is dropped");
            continue;
        }
        if (Duplicate(w, placeKey)) continue;
        auto event = std::make_shared<QL_BrewEventScriptableObject>();
        event->id = w.key;
        bool character = false;
        std::vector<QL_DataPlace> rulePlaces;
        // Marks the end of the queue before this order adds to it, so that its references can be
        // taken back if it is dropped.
        const size_t refsBefore = data.references.size();
        ForFields(w, m.value, {"targetCharacterBrew", "disableIngredientsList", "theBarista", "branchingRules"},
                  "the order", [&](std::string_view name, const Json& v) {
                      if (name == "targetCharacterBrew") {
                          if (auto s = Text(w, v, "targetCharacterBrew")) {
                              event->targetCharacterBrew = *s;
                              character = true;
                              ReferCharacter(w, "character", *s);
                          }
                      } else if (name == "disableIngredientsList") {
                          if (!v.IsArray()) {
                              // Only an error: a malformed list disables nothing, and the order
                              // itself stays.
                              w.Error("field \"disableIngredientsList\" must be a list of ingredients, not " +
                                      pj::JsonDescribe(v) + "; none is disabled");
                              return;
                          }
                          for (const auto& i : v.GetArray()) {
                              // A separate context for each ingredient, whose failed flag is not
                              // passed on, so a bad name is reported and skipped without dropping
                              // the order. It takes the line of the list, not of the entry.
                              Where iw = w.At(v);
                              if (auto kind = Ingredient(iw, i, "disableIngredientsList"))
                                  event->disableIngredientsList.push_back(*kind);
                          }
                      } else if (name == "theBarista") {
                          // An empty text is accepted and means no barista is set, so nothing is
                          // queued. A value that is not a text still drops the order.
                          auto s = Text(w, v, "theBarista", true);
                          if (s && !s->empty()) {
                              // The queued setter holds a plain pointer to the order, not a share
                              // of it. The order must therefore stay alive until references are
                              // resolved: a kept one is owned by the library, and a dropped one
                              // has its references removed below.
                              auto* ev = event.get();
                              ReferCharacter(w, "barista", *s,
                                             [ev](std::shared_ptr<QL_ScriptableCharacterData> c) { ev->theBarista = std::move(c); });
                          }
                      } else {
                          ReadRuleList(w, v, "rules", event->branchingRules, rulePlaces, ReadDrinkRule);
                      }
                  });
        if (!w.failed && !character) w.Drop("has no \"targetCharacterBrew\"");
        // Served, an order without a rule would play no outcome: the story could not go on.
        if (!w.failed && event->branchingRules.empty()) w.Drop("has no rule");
        if (w.failed) {
            w.Error("the order is dropped");
            // Needed for more than quiet logs: a barista reference left in the queue would write
            // through a pointer to the order that is destroyed at the end of this pass.
            data.references.resize(refsBefore);
            continue;
        }
        data.lib.dataPlaces[placeKey] = {data.file, w.line};
        // Rule places are stored under the record's key plus the rule's index, such as
        // "brewEvents/x/0". QL_CheckOutcomeBlocks builds the same key, so the two formats must
        // change together.
        for (size_t i = 0; i < rulePlaces.size(); ++i)
            data.lib.dataPlaces[placeKey + "/" + std::to_string(i)] = rulePlaces[i];
        // Moving the shared pointer leaves the order at the same address, so the pointer held by a
        // queued barista setter stays good.
        data.lib.brewEvents.push_back(std::move(event));
    }
}

namespace {

// Reads one condition of a branch alternative. An empty result means it could not be read and has
// been reported; the caller then has to fail the alternative, as this context is local.
std::optional<QL_CustomBranchingSpecificRule> ReadBranchCondition(Where& outer, const Json& c) {
    Where w = outer.At(c);
    std::string kindName;
    const Json* v = nullptr;
    if (!ConditionParts(w, c, kindName, v)) return std::nullopt;
    const auto kind = Member(w, Name(kindName), "the condition kind", kBranchKinds);
    if (!kind) return std::nullopt;
    QL_CustomBranchingSpecificRule s;
    s.rule = *kind;
    using K = QL_Static::BranchRulesets;
    // Must come before the switch: for the plain text form v is null, and the cases below
    // dereference it.
    if (*kind == K::no_rule) return s;
    // One mark for each required field, with the index given its meaning by the case: for
    // affection 0 is characterKey, 1 is comparator and 2 is affection.
    bool complete[3] = {false, false, false};
    auto need = [&](const char* field, int i) {
        // The first missing field sets failed and silences the calls after it. So {"affection":
        // {"affection": 3}} reports only the missing characterKey, not the missing comparator as
        // well.
        if (!w.failed && !complete[i]) w.Drop("condition " + Quoted(kindName) + " has no " + Quoted(field));
    };
    switch (*kind) {
        case K::affection:
            ForFields(w, *v, {"characterKey", "comparator", "affection"}, "condition \"affection\"",
                      [&](std::string_view name, const Json& f) {
                          auto& a = s.specificCharacterAffectionRule;
                          if (name == "characterKey") {
                              if (auto key = Text(w, f, "characterKey")) {
                                  a.characterKey = *key;
                                  complete[0] = true;
                                  ReferCharacter(w, "character", *key);
                              }
                          } else if (name == "comparator") {
                              if (auto cmp = Member(w, f, "field \"comparator\"", kComparators)) a.comparator = *cmp, complete[1] = true;
                          } else if (pj::JsonToInt(f, a.affection)) {
                              complete[2] = true;
                          } else {
                              w.Drop("field \"affection\" must be a whole number, not " + pj::JsonDescribe(f));
                          }
                      });
            need("characterKey", 0);
            need("comparator", 1);
            need("affection", 2);
            break;
        case K::drink:
            ForFields(w, *v, {"brewId", "rules"}, "condition \"drink\"", [&](std::string_view name, const Json& f) {
                if (name == "brewId") {
                    if (auto id = Text(w, f, "brewId")) {
                        s.brewId = *id;
                        complete[0] = true;
                        ReferBrewEvent(w, *id);
                    }
                } else {
                    // A bad drink condition marks this context, so the branch condition fails with
                    // it. The list itself is optional: only brewId is required below.
                    ReadDrinkConditions(w, f, s.specificDrinkRuleList);
                }
            });
            need("brewId", 0);
            break;
        case K::storyarc:
            ForFields(w, *v, {"storyArcData", "storyArcStatus"}, "condition \"storyarc\"",
                      [&](std::string_view name, const Json& f) {
                          if (name == "storyArcData") {
                              // The arcs are all known before any data file is read.
                              if (auto arc = Text(w, f, "storyArcData")) {
                                  // Marked complete as soon as the text is read, even if no arc
                                  // has that name. The condition is then kept with a null
                                  // storyArcData, and only the unresolved name is reported.
                                  complete[0] = true;
                                  s.storyArcRuleList.storyArcData = w.data.lib.FindStoryArc(*arc);
                                  if (!s.storyArcRuleList.storyArcData)
                                      w.Error("story arc " + Quoted(*arc) + " resolves to nothing" +
                                              engine::DidYouMean(*arc, QL_KnownStoryArcs(w.data.lib)));
                              }
                          } else if (auto st = Member(w, f, "field \"storyArcStatus\"", kStatuses)) {
                              s.storyArcRuleList.storyArcStatus = *st;
                              complete[1] = true;
                          }
                      });
            need("storyArcData", 0);
            need("storyArcStatus", 1);
            break;
        // Already returned above; listed so that the switch covers every kind in the table.
        case K::no_rule: break;
    }
    if (w.failed) return std::nullopt;
    return s;
}

std::optional<QL_CustomBranchingRule> ReadBranchAlternative(Where& outer, const Json& obj) {
    Where w = outer.At(obj);
    QL_CustomBranchingRule alt;
    // Only targetBlock is required. An alternative may leave out its conditions and its
    // gameCompletedRequirement, which then keeps the default of its type.
    bool block = false;
    ForFields(w, obj, {"targetBlock", "gameCompletedRequirement", "rules"}, "an alternative",
              [&](std::string_view name, const Json& v) {
                  if (name == "targetBlock") {
                      if (auto s = Text(w, v, "targetBlock")) alt.targetBlock = *s, block = true;
                  } else if (name == "gameCompletedRequirement") {
                      if (auto g = Member(w, v, "field \"gameCompletedRequirement\"", kCompleted)) alt.gameCompletedRequirement = *g;
                  } else if (!v.IsArray()) {
                      w.Drop("field \"rules\" must be a list of conditions, not " + pj::JsonDescribe(v));
                  } else {
                      for (const auto& c : v.GetArray()) {
                          // The remaining conditions are still read after a failure, so their
                          // faults are reported in the same run. The alternative is dropped as a
                          // whole, while others in the same branch are unaffected.
                          if (auto cond = ReadBranchCondition(w, c))
                              alt.rules.push_back(std::move(*cond));
                          else
                              w.failed = true;
                      }
                  }
              });
    if (!w.failed && !block) w.Drop("an alternative has no \"targetBlock\"");
    if (w.failed) {
        w.Error("the alternative" + (block ? " " + Quoted(alt.targetBlock) : std::string()) + " is dropped");
        return std::nullopt;
    }
    return alt;
}

}  // namespace

// Works like QL_ReadBrewEvents, with alternatives in place of rules: records must be a JSON
// object, and a branch reaches the library only when complete and with at least one alternative
// left.
void QL_ReadCustomBranches(QL_DataFile& data, const Json& records) {
    for (const auto& m : records.GetObject()) {
        Where w =
            Where{data, "customBranches", std::string(pj::JsonStringView(m.name)), data.LineOf(records)}.At(m.value);
        const std::string placeKey = "customBranches/" + w.key;
        if (w.key.empty()) {
            w.Error("has no id and is dropped");
            continue;
        }
        if (Duplicate(w, placeKey)) continue;
        auto branch = std::make_shared<QL_CustomBranchingEventScriptableObject>();
        branch->id = w.key;
        std::vector<QL_DataPlace> places;
        const size_t refsBefore = data.references.size();
        ForFields(w, m.value, {"branchingRules"}, "the branch", [&](std::string_view, const Json& v) {
            // The field name is not needed, as branchingRules is the only one let through.
            ReadRuleList(w, v, "alternatives", branch->branchingRules, places, ReadBranchAlternative);
        });
        // Also true when the list had entries but each of them was dropped.
        if (!w.failed && branch->branchingRules.empty()) w.Drop("has no alternative");
        if (w.failed) {
            w.Error("the branch is dropped");
            // Removes the character and order references queued by this branch's conditions, so
            // nothing is reported later for a record that no longer exists.
            data.references.resize(refsBefore);
            continue;
        }
        data.lib.dataPlaces[placeKey] = {data.file, w.line};
        // The index matches the alternative's position in the kept list, as ReadRuleList fills
        // both together.
        for (size_t i = 0; i < places.size(); ++i) data.lib.dataPlaces[placeKey + "/" + std::to_string(i)] = places[i];
        data.lib.customBranches.push_back(std::move(branch));
    }
}

namespace {

// A list of names of records, each looked up; one that names nothing is reported and left out.
template <class T, class Find>
std::vector<std::shared_ptr<T>> RecordList(Where& w, const Json& v, const std::string& field, const std::string& what,
                                           Find find, const std::vector<std::string>& known) {
    // Nothing here marks the context as failed: the worst outcome is an empty list, and the record
    // that holds it is kept. Duplicated names are kept as often as they are written.
    std::vector<std::shared_ptr<T>> out;
    if (!v.IsArray()) {
        w.Error("field " + Quoted(field) + " must be a list of names, not " + pj::JsonDescribe(v) + "; none is used");
        return out;
    }
    for (const auto& e : v.GetArray()) {
        const std::string name(pj::JsonStringView(e));
        // The lookup runs only for texts; any other entry counts as not found and is described by
        // its JSON value in the message.
        if (auto r = e.IsString() ? find(name) : nullptr)
            out.push_back(std::move(r));
        else
            w.Error(what + " " + (e.IsString() ? Quoted(name) : pj::JsonDescribe(e)) + " in " + Quoted(field) +
                    " resolves to nothing and is left out" + engine::DidYouMean(name, known));
    }
    return out;
}

}  // namespace

// Unlike orders and branches, endings look up their names directly and queue no references, so
// story arcs, gallery items and achievements must already be in the library. For the same reason a
// dropped ending has nothing to take back from the queue.
void QL_ReadStoryArcEndings(QL_DataFile& data, const Json& records) {
    auto& lib = data.lib;
    for (const auto& m : records.GetObject()) {
        Where w =
            Where{data, "storyArcEndings", std::string(pj::JsonStringView(m.name)), data.LineOf(records)}.At(m.value);
        const std::string placeKey = "storyArcEndings/" + w.key;
        if (w.key.empty()) {
            w.Error("has no name and is dropped");
            continue;
        }
        if (Duplicate(w, placeKey)) continue;
        auto ending = std::make_shared<QL_StoryArcCommandScriptableObject>();
        ending->name = w.key;
        // Record that the two required fields were given. For the arc this means a non-empty text
        // was read, not that the arc exists.
        bool flag = false, arc = false;
        ForFields(w, m.value,
                  {"flag", "storyArcData", "unlockGallerySOList", "unlockAchivementSOList", "executeUnlockGalleryWhenRun",
                   "executeUnlockAchievementWhenRun"},
                  "the ending", [&](std::string_view name, const Json& v) {
                      if (name == "flag") {
                          if (auto f = Member(w, v, "field \"flag\"", kStatuses)) ending->flag = *f, flag = true;
                      } else if (name == "storyArcData") {
                          // Kept without its arc when the name is none, as the game always has.
                          if (auto s = Text(w, v, "storyArcData")) {
                              arc = true;
                              ending->storyArcData = lib.FindStoryArc(*s);
                              if (!ending->storyArcData)
                                  w.Error("story arc " + Quoted(*s) + " resolves to nothing" +
                                          engine::DidYouMean(*s, QL_KnownStoryArcs(lib)));
                          }
                      } else if (name == "unlockGallerySOList") {
                          ending->unlockGallerySOList = RecordList<QL_ScriptableGalleryData>(
                              w, v, "unlockGallerySOList", "gallery item",
                              [&](const std::string& k) { return lib.FindGalleryItem(k); }, QL_KnownGalleryItems(lib));
                      } else if (name == "unlockAchivementSOList") {
                          std::vector<std::string> ids;
                          // Collected only for the suggestion; the lookup itself goes through the
                          // library.
                          for (const auto& a : lib.achievements) ids.push_back(a->achievementId);
                          ending->unlockAchivementSOList = RecordList<QL_AchievementData>(
                              w, v, "unlockAchivementSOList", "achievement",
                              [&](const std::string& k) { return lib.FindAchievement(k); }, ids);
                      } else {
                          // The two remaining fields are both switches, so the name only selects
                          // which member the shared parsing below writes to.
                          bool& f = name == "executeUnlockGalleryWhenRun" ? ending->executeUnlockGalleryWhenRun
                                                                          : ending->executeUnlockAchievementWhenRun;
                          if (!pj::JsonToBool(v, f))
                              w.Error("field " + Quoted(name) + " must be true or false, not " + pj::JsonDescribe(v) +
                                      "; false is used");
                      }
                  });
        if (!w.failed && !flag) w.Drop("has no \"flag\" (GOOD or NORMAL)");
        if (!w.failed && !arc) w.Drop("has no \"storyArcData\"");
        // Reached for a bad or missing flag or arc text. Faulty unlock lists and switches never
        // lead here, as they are reported without marking the context.
        if (w.failed) {
            w.Error("the ending is dropped");
            continue;
        }
        lib.dataPlaces[placeKey] = {data.file, w.line};
        lib.storyArcEndings.push_back(std::move(ending));
    }
}

// Call this once the records that references point to are in the library, and while the orders
// whose setters are queued are still alive. Unresolved names are logged, and the records that use
// them stay in place.
void QL_ResolveDataReferences(QL_ContentLibrary& lib, const std::vector<QL_DataReference>& references) {
    for (const auto& r : references) {
        // This call also stores the found record where the reference has a setter, so it must run
        // for each entry even if no reporting is wanted.
        if (r.apply(lib)) continue;
        LogDataError(r.file, r.line, r.kind, r.key,
                     r.what + " " + Quoted(r.target) + " resolves to nothing" +
                         (r.known ? engine::DidYouMean(r.target, r.known(lib)) : std::string()));
    }
}

namespace {
template <class List, class Key>
std::vector<std::string> Keys(const List& list, Key key) {
    // Keeps the order of the list and dereferences each entry, so the list must hold no null
    // pointers.
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(key(*r));
    return out;
}
}  // namespace

// The signature matches the known parameter of Refer, so these functions can be queued as they are
// and called when a name fails to resolve.
std::vector<std::string> QL_KnownCharacters(const QL_ContentLibrary& lib) {
    return Keys(lib.characters, [](const auto& r) { return r.characterNameKey; });
}
std::vector<std::string> QL_KnownDrinks(const QL_ContentLibrary& lib) {
    return Keys(lib.predefinedDrinks, [](const auto& r) { return r.drinkID; });
}
std::vector<std::string> QL_KnownBrewEvents(const QL_ContentLibrary& lib) {
    return Keys(lib.brewEvents, [](const auto& r) { return r.id; });
}
std::vector<std::string> QL_KnownStoryArcs(const QL_ContentLibrary& lib) {
    return Keys(lib.storyArcs, [](const auto& r) { return r.name; });
}
std::vector<std::string> QL_KnownWeathers(const QL_ContentLibrary& lib) {
    return Keys(lib.weathers, [](const auto& r) { return r.name; });
}
std::vector<std::string> QL_KnownGalleryItems(const QL_ContentLibrary& lib) {
    return Keys(lib.galleryItems, [](const auto& r) { return r.galleryItemKey; });
}

}  // namespace nc::content

void QL_CheckOutcomeBlocks(const QL_ContentLibrary& library, const std::vector<std::string>& blockNames) {
    // The set makes each lookup cheap, as it is done for every rule; the original list is still
    // needed for the suggestion.
    const std::unordered_set<std::string> blocks(blockNames.begin(), blockNames.end());
    // Reports a target block that is in no flowchart and changes nothing in the library. The index
    // i must be the rule's position at the time it was read, so rules must not be removed or
    // reordered before this check.
    auto check = [&](const std::string& kind, const std::string& id, size_t i, const std::string& block) {
        if (blocks.count(block)) return;
        const auto it = library.dataPlaces.find(kind + "/" + id + "/" + std::to_string(i));
        // A rule with no stored place is still reported, with "?" as its file.
        const QL_DataPlace place = it == library.dataPlaces.end() ? QL_DataPlace{} : it->second;
        nc::content::LogDataError(place.file.empty() ? "?" : place.file, place.line, kind, id,
                                  "block " + nc::content::Quoted(block) + " is no block of any flowchart" +
                                      engine::DidYouMean(block, blockNames));
    };
    // Both kinds of record name their target block in the same way, so they share one check; the
    // kind text must equal the prefix used when the places were stored.
    for (const auto& e : library.brewEvents)
        for (size_t i = 0; i < e->branchingRules.size(); ++i) check("brewEvents", e->id, i, e->branchingRules[i].targetBlock);
    for (const auto& b : library.customBranches)
        for (size_t i = 0; i < b->branchingRules.size(); ++i) check("customBranches", b->id, i, b->branchingRules[i].targetBlock);
}
