/*
 * Checks a scrolling list that keeps row objects just for the visible part of a long chat log.
 * ChatList builds a canvas, a view and a content rectangle, then gives the list callbacks that
 * create, fill and measure rows. Init sets the entry count, after which the list works out row
 * positions from the measured heights and reuses row objects while scrolling. The tests compute
 * heights and visible counts on their own and compare them with what the list reports.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace list_view_test {
using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kWidth = 300, kPadding = 8, kFont = 16;

// A chat-log row: the line's text wrapped at the row width, plus padding.
float RowHeightOf(const std::string& line) {
    TextStyle st;
    st.fontSize = kFont;
    // Padding applies on both sides: text wraps at 300 - 16 = 284, and 16 is added to the measured
    // height.
    return CurrentTextMetrics().Measure(line, st, kWidth - 2 * kPadding, true).height + 2 * kPadding;
}

// Sets up one list and owns what its callbacks use. The world comes first so that it exists before
// any object is created and is destroyed last. The callbacks hold this and read lines when called,
// so a test can append an entry and call Init again, but the struct must stay where it was built.
struct ChatList {
    nc::test::World world;
    std::vector<std::string> lines;
    ListView* list = nullptr;
    ScrollRect* sr = nullptr;
    int created = 0;
    std::vector<int> filled;

    explicit ChatList(std::vector<std::string> entries) : lines(std::move(entries)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = CreateUIObject("view", canvas, {kWidth, 200});
        sr = view->AddComponent<ScrollRect>();
        GameObject* content = CreateUIObject("content", view, {0, 0});
        auto* crt = content->GetComponent<RectTransform>();
        // These anchors stretch the content across the top edge of the view, so its width follows
        // the view and its height is free to grow with the rows.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        sr->content = crt;
        list = view->AddComponent<ListView>();
        list->scrollRect = sr;
        list->createRow = [this](GameObject* parent) {
            ++created;
            GameObject* row = CreateUIObject("row", parent);
            row->AddComponent<Text>()->fontSize = static_cast<int>(kFont);
            return row;
        };
        list->fillRow = [this](GameObject* row, int i) {
            row->GetComponent<Text>()->text = lines[static_cast<size_t>(i)];
            filled.push_back(i);
        };
        list->rowHeight = [this](int i) { return RowHeightOf(lines[static_cast<size_t>(i)]); };
        Engine::FlushCreation();
    }
    // The rows that touch a 200 px view scrolled by `top`, plus one below.
    int Expected(float top) const {
        int first = -1, last = -1;
        for (int i = 0; i < list->count(); ++i) {
            float a = list->RowTop(i), b = a + RowHeightOf(lines[static_cast<size_t>(i)]);
            // The comparisons are strict, so a row that ends exactly at the top edge or starts
            // exactly at the bottom edge does not count as visible.
            if (b > top && a < top + 200) {
                if (first < 0) first = i;
                last = i;
            }
        }
        // Adds the extra row below unless the last entry is already visible. With rows 0 to 4 of
        // 60 in view this is min(5, 59) - 0 + 1 = 6.
        return std::min(last + 1, list->count() - 1) - first + 1;
    }
};

TEST(ListView, RowHeightsOfAChatLogFromTheHeadlessMetric) {
    float line = CurrentTextMetrics().LineHeight({"", kFont});
    struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"Hi.", 1},
        {"One more cup, please. I have a long night ahead of me.", 2},
        {"<color=#c08040>Mirel</color>: Two lines\nby hand.", 2},
        {"Лунный чай с мёдом и имбирём, пожалуйста, и ещё один для моего друга.", 3},
        {"", 0},
    };
    // Expected line counts cover wrapping, markup and an explicit break. The coloured entry has
    // two lines from its break alone, so neither half wraps. The empty one has no lines and keeps
    // just its padding of 16.
    std::vector<std::string> entries;
    for (const auto& c : cases) entries.push_back(c.text);
    ChatList chat(entries);
    chat.list->Init(static_cast<int>(entries.size()));
    float top = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FLOAT_EQ(RowHeightOf(entries[i]), cases[i].lines * line + 2 * kPadding) << entries[i];
        EXPECT_FLOAT_EQ(chat.list->RowTop(static_cast<int>(i)), top);
        // RowAt returns null for an entry outside the shown range, so heights are checked just for
        // rows that have an object.
        if (GameObject* row = chat.list->RowAt(static_cast<int>(i))) {
            EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->rect().height, RowHeightOf(entries[i]));
        }
        top += RowHeightOf(entries[i]);
    }
    EXPECT_FLOAT_EQ(chat.list->contentHeight(), top);
    EXPECT_FLOAT_EQ(chat.sr->content->rect().height, top);
}

TEST(ListView, FillsTheVisibleRowsPlusOneAndPoolsThem) {
    std::vector<std::string> entries;
    for (int i = 0; i < 60; ++i)
        entries.push_back(i % 3 == 0 ? "A short line." : "A longer line that needs two rows at this width, surely.");
    ChatList chat(entries);
    chat.list->Init(60);
    EXPECT_EQ(chat.list->shownCount(), chat.Expected(0));
    EXPECT_EQ(chat.list->firstShown(), 0);
    int maxShown = chat.list->shownCount();
    for (float y = 0; y < chat.list->contentHeight(); y += 37) {
        chat.list->SetScrollPosition(y);
        // The loop asks for positions up to the content height, but the bottom position is 200
        // less than that, so the expectation uses the position the list reports.
        float at = chat.list->scrollPosition();
        EXPECT_EQ(chat.list->shownCount(), chat.Expected(at)) << y;
        maxShown = std::max(maxShown, chat.list->shownCount());
        for (int i = chat.list->firstShown(); i < chat.list->firstShown() + chat.list->shownCount(); ++i) {
            GameObject* row = chat.list->RowAt(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->GetComponent<Text>()->text, entries[static_cast<size_t>(i)]);
        }
    }
    EXPECT_LE(chat.created, maxShown + 1);  // rows come back from the pool, not made anew

    chat.list->MoveToBottom();
    EXPECT_FLOAT_EQ(chat.list->scrollPosition(), chat.list->contentHeight() - 200);
    EXPECT_NE(chat.list->RowAt(59), nullptr);
    // The normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(chat.sr->verticalNormalizedPosition(), 0);
    // New entries keep the position; scrolling the rect itself moves the rows at LateUpdate.
    chat.lines.push_back("Late line.");
    chat.list->Init(61);
    // The content has grown by the new row, so subtracting its height gives the old bottom
    // position: the view stays put and does not jump to the late line.
    EXPECT_FLOAT_EQ(chat.list->scrollPosition(), chat.list->contentHeight() - 200 - RowHeightOf("Late line."));
    chat.sr->SetVerticalNormalizedPosition(1);
    chat.world.Step();
    EXPECT_EQ(chat.list->firstShown(), 0);
    EXPECT_NE(chat.list->RowAt(0), nullptr);
    chat.list->Init(0);
    EXPECT_EQ(chat.list->shownCount(), 0);
}

}  // namespace

}  // namespace list_view_test
