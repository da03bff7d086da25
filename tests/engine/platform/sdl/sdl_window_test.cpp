#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlRenderBackend.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/UI.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace sdl_window_test {
using namespace engine;

namespace {

bool Near(std::array<uint8_t, 4> px, int r, int g, int b, int tolerance = 6) {
    return std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance && std::abs(px[2] - b) <= tolerance;
}

::testing::AssertionResult Pixel(const render::Pixels& p, int x, int y, int r, int g, int b) {
    auto px = p.At(x, y);
    if (Near(px, r, g, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(px[0]) << " " << int(px[1])
                                         << " " << int(px[2]) << ", wanted " << r << " " << g << " " << b;
}

ui::Image* Box(GameObject* parent, float x, float y, float w, float h, Color c) {
    auto* go = ui::CreateUIObject("Box", parent, {w, h});
    ui::RectOf(go)->SetAnchoredPosition({x, y});
    auto* img = go->AddComponent<ui::Image>();
    img->color = c;
    return img;
}

// Both ways of drawing without a GPU: the game's own (only what changed) and SDL's renderer.
class SdlWindowDrawing : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setenv("NIGHTCAFE_RENDERER", GetParam(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override { unsetenv("NIGHTCAFE_RENDERER"); }
};

TEST_P(SdlWindowDrawing, DrawsASmallUiUnderTheDummyDriver) {
    nc::test::World world;
    // An art file for one picture; the rest of the UI has none.
    Application::SetStreamingAssetsPath(world.DataDir());
    std::filesystem::create_directories(world.DataDir() + "/art");
    render::Pixels green{2, 2, std::vector<uint8_t>(16, 0)};
    for (int i = 0; i < 4; ++i) green.rgba[i * 4 + 1] = green.rgba[i * 4 + 3] = 255;
    ASSERT_TRUE(render::WritePng(world.DataDir() + "/art/Leaf.png", green));
    Screen::SetResolution(320, 240, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    EXPECT_NE(window->drawingWith().find(GetParam()), std::string::npos) << window->drawingWith();
    EXPECT_FALSE(Application::isBatchMode());
    // The display's sizes, each once, none larger than the display.
    const auto& sizes = Screen::resolutions();
    ASSERT_FALSE(sizes.empty());
    SDL_DisplayMode desk{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desk), 0);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_LE(sizes[i].width, desk.w);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(sizes[i].width == sizes[j].width && sizes[i].height == sizes[j].height);
    }

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Engine::FlushCreation();
    auto* red = Box(canvas, -100, 60, 80, 60, {1, 0, 0, 1});         // red, upper left
    Box(canvas, 0, 60, 80, 60, {1, 1, 1, 1});                        // white under ...
    Box(canvas, 0, 60, 80, 60, {0, 0, 1, 0.5f});                     // ... half blue
    auto* mask = Box(canvas, 100, 60, 40, 40, {0, 1, 0, 1});         // green mask
    mask->gameObject()->AddComponent<ui::Mask>();
    Box(mask->gameObject(), 0, 0, 200, 200, {1, 1, 0, 1});           // yellow, clipped to it
    Box(canvas, -140, -100, 20, 20, Color::white())->SetSprite("Leaf");  // drawn from its file
    auto* label = ui::CreateUIObject("Label", canvas, {300, 60});
    ui::RectOf(label)->SetAnchoredPosition({0, -60});
    auto* text = label->AddComponent<ui::Text>();
    text->SetText("Café 夜");
    text->fontSize = 32;
    text->alignment = ui::Text::Alignment::MiddleCenter;
    Engine::FlushCreation();

    window->BeginFrame();
    window->EndFrame();
    render::Pixels p;
    ASSERT_TRUE(window->backend().ReadPixels(p));
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 240);
    // Screen centre (160, 120); y up on the canvas, down in the picture.
    EXPECT_TRUE(Pixel(p, 60, 60, 255, 0, 0));
    EXPECT_TRUE(Pixel(p, 160, 60, 128, 128, 255));
    EXPECT_TRUE(Pixel(p, 260, 60, 255, 255, 0));  // the yellow child inside the mask
    EXPECT_TRUE(Pixel(p, 260, 30, 0, 0, 0));      // and none of it outside
    EXPECT_TRUE(Pixel(p, 20, 220, 0, 255, 0));
    // Some glyph pixels of each face in the text's box.
    int bright = 0, leftHalf = 0, rightHalf = 0;
    for (int y = 150; y < 210; ++y)
        for (int x = 10; x < 310; ++x)
            if (p.At(x, y)[0] > 200) {
                ++bright;
                (x < 190 ? leftHalf : rightHalf)++;
            }
    EXPECT_GT(bright, 100);
    EXPECT_GT(rightHalf, 20);  // the CJK glyph drew from the fallback face

    // An unchanged text is not made again.
    const uint64_t made = window->backend().textsMade();
    window->EndFrame();
    window->EndFrame();
    EXPECT_EQ(window->backend().textsMade(), made);
    text->SetText("Changed");
    window->EndFrame();
    EXPECT_EQ(window->backend().textsMade(), made + 1);

    // A frame where one box changed colour shows it, the rest as it was.
    red->color = {0, 0, 1, 1};
    window->EndFrame();
    ASSERT_TRUE(window->backend().ReadPixels(p));
    EXPECT_TRUE(Pixel(p, 60, 60, 0, 0, 255));
    EXPECT_TRUE(Pixel(p, 160, 60, 128, 128, 255));
    EXPECT_TRUE(Pixel(p, 260, 60, 255, 255, 0));
    EXPECT_TRUE(Pixel(p, 20, 220, 0, 255, 0));
    if (auto* soft = dynamic_cast<sdl::SdlSoftwareBackend*>(&window->backend())) {
        // Only the tiles under the box were drawn again; a still frame draws nothing.
        int area = 0;
        for (const auto& r : soft->dirty()) {
            area += r.width() * r.height();
            EXPECT_TRUE(r.Overlaps({20, 30, 100, 90})) << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
        }
        EXPECT_GT(area, 0);
        EXPECT_LE(area, 128 * 96);
        window->EndFrame();
        EXPECT_TRUE(soft->dirty().empty());
        // Moved: both where it was and where it is now.
        ui::RectOf(red->gameObject())->SetAnchoredPosition({-100, -20});
        window->EndFrame();
        ASSERT_TRUE(window->backend().ReadPixels(p));
        EXPECT_TRUE(Pixel(p, 60, 60, 0, 0, 0));
        EXPECT_TRUE(Pixel(p, 60, 140, 0, 0, 255));
    }
}

// A text is drawn on the lines its measure gives: one that is not to wrap stays on one line
// past its box's edge, a wrapping one breaks where it measured, also where the canvas shows the
// layout smaller and the letters' pixel size rounds up.
TEST_P(SdlWindowDrawing, TextsDrawOnTheLinesTheyMeasure) {
    nc::test::World world;
    Screen::SetResolution(320, 240, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    auto* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    Engine::FlushCreation();
    const std::string words = "Chocolate, Chocolate, Chocolate";
    auto place = [&](const char* name, float y, ui::Text::WrapMode mode) {
        auto* go = ui::CreateUIObject(name, canvasGo, {120, 70});
        ui::RectOf(go)->SetAnchoredPosition({-80, y});
        auto* t = go->AddComponent<ui::Text>();
        t->SetText(words);
        t->fontSize = 16;
        t->alignment = ui::Text::Alignment::UpperLeft;
        t->horizontalOverflow = mode;
        return t;
    };
    ui::Text* single = place("Single", 60, ui::Text::WrapMode::Overflow);
    ui::Text* wrapped = place("Wrapped", -50, ui::Text::WrapMode::Wrap);
    Engine::FlushCreation();
    ASSERT_EQ(single->lineCount(), 1);
    ASSERT_GE(wrapped->lineCount(), 2);
    for (const float scale : {1.0f, 0.55f}) {
        SCOPED_TRACE("canvas scale " + std::to_string(scale));
        canvas->SetScaleFactor(scale);
        window->BeginFrame();
        window->EndFrame();
        render::Pixels p;
        ASSERT_TRUE(window->backend().ReadPixels(p));
        // The rows and columns lit inside each text's band of the screen.
        auto ink = [&](ui::Text* t) {
            const auto c = ui::RectOf(t->gameObject())->GetWorldCorners();
            const int top = static_cast<int>(240 - c[1].y), bottom = static_cast<int>(240 - c[0].y);
            int y0 = 240, y1 = -1, x1 = -1;
            for (int y = std::max(0, top); y < std::min(240, bottom); ++y)
                for (int x = 0; x < 320; ++x)
                    if (p.At(x, y)[0] > 100) y0 = std::min(y0, y), y1 = std::max(y1, y), x1 = std::max(x1, x);
            return std::array<int, 3>{y0, y1, x1};
        };
        const float lineHeight = 16 * 1.17f * scale + 1;
        const auto one = ink(single);
        ASSERT_GE(one[1], one[0]) << "the text that does not wrap is not drawn";
        EXPECT_LE(one[1] - one[0] + 1, lineHeight) << "the text that does not wrap is drawn on more than one line";
        const auto box = ui::RectOf(single->gameObject())->GetWorldCorners();
        EXPECT_GT(one[2], box[2].x + 10) << "the text that does not wrap stops at its box";
        const auto many = ink(wrapped);
        const int lines = wrapped->lineCount();
        ASSERT_GE(many[1], many[0]) << "the wrapping text is not drawn";
        EXPECT_GT(many[1] - many[0] + 1, (lines - 1) * lineHeight) << "fewer lines drawn than measured";
        EXPECT_LE(many[1] - many[0] + 1, lines * lineHeight) << "more lines drawn than measured";
        const auto wrapBox = ui::RectOf(wrapped->gameObject())->GetWorldCorners();
        EXPECT_LE(many[2], wrapBox[2].x + 1) << "the wrapping text runs past its box";
    }
}

// A camera drawing into a texture, its picture shown on the canvas inside a round mask (as the
// latte-art cup and the comic panels are): the picture is cut round and follows its camera.
TEST_P(SdlWindowDrawing, ACamerasPictureShowsCutRoundAndFollowsItsCamera) {
    nc::test::World world;
    Screen::SetResolution(320, 240, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    auto* camera = GameObject::Create("PanelCamera")->AddComponent<Camera>();
    camera->backgroundColor = {1, 0, 0, 1};
    camera->targetTexture = std::make_shared<Texture>("PanelRender", 64, 64);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Engine::FlushCreation();
    auto* cup = Box(canvas, 0, 0, 100, 100, {0.2f, 0.2f, 0.2f, 1});  // x 110..210, rows 70..170
    cup->gameObject()->AddComponent<ui::Mask>()->ellipse = true;
    auto* picture = ui::CreateUIObject("Picture", cup->gameObject(), {100, 100})->AddComponent<ui::RawImage>();
    picture->texture = camera->targetTexture;
    Engine::FlushCreation();

    render::Pixels p;
    window->BeginFrame();
    window->EndFrame();
    ASSERT_TRUE(window->backend().ReadPixels(p));
    EXPECT_TRUE(Pixel(p, 160, 120, 255, 0, 0));  // the camera's picture
    EXPECT_TRUE(Pixel(p, 160, 73, 255, 0, 0));   // near the top of the ellipse
    EXPECT_TRUE(Pixel(p, 113, 73, 0, 0, 0));     // the box's corner is outside it
    EXPECT_TRUE(Pixel(p, 207, 167, 0, 0, 0));

    // The camera's new picture shows, though nothing on the canvas moved.
    camera->backgroundColor = {0, 1, 0, 1};
    window->EndFrame();
    ASSERT_TRUE(window->backend().ReadPixels(p));
    EXPECT_TRUE(Pixel(p, 160, 120, 0, 255, 0));
    EXPECT_TRUE(Pixel(p, 113, 73, 0, 0, 0));
    if (auto* soft = dynamic_cast<sdl::SdlSoftwareBackend*>(&window->backend())) {
        ASSERT_FALSE(soft->dirty().empty());
        for (const auto& r : soft->dirty()) EXPECT_TRUE(r.Overlaps({110, 70, 210, 170}));
        window->EndFrame();
        EXPECT_TRUE(soft->dirty().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SdlWindowDrawing, ::testing::Values("software", "software-sdl"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// What a virtual X display shows, read from its screen's file (xvfb's -fbdir: an XWD file, a
// big-endian header, a colour table, then rows of 32-bit words, low byte first): the w x h
// pixels from (x, y).
bool ReadScreenFile(const std::string& path, int x, int y, int w, int h, render::Pixels& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto word = [&](size_t i) {
        return static_cast<uint32_t>(b[i * 4]) << 24 | static_cast<uint32_t>(b[i * 4 + 1]) << 16 |
               static_cast<uint32_t>(b[i * 4 + 2]) << 8 | static_cast<uint32_t>(b[i * 4 + 3]);
    };
    if (b.size() < 100 || word(11) != 32 || word(7) != 0) return false;
    const size_t start = word(0) + word(19) * 12, pitch = word(12);
    if (x < 0 || y < 0 || static_cast<uint32_t>(x + w) > word(4) || static_cast<uint32_t>(y + h) > word(5) ||
        b.size() < start + pitch * word(5))
        return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const unsigned char* px = b.data() + start + pitch * static_cast<size_t>(y + row) + static_cast<size_t>(x + col) * 4;
            unsigned char* o = out.rgba.data() + (static_cast<size_t>(row) * w + col) * 4;
            o[0] = px[2], o[1] = px[1], o[2] = px[0];
        }
    return true;
}

// Run by the test below inside a virtual X display: the window's frames, drawn on the processor
// and handed to the display without waiting for it, show there as drawn, the first whole and the
// next one only where it changed.
TEST(SdlWindowOnX11, TheDisplayShowsEachFrameAsDrawn) {
    const char* screenFile = std::getenv("NIGHTCAFE_TEST_SCREEN_FILE");
    if (!screenFile) GTEST_SKIP() << "run by SdlWindowOnX11.RunsInsideAVirtualDisplay";
    nc::test::World world;
    unsetenv("SDL_VIDEODRIVER");
    setenv("NIGHTCAFE_RENDERER", "software", 1);
    Screen::SetResolution(320, 240, false);
    std::string why;
    auto window = sdl::SdlWindow::Open(why);
    ASSERT_TRUE(window) << why;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Engine::FlushCreation();
    auto* red = Box(canvas, -100, 60, 80, 60, {1, 0, 0, 1});
    Box(canvas, 0, 60, 80, 60, {1, 1, 1, 1});
    Box(canvas, 0, 60, 80, 60, {0, 0, 1, 0.5f});
    auto* label = ui::CreateUIObject("Label", canvas, {300, 60});
    ui::RectOf(label)->SetAnchoredPosition({0, -60});
    auto* text = label->AddComponent<ui::Text>();
    text->SetText("Night cafe");
    text->fontSize = 32;
    Engine::FlushCreation();
    auto* soft = dynamic_cast<sdl::SdlSoftwareBackend*>(&window->backend());
    ASSERT_TRUE(soft);
    // Shown once the display has taken it: a frame drawn again whole waits for the display to
    // have read the one before, and draws the same pixels.
    auto expectShown = [&](const char* when) {
        window->backend().Invalidate();
        window->BeginFrame();
        window->EndFrame();
        render::Pixels drawn, shown;
        ASSERT_TRUE(window->backend().ReadPixels(drawn));
        int x = 0, y = 0;
        SDL_GetWindowPosition(window->window(), &x, &y);
        ASSERT_TRUE(ReadScreenFile(screenFile, x, y, drawn.width, drawn.height, shown)) << screenFile;
        size_t differ = 0;
        for (size_t i = 0; i < drawn.rgba.size(); i += 4) differ += std::memcmp(&drawn.rgba[i], &shown.rgba[i], 3) != 0;
        EXPECT_EQ(differ, 0u) << when << ": pixels the display shows otherwise";
    };
    // The window maps in its first frames; what was sent before that is sent again on exposure.
    for (int i = 0; i < 10; ++i) {
        window->BeginFrame();
        window->EndFrame();
    }
    expectShown("the first frames");
    red->color = {0, 1, 0, 1};
    text->SetText("Night cafe, open");
    window->BeginFrame();
    window->EndFrame();
    ASSERT_FALSE(soft->dirty().empty());
    EXPECT_LT(soft->dirty().size(), 8u);
    for (const auto& r : soft->dirty()) EXPECT_LT(r.width() * r.height(), 320 * 240 / 2);
    expectShown("after a box and a line changed");
}

TEST(SdlWindowOnX11, RunsInsideAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    nc::test::World world;
    const std::string dir = world.DataDir();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string cmd = "cd " + dir + " && env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy NIGHTCAFE_TEST_SCREEN_FILE=" + dir +
                            "/Xvfb_screen0 timeout 120 " + nc::test::XvfbRun("-screen 0 320x240x24 -extension GLX -fbdir " + dir, dir + "/xvfb.log") + self + " --gtest_filter=SdlWindowOnX11.TheDisplayShowsEachFrameAsDrawn > run.log 2>&1";
    const int rc = std::system(cmd.c_str());
    const std::string log = nc::test::RunOutput(dir + "/run.log", dir + "/xvfb.log");
    EXPECT_EQ(rc, 0) << log;
    EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}

TEST(SdlText, RealMetricsPlugIntoTheTextMeasureWithoutADisplay) {
    nc::test::World world;
    ASSERT_TRUE(sdl::InstallFontMetrics());
    const ui::TextStyle style{"", 20};
    const ui::HeadlessTextMetrics table;
    // The committed table holds the same face's advances.
    const auto real = ui::CurrentTextMetrics().Measure("Night cafe", style, 0, false);
    EXPECT_NEAR(real.width, table.Measure("Night cafe", style, 0, false).width, 3);
    EXPECT_EQ(real.lineCount, 1);
    // CJK glyphs come from the fallback face, one em wide.
    EXPECT_NEAR(ui::CurrentTextMetrics().GlyphAdvance(U'夜', style), 20, 1);
    ui::SetTextMetrics(nullptr);
}

TEST(SdlText, RunsSplitByTheFaceThatHasTheGlyph) {
    auto& t = sdl::SdlText::Get();
    ASSERT_TRUE(t.Available());
    struct Case {
        const char* language;
        const char* text;
        std::vector<int> faces;
    } cases[] = {
        {"English", "Hello", {0}},
        {"Japanese", "こんにちは", {1}},
        {"Japanese", "İstanbul Łódź 珈琲", {0, 1}},
        {"Chinese (Simplified)", "咖啡 ok", {1, 0}},
    };
    std::vector<sdl::SdlText::Run> runs;
    for (const Case& c : cases) {
        t.SetLanguage(c.language);
        t.SplitRuns(c.text, 20, false, runs);
        std::vector<int> faces;
        for (const auto& r : runs) faces.push_back(r.face);
        EXPECT_EQ(faces, c.faces) << c.text;
        EXPECT_GT(t.MeasureLine(c.text, 20, false).x, 0) << c.text;
    }
    t.SetLanguage("Korean");
    EXPECT_EQ(t.cjkFace(), 1);
    t.SetLanguage("English");
    // Wrapping keeps words whole where they fit.
    std::vector<std::string> lines;
    t.Wrap("one two three four", 20, false, t.MeasureLine("three four", 20, false).x + 1, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three four"}));
}

}  // namespace

}  // namespace sdl_window_test
