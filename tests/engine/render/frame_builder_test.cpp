/*
 * Builds small scenes of cameras, sprites, UI boxes, skeletons, particles and meshes, and checks
 * the draw list made from them: its order, colours, clips, corner positions and offscreen passes.
 * Each test makes a RenderWorld, adds objects to it and calls Build, which flushes pending
 * creation before it asks the builder for the list. Items are mostly picked out by the red of
 * their colour or by their texture key. The screen starts at 800 by 600, and the expected
 * rectangles follow from that size, with rows counted from the top.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Rain.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/gpu/Material.h"
#include "engine/gpu/Renderer.h"
#include "engine/gpu/Texture.h"
#include "engine/narrative/CameraManager.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace frame_builder_test {
using namespace engine;
using namespace engine::render;

namespace {

// Art that exists for the names listed, and nothing else.
struct ListedArt : ArtLibrary {
    // A test fills this before it builds. A key that is not in it, such as TitleLogo below, is
    // drawn as a placeholder.
    std::set<std::string> names;
    bool Has(const std::string& key) override { return names.count(key) > 0; }
    std::string PathOf(const std::string& key) override { return key; }
};

// The builder is given the address of art, so names that a test assigns after construction still
// count when the list is built.
struct RenderWorld {
    nc::test::World world;
    ListedArt art;
    FrameBuilder builder{&art};
    // The canvas made last by Canvas(), null until the first call.
    GameObject* canvas = nullptr;
    // The resolution is set through a static call and one test changes it to 1000 by 500, so every
    // fixture puts it back to the size that the expected numbers assume.
    RenderWorld() { Screen::SetResolution(800, 600, false); }
    // Creation is flushed before the canvas is returned, so boxes are parented to an object that
    // has already been through it.
    GameObject* Canvas(int sortingOrder, const std::string& name = "Canvas") {
        canvas = GameObject::Create(name);
        canvas->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
        Engine::FlushCreation();
        return canvas;
    }
    // A solid image of a colour, its rectangle at (x, y) from the canvas centre (y up).
    ui::Image* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                   Color c = Color::white()) {
        auto* go = ui::CreateUIObject(name, parent, {w, h});
        // With the anchors and pivot left as CreateUIObject sets them, (0, 0) puts the box's
        // centre on its parent's centre: an 80 by 40 box on the 800 by 600 screen covers x
        // 360..440 and rows 280..320.
        ui::RectOf(go)->SetAnchoredPosition({x, y});
        auto* img = go->AddComponent<ui::Image>();
        img->color = c;
        return img;
    }
    // The flush lets a test add objects or components and build straight away. Find items again
    // after each call, and treat pointers into an earlier list as stale.
    const DrawList& Build() {
        Engine::FlushCreation();
        return builder.Build();
    }
};

// The quads that show the given colour, in list order.
std::vector<const DrawItem*> WithRed(const DrawList& list, float red) {
    // Red is compared within 1e-4, and it is the final red after tinting: a box of red 0.8 with a
    // tint of 0.5 is found under 0.4. Quads drawn for missing art are left out. The pointers refer
    // to the list passed in, which must outlive them.
    std::vector<const DrawItem*> out;
    for (const auto& d : list.items)
        if (d.kind == DrawItem::Kind::Quad && std::abs(d.color.r - red) < 1e-4f && !d.placeholder) out.push_back(&d);
    return out;
}

// The cameras, the sprites and the canvases are each created in the reverse of their expected
// order, so a list that merely followed creation order would fail.
TEST(FrameBuilder, CamerasByDepthThenSpritesThenCanvasesDepthFirst) {
    RenderWorld w;
    auto* front = GameObject::Create("Front")->AddComponent<Camera>();
    front->depth = 2;
    front->backgroundColor = {0.2f, 0, 0, 1};
    auto* back = GameObject::Create("Back")->AddComponent<Camera>();
    back->depth = -1;
    back->backgroundColor = {0.1f, 0, 0, 1};
    w.art.names = {"Hi", "Lo"};
    auto* hi = GameObject::Create("Hi")->AddComponent<SpriteRenderer>();
    hi->sprite = Sprite::Register("Hi", 10, 10);
    hi->sortingOrder = 5;
    auto* lo = GameObject::Create("Lo")->AddComponent<SpriteRenderer>();
    lo->sprite = Sprite::Register("Lo", 10, 10);
    // Canvases by sorting order, whatever their creation order; inside one, parent before child
    // before the next sibling.
    auto* late = w.Canvas(3, "Late");
    w.Box("L", late, 0, 0, 10, 10, {0.9f, 0, 0, 1});
    auto* early = w.Canvas(1, "Early");
    auto* a = w.Box("A", early, 0, 0, 10, 10, {0.5f, 0, 0, 1});
    w.Box("A1", a->gameObject(), 0, 0, 10, 10, {0.6f, 0, 0, 1});
    w.Box("B", early, 0, 0, 10, 10, {0.7f, 0, 0, 1});
    const DrawList& list = w.Build();

    // Turns each item into one word: its texture key, or for a plain quad ten times its red, so
    // 0.1 reads as 1 and 0.9 as 9. Adding 0.5 before the cut to int keeps a product that lands
    // just under 6 from reading as 5. Other kinds of item without a texture are skipped.
    std::vector<std::string> order;
    for (const auto& d : list.items) {
        if (d.texture) order.push_back(*d.texture);
        else if (d.kind == DrawItem::Kind::Quad) order.push_back(std::to_string(int(d.color.r * 10 + 0.5f)));
    }
    // Each camera: its clear, then the sprites by sorting order; then the canvases.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "Lo", "Hi", "2", "Lo", "Hi", "5", "6", "7", "9"}));
}

TEST(FrameBuilder, ColourIsColourTimesTintTimesGroupAlpha) {
    RenderWorld w;
    auto* c = w.Canvas(0);
    auto* outer = ui::CreateUIObject("Outer", c);
    outer->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    auto* inner = ui::CreateUIObject("Inner", outer);
    inner->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    // Red comes out as 0.8 * 0.5 = 0.4 and alpha as 0.8 * 0.5 * 0.5 = 0.2, the two halves being
    // the nested groups.
    auto* img = w.Box("Img", inner, 0, 0, 10, 10, {0.8f, 0.5f, 1, 0.8f});
    img->tint = {0.5f, 1, 1, 1};
    auto* apart = ui::CreateUIObject("Apart", inner);
    auto* own = apart->AddComponent<ui::CanvasGroup>();
    own->alpha = 0.9f;
    // This cuts off both outer groups, so Free keeps 1 * 0.9 = 0.9; with them it would be 0.9 *
    // 0.25 = 0.225.
    own->ignoreParentGroups = true;
    w.Box("Free", apart, 0, 0, 10, 10, {0.3f, 1, 1, 1});
    auto* hidden = w.Box("Hidden", c, 0, 0, 10, 10, {0.7f, 1, 1, 1});
    // A group alpha of zero takes the box out of the list altogether, so the lookup for red 0.7
    // finds nothing rather than a quad with alpha 0.
    hidden->gameObject()->AddComponent<ui::CanvasGroup>()->alpha = 0;

    const DrawList& list = w.Build();
    auto tinted = WithRed(list, 0.4f);
    ASSERT_EQ(tinted.size(), 1u);
    EXPECT_NEAR(tinted[0]->color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(tinted[0]->color.a, 0.8f * 0.25f, 1e-5f);
    auto free = WithRed(list, 0.3f);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_NEAR(free[0]->color.a, 0.9f, 1e-5f);
    EXPECT_TRUE(WithRed(list, 0.7f).empty());
}

TEST(FrameBuilder, MasksClipTheirChildrenToTheNearestMaskInsideOuterOnes) {
    RenderWorld w;
    auto* c = w.Canvas(0);
    auto* outer = w.Box("Outer", c, 0, 0, 200, 100, {0.1f, 0, 0, 1});
    outer->gameObject()->AddComponent<ui::Mask>();
    // Inner reaches 50 pixels past Outer's right edge and 100 past its top and bottom, so neither
    // rectangle alone is the right clip for what lies inside both.
    auto* inner = w.Box("Inner", outer->gameObject(), 100, 0, 100, 300, {0.2f, 0, 0, 1});
    // Hiding the graphic removes Inner's own quad, but its rectangle still clips Deep.
    inner->gameObject()->AddComponent<ui::Mask>()->showMaskGraphic = false;
    // Larger than the overlap of both masks on every side, so the expected clip can come from the
    // masks alone and not from this box's own size.
    w.Box("Deep", inner->gameObject(), 0, 0, 500, 500, {0.3f, 0, 0, 1});
    // A sibling of Outer that comes after it, which shows that the clip ends with the mask's
    // children.
    w.Box("Outside", c, 0, 0, 10, 10, {0.4f, 0, 0, 1});

    const DrawList& list = w.Build();
    ASSERT_EQ(WithRed(list, 0.1f).size(), 1u);
    EXPECT_FALSE(WithRed(list, 0.1f)[0]->clipped);  // a mask's own graphic is not clipped by itself
    EXPECT_TRUE(WithRed(list, 0.2f).empty());       // hidden mask graphic
    auto deep = WithRed(list, 0.3f);
    ASSERT_EQ(deep.size(), 1u);
    ASSERT_TRUE(deep[0]->clipped);
    // Outer spans x 300..500, y 250..350 (y down); inner x 450..550, y 150..450: together
    // x 450..500, y 250..350.
    EXPECT_EQ(deep[0]->clip, (Rect{450, 250, 50, 100}));
    EXPECT_FALSE(WithRed(list, 0.4f)[0]->clipped);
}

TEST(FrameBuilder, ScreenAndWorldPointsFlipToRowsFromTheTop) {
    RenderWorld w;
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 3;  // 600 pixels over 6 units: 100 pixels a unit
    w.art.names = {"Dot"};
    auto* dot = GameObject::Create("Dot")->AddComponent<SpriteRenderer>();
    // At 100 pixels a unit on screen, a sprite registered at 100 by 100 is expected to be 100
    // pixels wide, which is one unit.
    dot->sprite = Sprite::Register("Dot", 100, 100);
    dot->transform().localPosition = {1, 2, 0};
    auto* c = w.Canvas(0);
    auto* low = w.Box("Low", c, 0, 0, 40, 20, {0.5f, 0, 0, 1});
    auto* rt = ui::RectOf(low->gameObject());
    // Anchors and pivot all sit at the lower left, so the box's lower-left corner is 10 right of
    // the screen's and 5 above it. Being 20 high, its top is 25 above the bottom edge.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->SetAnchoredPosition({10, 5});

    const DrawList& list = w.Build();
    // Corners go round the quad in screen pixels: 0 is the top left, 2 the bottom right and 3 the
    // bottom left.
    auto box = WithRed(list, 0.5f);
    ASSERT_EQ(box.size(), 1u);
    // Top-left first: x 10, y 600 - 25; bottom-left last: y 600 - 5.
    EXPECT_NEAR(box[0]->corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(box[0]->corners[0].y, 575, 1e-3f);
    EXPECT_NEAR(box[0]->corners[3].y, 595, 1e-3f);
    const DrawItem* sprite = nullptr;
    for (const auto& d : list.items)
        if (d.texture && *d.texture == "Dot") sprite = &d;
    ASSERT_NE(sprite, nullptr);
    // Centre (1, 2) units from the middle: x 400 + 100, y 300 - 200; one unit square.
    EXPECT_NEAR(sprite->corners[0].x, 450, 1e-2f);
    EXPECT_NEAR(sprite->corners[0].y, 50, 1e-2f);
    EXPECT_NEAR(sprite->corners[2].x, 550, 1e-2f);
    EXPECT_NEAR(sprite->corners[2].y, 150, 1e-2f);

    // A new screen size keeps the box on its anchored corner.
    Screen::SetResolution(1000, 500, false);
    auto moved = WithRed(w.Build(), 0.5f);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0]->corners[0].x, 10, 1e-3f);
    // The box's top stays 25 above the bottom edge, now at 500 - 25 = 475, while x depends on the
    // left edge alone and stays 10.
    EXPECT_NEAR(moved[0]->corners[0].y, 475, 1e-3f);
}

TEST(FrameBuilder, MissingArtDrawsANamedPlaceholderAndArtDrawsItsTexture) {
    RenderWorld w;
    w.art.names = {"Sheet"};
    auto sheet = Texture::Get("Sheet", 200, 100);
    auto* c = w.Canvas(0);
    auto* found = w.Box("Found", c, 0, 0, 50, 50);
    // The cut's y counts up from the bottom of the sheet, and uv counts down from the top: x is
    // 100 / 200 = 0.5, the top is 1 - (50 + 50) / 100 = 0, and both width and height are half the
    // sheet.
    found->sprite = std::make_shared<Sprite>("Cut", Rect{100, 50, 100, 50}, sheet);
    // The half alpha is there to show that a placeholder's fill fades with its image.
    auto* missing = w.Box("Missing", c, 0, 0, 80, 40, {1, 1, 1, 0.5f});
    // No art is listed under this key, so the image becomes a placeholder, and both its fill and
    // its name item carry the key as their label.
    missing->SetSprite("TitleLogo");
    auto* raw = ui::CreateUIObject("Raw", c)->AddComponent<ui::RawImage>();
    raw->texture = std::make_shared<Texture>("Dye", 4, 4);
    auto pixels = std::make_shared<gpu::Texture2D>(4, 4);
    // Pixels set on a texture are drawn directly: the item points at this same Texture2D, so Dye
    // needs no entry in the listed art.
    raw->texture->pixels = pixels;
    auto* label = ui::CreateUIObject("Label", c)->AddComponent<ui::Text>();
    label->SetText("Hello");

    const DrawList& list = w.Build();
    const DrawItem *textured = nullptr, *fill = nullptr, *name = nullptr, *dye = nullptr, *text = nullptr;
    // The five items are told apart by which fields are set, and a later match replaces an earlier
    // one. The pointers all lead into one vector, so name - fill below is a distance in the list:
    // more than 6 means at least six items lie between the two.
    for (const auto& d : list.items) {
        if (d.texture) textured = &d;
        if (d.pixels) dye = &d;
        if (d.placeholder && d.kind == DrawItem::Kind::Quad) fill = &d;
        if (d.placeholder && d.kind == DrawItem::Kind::Text) name = &d;
        if (!d.placeholder && d.kind == DrawItem::Kind::Text) text = &d;
    }
    ASSERT_TRUE(textured && fill && name && dye && text);
    EXPECT_EQ(*textured->texture, "Sheet");
    EXPECT_EQ(textured->uv, (Rect{0.5f, 0, 0.5f, 0.5f}));  // the top-right quarter
    EXPECT_EQ(*fill->label, "TitleLogo");
    EXPECT_EQ(*name->label, "TitleLogo");
    EXPECT_NEAR(fill->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(fill->Bounds(), (Rect{360, 280, 80, 40}));
    EXPECT_EQ(dye->pixels, pixels.get());
    EXPECT_EQ(*text->label, "Hello");
    // Outline and cross lines follow the fill, the name comes last.
    EXPECT_GT(name - fill, 6);
}

TEST(FrameBuilder, SkeletonsSortWithSpritesAndOtherDrawablesFollowThem) {
    RenderWorld w;
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 3;
    w.art.names = {"Front"};
    auto* front = GameObject::Create("Front")->AddComponent<SpriteRenderer>();
    front->sprite = Sprite::Register("Front", 10, 10);
    front->sortingOrder = 2;
    auto* body = GameObject::Create("Mirel")->AddComponent<skeletal::SkeletonAnimation>();
    body->skeletonDataAsset = skeletal::SkeletonLibrary::Get("mirel_skeleton");
    body->sortingOrder = 1;
    // No frame is stepped in this test, so the skeleton is set up and its bones are placed by hand
    // before the list is built.
    body->Initialize(true);
    body->skeleton()->UpdateWorldTransform();
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // With no emission over time, the three particles from Emit are the only ones to count.
    sparks->emission.rateOverTime = 0;
    auto* rain = GameObject::Create("Rain")->AddComponent<Rain2D>();
    rain->maxDrops = 10;
    Engine::FlushCreation();
    sparks->Emit(3);

    const DrawList& list = w.Build();
    // The skeleton is recognised by its placeholders, because Front is the only art listed. The
    // last placeholder index therefore marks the end of the skeleton, and the rain is recognised
    // by its own colour.
    size_t frontAt = 0, lastSlot = 0, rainLines = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& d = list.items[i];
        if (d.texture && *d.texture == "Front") frontAt = i;
        if (d.placeholder) lastSlot = i;
        if (d.color == rain->color) ++rainLines;
    }
    // Index 0 belongs to the camera's clear, so a zero here would mean that the sprite was not
    // found.
    ASSERT_GT(frontAt, 0u);
    EXPECT_GT(lastSlot, 0u);
    EXPECT_LT(lastSlot, frontAt);  // the skeleton's order is lower: all of it is drawn first
    // After the sprite: three sparks and a streak per falling drop.
    EXPECT_EQ(list.items.size() - 1 - frontAt, 3 + rain->Drops().size());
    EXPECT_EQ(rainLines, rain->Drops().size());
    EXPECT_GT(rainLines, 0u);
}

TEST(FrameBuilder, TheScreenFadeCoversTheWholeScreenAboveTheCanvasesAtItsAlpha) {
    RenderWorld w;
    GameObject::Create("Cam")->AddComponent<Camera>();
    w.Box("Dialog", w.Canvas(5), 0, 0, 100, 50, {0.5f, 0, 0, 1});
    auto* fade = narrative::CameraManager::Instance();
    auto white = narrative::CameraManager::CreateColorTexture(Color::white());
    fade->SetScreenFadeTexture(white);
    // Nothing is drawn before the fade starts.
    const size_t plain = w.Build().items.size();

    fade->Fade(1, 1, nullptr);
    // Thirty steps bring the fade to about half. At an even pace that is roughly 0.017 a step, so
    // the tolerance of 0.02 below allows for being one step early or late. The forty steps further
    // down carry it past its end.
    w.world.Step(30);
    const DrawList& list = w.Build();
    // The fade adds exactly one item to the camera's clear and the dialogue box counted before it.
    ASSERT_EQ(list.items.size(), plain + 1);
    const DrawItem& top = list.items.back();  // after the dialogue box: last in the list
    EXPECT_EQ(top.pixels, white.get());
    EXPECT_EQ(top.Bounds(), (Rect{0, 0, 800, 600}));
    EXPECT_FALSE(top.clipped);
    EXPECT_NEAR(top.color.a, 0.5f, 0.02f);

    // Without a texture the fade is black; at its end it is opaque.
    fade->SetScreenFadeTexture(nullptr);
    w.world.Step(40);
    const DrawItem& black = w.Build().items.back();
    EXPECT_EQ(black.pixels, nullptr);
    EXPECT_EQ(black.color, (Color{0, 0, 0, 1}));

    // Faded out again, nothing covers the screen.
    fade->Fade(0, 0, nullptr);
    // No step runs between the call and this build, so a fade of zero length has to take effect at
    // once.
    EXPECT_EQ(w.Build().items.size(), plain);
}

}  // namespace

namespace {

TEST(FrameBuilder, ACameraWithATargetDrawsItsLayersIntoAPassThatItsRawImageShows) {
    RenderWorld w;
    w.art.names = {"Wall", "Cup"};
    auto* screenCam = GameObject::Create("Main")->AddComponent<Camera>();
    // Every bit but bit 8: this camera sees all layers except the cup's.
    screenCam->cullingMask = ~(1u << 8);
    auto* panelGo = GameObject::Create("PanelCamera");
    panelGo->transform().localPosition = {1, 0, -10};
    auto* panelCam = panelGo->AddComponent<Camera>();
    panelCam->orthographicSize = 1;
    // A camera with a target draws into a pass of its own, sized by the texture at 200 by 100, and
    // not into the screen's items.
    panelCam->targetTexture = std::make_shared<Texture>("PanelRender", 200, 100);
    auto* wall = GameObject::Create("Wall")->AddComponent<SpriteRenderer>();
    wall->sprite = Sprite::Register("Wall", 100, 100);  // a unit square at the origin
    auto* cupGo = GameObject::Create("Cup");
    // The panel camera keeps its default mask, which lets layer 8 through, so the cup must appear
    // in the pass and nowhere on the screen.
    cupGo->layer = 8;
    auto* cup = cupGo->AddComponent<SpriteRenderer>();
    cup->sprite = Sprite::Register("Cup", 100, 100);
    auto* c = w.Canvas(0);
    // Centred on 800 by 600, this covers x 250..550 and rows 225..375, twice the size of the pass
    // it shows.
    auto* raw = ui::CreateUIObject("Panel", c, {300, 150})->AddComponent<ui::RawImage>();
    raw->texture = panelCam->targetTexture;

    const DrawList& list = w.Build();
    ASSERT_EQ(list.Passes().size(), 1u);
    const DrawPass& pass = list.Passes()[0];
    EXPECT_EQ(pass.target, panelCam->targetTexture.get());
    EXPECT_EQ(pass.width, 200);
    EXPECT_EQ(pass.height, 100);
    // Finds the first item with the given texture key, or null. The pass and the screen hold the
    // same type of item, so it searches either.
    auto drawn = [](const std::vector<DrawItem>& items, const std::string& key) -> const DrawItem* {
        for (const auto& d : items)
            if (d.texture && *d.texture == key) return &d;
        return nullptr;
    };
    // In the pass, in its own pixels: 50 to a unit (two units over 100 rows, four over 200
    // columns), the camera one unit right of the wall, so the wall spans x 25..75 and rows 25..75.
    const DrawItem* inPass = drawn(pass.items, "Wall");
    ASSERT_NE(inPass, nullptr);
    EXPECT_EQ(inPass->Bounds(), (Rect{25, 25, 50, 50}));
    EXPECT_NE(drawn(pass.items, "Cup"), nullptr);
    // The screen's camera leaves out the cup's layer; the raw image draws the pass's picture.
    EXPECT_NE(drawn(list.items, "Wall"), nullptr);
    EXPECT_EQ(drawn(list.items, "Cup"), nullptr);
    // The raw image's item is the one with its target set, and that pointer is what ties it to the
    // pass.
    const DrawItem* shown = nullptr;
    for (const auto& d : list.items)
        if (d.target) shown = &d;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->target, panelCam->targetTexture.get());
    EXPECT_EQ(shown->Bounds(), (Rect{250, 225, 300, 150}));
}

TEST(FrameBuilder, ACameraLookingDownDrawsAFlatMeshWithItsPixelsTurnedAsTheSurfaceMapsThem) {
    RenderWorld w;
    auto* camGo = GameObject::Create("Down");
    camGo->transform().localPosition = {0, 10, 0};
    // A quarter turn about x points the camera straight down from its height of 10.
    camGo->transform().localEulerAngles = {90, 0, 0};
    auto* cam = camGo->AddComponent<Camera>();
    // Three units over 300 rows make 100 pixels a unit, so the 3 by 3 surface exactly fills the
    // target.
    cam->orthographicSize = 1.5f;
    cam->targetTexture = std::make_shared<Texture>("Surface", 300, 300);
    auto* surface = GameObject::Create("Surface");
    auto* mesh = surface->AddComponent<gpu::MeshRenderer>();
    // No height: the mesh lies flat in x and z, facing the camera above it.
    mesh->mesh->boundsSize = {3, 0, 3};
    mesh->material = std::make_shared<gpu::Material>(gpu::Shader::Register("Test/Unlit", {"_MainTex"}, nullptr));
    auto pixels = std::make_shared<gpu::Texture2D>(8, 8);
    // The pointer to these pixels is also how the mesh's quad is found in the pass.
    mesh->material->SetTexture("_MainTex", pixels);

    const DrawList& list = w.Build();
    ASSERT_EQ(list.Passes().size(), 1u);
    const DrawItem* quad = nullptr;
    for (const auto& d : list.Passes()[0].items)
        if (d.pixels == pixels.get()) quad = &d;
    ASSERT_NE(quad, nullptr);
    // The whole view, and the picture's top-left corner (u 0, the surface's +x; v 1, its -z)
    // lands at the bottom right: the grid runs mirrored on both axes under the camera.
    EXPECT_EQ(quad->Bounds(), (Rect{0, 0, 300, 300}));
    EXPECT_NEAR(quad->corners[0].x, 300, 1e-3f);
    EXPECT_NEAR(quad->corners[0].y, 300, 1e-3f);
    EXPECT_NEAR(quad->corners[2].x, 0, 1e-3f);
    EXPECT_NEAR(quad->corners[2].y, 0, 1e-3f);
    // Turning the surface a quarter about its up axis turns the picture with it.
    surface->transform().localEulerAngles = {0, 90, 0};
    const DrawList& turned = w.Build();
    for (const auto& d : turned.Passes()[0].items)
        if (d.pixels == pixels.get()) quad = &d;
    // Each corner of the 300 pixel view is 150 from the middle on both axes, so a sum of 300 puts
    // the picture's first corner on one of the view's corners. The next check rules out the corner
    // it had before. Together they accept a quarter turn in either direction.
    EXPECT_NEAR(std::fabs(quad->corners[0].x - 150) + std::fabs(quad->corners[0].y - 150), 300, 1e-2f);
    EXPECT_FALSE(std::fabs(quad->corners[0].x - 300) < 1e-2f && std::fabs(quad->corners[0].y - 300) < 1e-2f);
}

TEST(FrameBuilder, ARoundMaskCutsItsPictureAndItsChildrenToItsEllipse) {
    RenderWorld w;
    auto* c = w.Canvas(0);
    auto* cup = w.Box("Cup", c, 0, 0, 200, 100, {0.1f, 0, 0, 1});
    // The ellipse is described by the mask's own rectangle: 200 by 100 at the centre gives x
    // 300..500 and rows 250..350.
    cup->gameObject()->AddComponent<ui::Mask>()->ellipse = true;
    w.Box("Drink", cup->gameObject(), 0, 0, 400, 400, {0.2f, 0, 0, 1});
    w.Box("Beside", c, 0, 0, 10, 10, {0.3f, 0, 0, 1});
    const DrawList& list = w.Build();
    // A rectangular mask leaves its own graphic unclipped, but a round one cuts its own picture as
    // well, so the mask's red 0.1 is checked along with the child's 0.2.
    for (float red : {0.1f, 0.2f}) {
        auto items = WithRed(list, red);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(items[0]->roundClipped);
        EXPECT_EQ(items[0]->roundClip, (Rect{300, 250, 200, 100}));
    }
    EXPECT_FALSE(WithRed(list, 0.3f)[0]->roundClipped);
}

}  // namespace

namespace {

TEST(FrameBuilder, ASliderDrawsItsLevelOverItsTrackFromItsStartingSide) {
    RenderWorld w;
    auto* c = w.Canvas(0);
    struct Case {
        ui::Slider::Direction direction;
        Rect level;
    };
    // A 200 by 100 track at the centre of 800 by 600 (x 300..500, rows 250..350), a quarter full.
    const Case cases[] = {{ui::Slider::Direction::LeftToRight, {300, 250, 50, 100}},
                          {ui::Slider::Direction::RightToLeft, {450, 250, 50, 100}},
                          {ui::Slider::Direction::BottomToTop, {300, 325, 200, 25}},
                          {ui::Slider::Direction::TopToBottom, {300, 250, 200, 25}}};
    // The level is drawn in the track's red but opaque, so the alpha of 0.3 is what tells the two
    // quads apart.
    auto* track = w.Box("Track", c, 0, 0, 200, 100, {0.5f, 0.5f, 0.5f, 0.3f});
    auto* slider = track->gameObject()->AddComponent<ui::Slider>();
    // A value of 1 out of 4 is a quarter: 50 of the 200 columns when the slider runs sideways, 25
    // of the 100 rows when it runs upright. Filling from the bottom starts at row 350 - 25 = 325.
    slider->maxValue = 4;
    slider->SetValueWithoutNotify(1);
    for (const Case& k : cases) {
        // One slider serves all the cases, so each build must follow the direction it has at that
        // moment.
        slider->direction = k.direction;
        const auto quads = WithRed(w.Build(), 0.5f);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_NEAR(quads[0]->color.a, 0.3f, 1e-5f);  // the track, then its level, opaque
        EXPECT_NEAR(quads[1]->color.a, 1, 1e-5f);
        EXPECT_EQ(quads[1]->Bounds(), k.level);
    }
    // At zero the level leaves no quad behind, not even one without width.
    slider->SetValueWithoutNotify(0);
    EXPECT_EQ(WithRed(w.Build(), 0.5f).size(), 1u);  // empty: the track alone
}

}  // namespace

}  // namespace frame_builder_test
