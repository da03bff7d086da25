/*
 * Turns the live scene into a draw list, back to front. Build gathers the shown behaviours by
 * kind, sorts them, draws cameras that have a target texture into passes of their own, then the
 * screen's cameras, the screen canvases and the fades. The drawing methods share state instead of
 * passing it: out_ is the item list being filled, viewWidth_ and viewHeight_ the size being
 * projected to, and the clip fields are copied into each item as it is added. That state must
 * therefore be set before an Add call, and extra fields are filled in through out_->back() right
 * after it.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/gpu/Renderer.h"
#include "engine/gpu/Texture.h"
#include "engine/gpu/TransformMath.h"
#include "engine/narrative/CameraManager.h"
#include "engine/narrative/Stage.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/video/VideoPlayer.h"
#include "engine/ui/UI.h"

namespace engine::render {
namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Rect BoundsOf(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a zero size, never a negative one: spans 0 to 10 and 20 to 30
// leave x0 = 20, x1 = 10 and a width of 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Sorting in place without the buffer a stable sort allocates: the lists are short and
// already in creation order, which insertion keeps for equal keys.
template <class T, class Key>
void InsertionSort(std::vector<T>& v, Key key) {
    for (size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        size_t j = i;
        // The comparison is strict, so an item stops behind one with an equal key: orders 5, 0, 5
        // become 0, then the first 5, then the second. With >= equal items would swap places and
        // overlapping sprites would change which is on top.
        for (; j > 0 && key(v[j - 1]) > key(x); --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

bool Shown(const Behaviour* b) { return b && b->IsAlive() && b->enabled() && b->gameObject()->activeInHierarchy(); }

// The art key of a sprite: the texture it is cut from, else its own name.
const std::string& KeyOf(const Sprite& s) { return s.texture ? s.texture->name : s.name; }

Rect UvOf(const Sprite& s) {
    // Without a usable texture size the whole picture is shown, which also keeps the divisions
    // below from dividing by zero.
    if (!s.texture || s.texture->width <= 0 || s.texture->height <= 0) return {0, 0, 1, 1};
    // Example: in a texture 100 rows high, a sprite at y = 20 with height 30 has its top edge at
    // row 50 from the bottom, so v starts at 1 - 50/100 = 0.5 and covers 0.3.
    float w = static_cast<float>(s.texture->width), h = static_cast<float>(s.texture->height);
    // Sprite rectangles count rows from the bottom; texture coordinates from the top.
    return {s.rect.x / w, 1 - (s.rect.y + s.rect.height) / h, s.rect.width / w, s.rect.height / h};
}

}  // namespace

Rect DrawItem::Bounds() const { return BoundsOf(corners); }

// x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz: what Transform::TransformPoint does
// (scale, a turn about z, then the position), composed from the root down.
struct FrameBuilder::Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vector3 operator()(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty, tz}; }
    // Appends a child's transform: the result takes a point from the child's space through this
    // one. The order matters, since the child's position is itself scaled and turned by what is
    // already here. Turns about x and y are not taken in.
    Affine Then(const Transform& t) const {
        float cs = 1, sn = 0;
        if (float z = t.localEulerAngles.z; z != 0) {
            float r = z * 3.14159265358979f / 180.0f;
            cs = std::cos(r);
            sn = std::sin(r);
        }
        const Vector3 s = t.localScale, p = t.localPosition;
        // The local turn times the local scale, by columns. With a quarter turn and scale (2, 1)
        // this gives la = 0, lb = 2, lc = -1, ld = 0, so a step of one along local x becomes two
        // upward.
        const float la = cs * s.x, lb = sn * s.x, lc = -sn * s.y, ld = cs * s.y;
        return {a * la + c * lb, b * la + d * lb, a * lc + c * ld, b * lc + d * ld,
                a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * s.z, sz * p.z + tz};
    }
    // Climbs to the root first and applies transforms on the way back down, so a canvas that sits
    // under other objects still gets its ancestors' placement.
    static Affine Of(const Transform& t) {
        const Transform* parent = t.parent();
        return (parent ? Of(*parent) : Affine{}).Then(t);
    }
};

// Classifies by the object's dynamic type and remembers the answer, so the chain of casts runs
// once for a type and later calls are one lookup. The first cast that fits wins, which makes the
// order of the tests part of the result: a component that is both an Image and a Drawable counts
// as an Image. The pointer must not be null, as typeid would throw.
FrameBuilder::Kind FrameBuilder::KindOf(const Component* c) {
    const std::type_info* type = &typeid(*c);
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    Kind k = Kind::Other;
    if (dynamic_cast<const SpriteRenderer*>(c)) k = Kind::Sprite;
    else if (dynamic_cast<const gpu::MeshRenderer*>(c)) k = Kind::Mesh;
    else if (dynamic_cast<const skeletal::SkeletonAnimation*>(c)) k = Kind::Skeleton;
    else if (dynamic_cast<const VideoPlayer*>(c)) k = Kind::Video;
    else if (dynamic_cast<const narrative::CameraManager*>(c)) k = Kind::Fade;
    else if (dynamic_cast<const ui::Canvas*>(c)) k = Kind::Canvas;
    else if (dynamic_cast<const ui::Image*>(c)) k = Kind::Image;
    else if (dynamic_cast<const ui::RawImage*>(c)) k = Kind::RawImage;
    else if (dynamic_cast<const ui::Text*>(c)) k = Kind::Text;
    else if (dynamic_cast<const narrative::PortraitImage*>(c)) k = Kind::Portrait;
    else if (dynamic_cast<const ui::Slider*>(c)) k = Kind::Slider;
    else if (dynamic_cast<const ui::Mask*>(c)) k = Kind::Mask;
    else if (dynamic_cast<const ui::CanvasGroup*>(c)) k = Kind::Group;
    else if (dynamic_cast<const ui::RectTransform*>(c)) k = Kind::RectT;
    else if (dynamic_cast<const Drawable*>(c)) k = Kind::Drawable;
    kinds_.emplace(type, k);
    return k;
}

FileArtLibrary::FileArtLibrary(std::string folder) : folder_(std::move(folder)) {}

std::string FileArtLibrary::PathOf(const std::string& key) {
    // An empty folder is resolved at each call, not in the constructor, so the library can be made
    // before the assets path is known.
    std::string folder = folder_.empty() ? Application::streamingAssetsPath() + "/art" : folder_;
    return folder + "/" + key + ".png";
}

// Both answers are remembered, so the disk is asked once for a key. A picture added or removed
// after that is not noticed by this object.
bool FileArtLibrary::Has(const std::string& key) {
    auto it = known_.find(key);
    if (it != known_.end()) return it->second;
    std::error_code ec;
    // With the error code form a path that cannot be examined counts as missing art instead of
    // throwing. An empty key is turned away before a path is made from it.
    bool found = !key.empty() && std::filesystem::is_regular_file(PathOf(key), ec);
    known_.emplace(key, found);
    return found;
}

Vector2 DrawContext::ToScreen(Vector3 world) const {
    return builder.WorldQuad(camera, {world, world, world, world})[0];
}

FrameBuilder::FrameBuilder(ArtLibrary* art) : art_(art) {
    list_.items.reserve(1024);
    // Lets items be added before the first Build. Build moves this pointer to a pass's list and
    // back.
    out_ = &list_.items;
}

bool FrameBuilder::HasArt(const std::string& key) { return art_ ? art_->Has(key) : defaultArt_.Has(key); }

std::array<Vector2, 4> FrameBuilder::WorldQuad(const Camera* camera, const std::array<Vector3, 4>& c) const {
    // In: bottom-left, top-left, top-right, bottom-right with y up. Out: top-left first, y down.
    return {Project(camera, c[1]), Project(camera, c[2]), Project(camera, c[3]), Project(camera, c[0])};
}

// Maps a world point to pixels of the current target with y down. The answer depends on viewWidth_
// and viewHeight_, so these must already match the pass or screen being built.
Vector2 FrameBuilder::Project(const Camera* camera, Vector3 p) const {
    // Without a camera the point is already in screen pixels with y up, so only y turns over: 1000
    // on a screen 1080 high becomes 80. This test must come first, because turnedCamera_ is null
    // for an unturned camera and a null camera would match the branch below.
    if (!camera) return {p.x, viewHeight_ - p.y};
    Vector3 s;
    if (camera == turnedCamera_) {
        // A camera turned out of the 2D world's plane (the latte-art camera looks down on the
        // cup): the point in the camera's own axes, x right, y up, z ahead.
        const gpu::Vec3 v = gpu::InverseTransformPoint(camera->transform(), {p.x, p.y, p.z});
        // Half the height of what the camera sees at the point's depth. It is fixed for an
        // orthographic camera and grows with depth in perspective: a 90 degree field of view at
        // depth 5 gives tan(45°) * 5 = 5.
        float halfH = camera->orthographic ? camera->orthographicSize
                                           : std::tan(camera->fieldOfView * 0.5f * 3.14159265358979f / 180.0f) * v.z;
        // A perspective camera sees nothing at depth 0, where the half height is 0, and the
        // divisions below would fail there.
        if (std::fabs(halfH) < 1e-6f) halfH = 1e-6f;
        const float halfW = halfH * camera->aspect();
        // A point at -halfW lands on the viewport's left edge and one at +halfW on its right, then
        // the viewport's own offset inside the target is added.
        s = {(v.x / (2 * halfW) + 0.5f) * camera->pixelWidth() + camera->rect.x * viewWidth_,
             (v.y / (2 * halfH) + 0.5f) * camera->pixelHeight() + camera->rect.y * viewHeight_, v.z};
    } else {
        s = camera->WorldToScreenPoint(p);
    }
    return {s.x, viewHeight_ - s.y};
}

// Every item made here takes the clip state as it stands now. The texture name is kept by address,
// so it must outlive the drawing of the list; a temporary string would leave the item dangling.
void FrameBuilder::AddQuad(const std::array<Vector2, 4>& corners, Color color, const std::string* texture, Rect uv) {
    DrawItem& d = out_->emplace_back();
    d.corners = corners;
    d.color = color;
    d.texture = texture;
    d.uv = uv;
    d.clipped = clipped_;
    d.clip = clip_;
    d.roundClipped = roundClipped_;
    d.roundClip = roundClip_;
}

void FrameBuilder::AddText(const std::array<Vector2, 4>& corners, const std::string& text, Color color, int fontSize,
                           uint8_t alignment) {
    // No item is added for an empty text, so a caller that goes on to change out_->back() must
    // check for that itself.
    if (text.empty()) return;
    DrawItem& d = out_->emplace_back();
    d.kind = DrawItem::Kind::Text;
    d.corners = corners;
    d.color = color;
    d.label = &text;
    d.fontSize = fontSize;
    // Break lines at the drawn size by default. DrawGraphics overwrites this and the wrap width
    // for scene texts, whose layout size can differ from the drawn one.
    d.layoutSize = fontSize;
    d.wrapWidth = (corners[1] - corners[0]).Magnitude();  // a name in its box wraps at the box
    d.alignment = alignment;
    d.clipped = clipped_;
    d.clip = clip_;
    d.roundClipped = roundClipped_;
    d.roundClip = roundClip_;
}

void FrameBuilder::AddLine(Vector2 a, Vector2 b, float width, Color color) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction, and dividing by its length would spoil the corners.
    if (len <= 0) return;
    // Half the width, square to the line. From (0, 0) to (10, 0) with width 2 this is (0, 1), and
    // the quad runs from y = -1 to y = 1.
    Vector2 n{-dy / len * width * 0.5f, dx / len * width * 0.5f};
    AddQuad({a + n, b + n, b - n, a - n}, color);
}

// Adds several items in painting order: the fill, the four edges, the two diagonals, a backing and
// the name. The name is kept by address, like the other strings in the list.
void FrameBuilder::AddPlaceholder(const std::array<Vector2, 4>& c, const std::string& name, float alpha) {
    Color fill = kPlaceholderFill, line = kPlaceholderLine;
    fill.a *= alpha;
    line.a *= alpha;
    AddQuad(c, fill);
    out_->back().placeholder = true;
    out_->back().label = &name;
    for (int i = 0; i < 4; ++i) AddLine(c[i], c[(i + 1) % 4], 2, line);
    AddLine(c[0], c[2], 1.5f, line);
    AddLine(c[1], c[3], 1.5f, line);
    Rect b = BoundsOf(c);
    // A quarter of the box's height, held between 9 and 20: a box 40 high gives 10. A five-letter
    // name then gets a backing reaching 0.32 * 10 * 5 + 4 = 20 pixels to each side, unless the box
    // is narrower.
    int size = static_cast<int>(std::clamp(b.height / 4, 9.0f, 20.0f));
    // A backing under the name keeps it readable over the cross (its width a rough guess).
    float hw = std::min(b.width / 2, 0.32f * size * static_cast<float>(name.size()) + 4), hh = size * 0.75f;
    Vector2 m{b.x + b.width / 2, b.y + b.height / 2};
    AddQuad({Vector2{m.x - hw, m.y - hh}, {m.x + hw, m.y - hh}, {m.x + hw, m.y + hh}, {m.x - hw, m.y + hh}}, fill);
    AddText(c, name, Color{1, 1, 1, alpha}, size, static_cast<uint8_t>(ui::Text::Alignment::MiddleCenter));
    out_->back().placeholder = true;
}

// The returned list belongs to the builder and is refilled by the next call, so it must be drawn
// before Build runs again. The gathering vectors are cleared rather than remade, which lets them
// keep their storage between frames.
const DrawList& FrameBuilder::Build() {
    list_.Clear(Screen::width(), Screen::height());
    out_ = &list_.items;
    viewWidth_ = static_cast<float>(list_.width);
    viewHeight_ = static_cast<float>(list_.height);
    clipped_ = false;
    roundClipped_ = false;
    cameras_.clear();
    meshes_.clear();
    canvases_.clear();
    world_.clear();
    videos_.clear();
    drawables_.clear();
    fades_.clear();
    for (Camera* c : Camera::allCameras())
        if (Shown(c)) cameras_.push_back(c);
    for (Behaviour* b : detail::AllBehaviours()) {
        if (!b) continue;
        const Kind kind = KindOf(b);
        // Relies on the order of the Kind values: those from Image on belong to canvases and are
        // reached by WalkCanvas, so they are skipped here. A new kind has to be placed on the
        // right side of Image. The cheap test of the kind comes before Shown.
        if (kind == Kind::Other || kind >= Kind::Image || !Shown(b)) continue;
        switch (kind) {
            case Kind::Mesh: meshes_.push_back(static_cast<const gpu::MeshRenderer*>(b)); break;
            case Kind::Sprite: {
                auto* s = static_cast<SpriteRenderer*>(b);
                // Sprites and skeletons share one list so that their sorting orders interleave.
                // One of the two pointers is set and the other null, and BuildCamera tells them
                // apart by that.
                world_.push_back({s->sortingOrder, s, nullptr});
                break;
            }
            case Kind::Skeleton: {
                auto* sk = static_cast<skeletal::SkeletonAnimation*>(b);
                world_.push_back({sk->sortingOrder, nullptr, sk});
                break;
            }
            case Kind::Video: {
                auto* video = static_cast<VideoPlayer*>(b);
                // DrawVideo uses the texture without a test, so a player that has none yet must be
                // left out here. Players in RenderTexture mode draw nothing of their own.
                if (video->isPlaying() && video->texture() && video->renderMode != VideoRenderMode::RenderTexture)
                    videos_.push_back(video);
                break;
            }
            case Kind::Fade:
                if (auto* f = static_cast<narrative::CameraManager*>(b); f->fadeAlpha() > 0) fades_.push_back(f);
                break;
            case Kind::Canvas:
                // Nested canvases are left out because the walk from their root reaches them;
                // listing them too would draw them twice.
                if (auto* cv = static_cast<ui::Canvas*>(b); cv->isRootCanvas()) canvases_.push_back(cv);
                break;
            case Kind::Drawable:
                // A drawable under a canvas is drawn by DrawGraphics in its place among the
                // canvas's objects. The ones kept here have no canvas above them and are drawn by
                // each camera that sees their layer.
                if (!b->gameObject()->GetComponentInParent<ui::Canvas>()) drawables_.push_back({dynamic_cast<Drawable*>(b), b->gameObject()});
                break;
            default: break;
        }
    }
    // Reapplies each gathered canvas's scale factor when the screen size differs from the last
    // Build's. It has to happen before the canvases are walked, since the walk reads their
    // rectangles.
    if (list_.width != lastWidth_ || list_.height != lastHeight_) {
        lastWidth_ = list_.width;
        lastHeight_ = list_.height;
        for (ui::Canvas* cv : canvases_) cv->SetScaleFactor(cv->scaleFactor);
    }
    // Lowest first in all three lists, so a higher depth or sorting order is drawn later and lies
    // on top.
    InsertionSort(cameras_, [](const Camera* c) { return c->depth; });
    InsertionSort(world_, [](const WorldItem& w) { return w.order; });
    InsertionSort(canvases_, [](const ui::Canvas* c) { return c->sortingOrder; });

    // Cameras with a target first, each into its own pass, so that the screen can show them.
    for (const Camera* cam : cameras_) {
        const Texture* target = cam->targetTexture.get();
        if (!target) continue;
        // Passes beyond passCount are left over from earlier frames and are reused with their
        // storage; a new one is made when they run out. Growing the vector can move the passes, so
        // the reference and out_ are taken only afterwards.
        if (list_.passCount == list_.passes.size()) list_.passes.emplace_back().items.reserve(256);
        DrawPass& pass = list_.passes[list_.passCount++];
        pass.target = target;
        // A target with no size yet still gets a view of one pixel, not an empty one.
        pass.width = std::max(1, target->width);
        pass.height = std::max(1, target->height);
        out_ = &pass.items;
        // Projection and viewport now work in the texture's pixels instead of the screen's. All
        // three fields must be put back before the screen's own cameras are built.
        viewWidth_ = static_cast<float>(pass.width);
        viewHeight_ = static_cast<float>(pass.height);
        BuildCamera(cam);
    }
    out_ = &list_.items;
    viewWidth_ = static_cast<float>(list_.width);
    viewHeight_ = static_cast<float>(list_.height);
    for (const Camera* cam : cameras_)
        if (!cam->targetTexture) BuildCamera(cam);
    // Screen canvases are walked without a camera, so Project takes their points as screen pixels.
    // They come after the last camera and cover the world whatever their sorting order.
    for (ui::Canvas* cv : canvases_)
        if (cv->renderMode != ui::Canvas::RenderMode::WorldSpace)
            WalkCanvas(cv->gameObject(), nullptr, 1, Clip{}, Affine{}, {}, true);
    for (const narrative::CameraManager* f : fades_) DrawFade(*f);
    return list_;
}

// Lists each art key in the scene once, in the order met, leaving out those without art. Unlike
// Build it takes hidden and disabled behaviours too, so the list also covers pictures that may be
// shown later.
void FrameBuilder::ArtKeys(std::vector<std::string>& out) {
    out.clear();
    auto add = [&](const std::string& key) {
        if (HasArt(key) && std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
    };
    for (Behaviour* b : detail::AllBehaviours()) {
        if (!b || !b->IsAlive()) continue;
        switch (KindOf(b)) {
            case Kind::Sprite:
                if (const Sprite* sp = static_cast<SpriteRenderer*>(b)->sprite.get()) add(KeyOf(*sp));
                break;
            case Kind::Image:
                if (const Sprite* sp = static_cast<ui::Image*>(b)->sprite.get()) add(KeyOf(*sp));
                break;
            case Kind::RawImage:
                // A texture with run-time pixels is drawn from those, so no file is asked for
                // under its name.
                if (const Texture* tex = static_cast<ui::RawImage*>(b)->texture.get(); tex && !tex->pixels) add(tex->name);
                break;
            case Kind::Portrait: add(static_cast<narrative::PortraitImage*>(b)->portrait); break;
            default: break;
        }
    }
}

// Looks at the passes begun so far in this frame, the current one included. Screen items are built
// after the passes and so find them all, while an item inside a pass does not find a later one.
bool FrameBuilder::IsPassTarget(const Texture* texture) const {
    for (const DrawPass& pass : list_.Passes())
        if (pass.target == texture) return true;
    return false;
}

// Ancestors count too, since a parent's tilt also tilts the camera. A turn about z alone stays in
// the 2D plane and gives false.
bool FrameBuilder::Turned(const Transform& t) {
    for (const Transform* at = &t; at; at = at->parent())
        if (at->localEulerAngles.x != 0 || at->localEulerAngles.y != 0) return true;
    return false;
}

void FrameBuilder::BuildCamera(const Camera* cam) {
    const float w = viewWidth_, h = viewHeight_;
    turnedCamera_ = Turned(cam->transform()) ? cam : nullptr;
    // Camera rectangles count from the bottom, the list from the top. A camera on the upper half,
    // with y = 0.5 and height 0.5, gets (1 - 0.5 - 0.5) * h = 0 as its top edge.
    Rect vp{cam->rect.x * w, (1 - cam->rect.y - cam->rect.height) * h, cam->rect.width * w, cam->rect.height * h};
    Color bg = cam->backgroundColor;
    // The background must cover what earlier cameras left in this viewport, whatever alpha its
    // colour carries.
    bg.a = 1;
    AddQuad({Vector2{vp.x, vp.y}, {vp.x + vp.width, vp.y}, {vp.x + vp.width, vp.y + vp.height}, {vp.x, vp.y + vp.height}},
            bg);
    // The world is seen through the viewport only.
    clipped_ = true;
    clip_ = vp;
    // From here on the order is the painting order: far videos, meshes, sprites and skeletons,
    // near videos, free drawables, then world canvases.
    for (const VideoPlayer* v : videos_)
        if (v->renderMode == VideoRenderMode::CameraFarPlane) DrawVideo(vp, *v);
    for (const gpu::MeshRenderer* mesh : meshes_)
        if (cam->SeesLayer(mesh->gameObject()->layer)) DrawMesh(cam, *mesh);
    for (const WorldItem& w : world_) {
        const Behaviour* b = w.sprite ? static_cast<const Behaviour*>(w.sprite) : w.skeleton;
        if (!cam->SeesLayer(b->gameObject()->layer)) continue;
        if (w.sprite) {
            DrawSprite(cam, *w.sprite);
        } else {
            DrawContext ctx{*this, cam, Color::white()};
            w.skeleton->Draw(ctx);
        }
    }
    for (const VideoPlayer* v : videos_)
        if (v->renderMode == VideoRenderMode::CameraNearPlane) DrawVideo(vp, *v);
    for (const WorldDrawable& d : drawables_) {
        if (!cam->SeesLayer(d.object->layer)) continue;
        DrawContext ctx{*this, cam, Color::white()};
        d.drawable->Draw(ctx);
    }
    for (ui::Canvas* cv : canvases_)
        if (cv->renderMode == ui::Canvas::RenderMode::WorldSpace && cam->SeesLayer(cv->gameObject()->layer))
            WalkCanvas(cv->gameObject(), cam, 1, Clip{true, vp, false, {}}, Affine{}, {}, true);
    // The next camera's background is added before that camera sets its clip, so a clip left on
    // would cut it to this viewport.
    clipped_ = false;
    turnedCamera_ = nullptr;
}

void FrameBuilder::DrawMesh(const Camera* cam, const gpu::MeshRenderer& m) {
    // Only pixels made at run time can be shown (the fluid's CPU surface); the image-pass path's
    // half-float targets never leave the passes.
    const gpu::Material* material = m.material.get();
    const auto* tex = material ? dynamic_cast<const gpu::Texture2D*>(material->GetTexture("_MainTex")) : nullptr;
    if (!tex || !m.mesh) return;
    // A flat mesh lies in its local x-z plane with its texture turned about: u runs along local
    // -x and v along local -z, as the fluid grid maps its surface.
    const float hx = m.mesh->boundsSize.x / 2, hz = m.mesh->boundsSize.z / 2;
    const Transform& t = m.gameObject()->transform();
    // Takes a point of the mesh's local plane to the target's pixels. It uses the gpu transform
    // functions because a flat mesh is tilted into view, and Transform::TransformPoint turns about
    // z only.
    auto at = [&](float x, float z) {
        const gpu::Vec3 p = gpu::TransformPoint(t, {x, 0, z});
        return Project(cam, {p.x, p.y, p.z});
    };
    // Corners in the order of the picture's top-left, top-right, bottom-right, bottom-left.
    AddQuad({at(hx, -hz), at(-hx, -hz), at(-hx, hz), at(hx, hz)}, Color::white());
    out_->back().pixels = tex;
}

void FrameBuilder::DrawSprite(const Camera* cam, const SpriteRenderer& s) {
    const Sprite* sp = s.sprite.get();
    if (!sp) return;
    // A hundred sprite pixels to a world unit.
    float hw = sp->rect.width / 200, hh = sp->rect.height / 200;
    const Transform& t = s.gameObject()->transform();
    // The corners go in as bottom-left, top-left, top-right, bottom-right, the order WorldQuad
    // expects. A sprite 300 pixels wide has hw = 1.5 and so spans 3 world units before its
    // transform.
    auto q = WorldQuad(cam, {t.TransformPoint({-hw, -hh, 0}), t.TransformPoint({-hw, hh, 0}),
                             t.TransformPoint({hw, hh, 0}), t.TransformPoint({hw, -hh, 0})});
    const std::string& key = KeyOf(*sp);
    if (!HasArt(key)) {
        AddPlaceholder(q, sp->name, s.color.a);
        return;
    }
    Rect uv = UvOf(*sp);
    // A flip starts at the far edge and runs backwards: u = 0.25 with width 0.5 becomes 0.75 with
    // width -0.5. Whoever draws the list must accept negative sizes. The second flip changes the
    // other axis, so both can apply.
    if (s.flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (s.flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    AddQuad(q, s.color, &key, uv);
}

void FrameBuilder::DrawVideo(Rect vp, const VideoPlayer& v) {
    const Texture& tex = *v.texture();
    const float tw = static_cast<float>(std::max(1, tex.width)), th = static_cast<float>(std::max(1, tex.height));
    // Example: a 200 x 100 video in a 400 x 400 viewport has sx = 2 and sy = 4. FitInside takes
    // the smaller and gives 400 x 200; FitOutside takes the larger and gives 800 x 400, whose
    // overhang the viewport's clip cuts off.
    float sx = vp.width / tw, sy = vp.height / th, w = tw, h = th;
    switch (v.aspectRatio) {
        case VideoAspectRatio::NoScaling: break;
        case VideoAspectRatio::FitVertically: w = tw * sy, h = vp.height; break;
        case VideoAspectRatio::FitHorizontally: w = vp.width, h = th * sx; break;
        case VideoAspectRatio::FitInside: w = tw * std::min(sx, sy), h = th * std::min(sx, sy); break;
        case VideoAspectRatio::FitOutside: w = tw * std::max(sx, sy), h = th * std::max(sx, sy); break;
        case VideoAspectRatio::Stretch: w = vp.width, h = vp.height; break;
    }
    // Centred in the viewport; a picture larger than it gets a negative offset and hangs over
    // equally on both sides.
    float x = vp.x + (vp.width - w) / 2, y = vp.y + (vp.height - h) / 2;
    AddQuad({Vector2{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, Color::white(), nullptr, {0, 0, 1, 1});
    out_->back().pixels = tex.pixels.get();
}

void FrameBuilder::DrawFade(const narrative::CameraManager& f) {
    // Over the screen canvases too: a fade hides the dialogue and the panels with the world.
    clipped_ = false;
    roundClipped_ = false;
    const float w = static_cast<float>(list_.width), h = static_cast<float>(list_.height);
    const std::array<Vector2, 4> screen{Vector2{0, 0}, {w, 0}, {w, h}, {0, h}};
    // A fade with a texture shows that texture at the fade's alpha; otherwise the screen is filled
    // with the fade's colour.
    if (const gpu::Texture2D* tex = f.ScreenFadeTexture().get()) {
        AddQuad(screen, Color{1, 1, 1, f.fadeAlpha()});
        out_->back().pixels = tex;
    } else {
        AddQuad(screen, f.FadeColor());
    }
}

// Draws an object and then its children in order, so children lie over their parent and later
// siblings over earlier ones. Alpha, clip, placement and size are handed down by value, which
// keeps one branch's masks and groups from reaching its siblings. An inactive object ends its
// whole branch.
void FrameBuilder::WalkCanvas(GameObject* go, const Camera* camera, float alpha, Clip clip, const Affine& parent,
                              Vector2 parentSize, bool root) {
    if (!go->activeInHierarchy()) return;
    const ui::CanvasGroup* group = nullptr;
    const ui::Mask* mask = nullptr;
    const ui::RectTransform* rt = nullptr;
    // These must be known before anything is drawn, because they affect the object's graphics
    // wherever they stand among its components.
    for (const auto& comp : go->Components()) {
        if (!comp->IsAlive()) continue;
        switch (KindOf(comp.get())) {
            case Kind::Group: group = static_cast<const ui::CanvasGroup*>(comp.get()); break;
            case Kind::Mask: mask = static_cast<const ui::Mask*>(comp.get()); break;
            case Kind::RectT: rt = static_cast<const ui::RectTransform*>(comp.get()); break;
            default: break;
        }
    }
    // Groups multiply down the tree: 0.5 inside 0.5 shows at 0.25. One that ignores its parents
    // starts again from its own 0.5.
    if (group) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    const Affine m = root ? Affine::Of(go->transform()) : parent.Then(go->transform());
    Rect r{};
    std::array<Vector2, 4> quad{};
    if (rt) {
        // The root measures itself, and an object below is laid out against the size its parent
        // handed down. The corners after that use the same order as a sprite's.
        r = root ? rt->rect() : rt->RectBelow(Rect{0, 0, parentSize.x, parentSize.y});
        quad = WorldQuad(camera, {m(r.x, r.y), m(r.x, r.y + r.height), m(r.x + r.width, r.y + r.height), m(r.x + r.width, r.y)});
    }
    const bool masking = mask && mask->enabled() && rt;
    Clip inside = clip;
    if (masking) {
        // The clip is an upright rectangle, so a turned mask cuts to the bounds of its corners.
        // Inside another mask the two are intersected, and a nested mask can only narrow the view.
        const Rect mr = BoundsOf(quad);
        inside.rect = clip.clipped ? Intersect(clip.rect, mr) : mr;
        inside.clipped = true;
        // One ellipse at a time: a round mask inside another cuts to its own.
        if (mask->ellipse) {
            inside.round = true;
            inside.roundRect = mr;
        }
    }
    // A mask's own picture is not clipped by its rectangle, but a round one shows its shape.
    clipped_ = clip.clipped;
    clip_ = clip.rect;
    roundClipped_ = inside.round;
    roundClip_ = inside.roundRect;
    // Hiding a mask's graphic leaves out what its own object draws; its children are still walked
    // and clipped.
    if (rt && (!masking || mask->showMaskGraphic)) DrawGraphics(go, camera, alpha, quad);
    clip = inside;
    // An object without a rectangle passes its parent's size through, so rectangles below it still
    // have something to be laid out against.
    const Vector2 size = rt ? Vector2{r.width, r.height} : parentSize;
    for (GameObject* child : go->Children()) WalkCanvas(child, camera, alpha, clip, m, size, false);
}

// Draws the object's components one after another over the same corners, in component order. It
// relies on the clip fields WalkCanvas has just set.
void FrameBuilder::DrawGraphics(GameObject* go, const Camera* camera, float alpha, const std::array<Vector2, 4>& quad) {
    for (const auto& comp : go->Components()) {
        const Kind kind = KindOf(comp.get());
        // Also leans on the order of Kind: the drawable kinds must stay together from Drawable to
        // Slider.
        if (kind < Kind::Drawable || kind > Kind::Slider) continue;
        auto* b = static_cast<Behaviour*>(comp.get());
        if (!b->IsAlive() || !b->enabled()) continue;
        if (kind == Kind::Slider) {
            DrawSliderLevel(*static_cast<const ui::Slider*>(b), go, alpha, quad);
            continue;
        }
        if (kind == Kind::Drawable) {
            // The group alpha reaches a drawable through the context's colour, as nothing
            // multiplies it in afterwards.
            DrawContext ctx{*this, camera, Color{1, 1, 1, alpha}};
            dynamic_cast<Drawable*>(b)->Draw(ctx);
            continue;
        }
        if (kind == Kind::Portrait) {
            auto* portrait = static_cast<narrative::PortraitImage*>(b);
            Color color = portrait->color;
            color.a *= portrait->alpha * alpha;
            // An empty portrait name means nobody is shown, so it gets no placeholder, unlike a
            // name whose art is missing.
            if (color.a <= 0 || portrait->portrait.empty()) continue;
            if (HasArt(portrait->portrait))
                AddQuad(quad, color, &portrait->portrait);
            else
                AddPlaceholder(quad, portrait->portrait, color.a);
            continue;
        }
        auto* g = static_cast<ui::Graphic*>(b);
        Color color = Mul(g->color, g->tint);
        color.a *= alpha;
        if (color.a <= 0) continue;
        if (kind == Kind::Image) {
            auto* img = static_cast<ui::Image*>(g);
            auto c = quad;
            if (img->type == ui::Image::Type::Filled && img->fillAmount < 1) {
                // Filled from the left, as the game's bars fill.
                float f = Clamp01(img->fillAmount);
                // Pulls the right-hand corners towards the left ones: a box from x = 100 to 300
                // filled to 0.25 ends at 150. Working along the edges keeps this right for a
                // turned box.
                c[1] = c[0] + (c[1] - c[0]) * f;
                c[2] = c[3] + (c[2] - c[3]) * f;
            }
            if (!img->sprite) {
                AddQuad(c, color);
            } else if (const std::string& key = KeyOf(*img->sprite); HasArt(key)) {
                AddQuad(c, color, &key, UvOf(*img->sprite));
            } else {
                AddPlaceholder(c, img->sprite->name, color.a);
            }
        } else if (kind == Kind::RawImage) {
            auto* raw = static_cast<ui::RawImage*>(g);
            const Texture* tex = raw->texture.get();
            // Turns v over, as the list counts it from the top: the bottom quarter, y = 0 with
            // height 0.25, becomes v = 0.75 with the same height.
            Rect uv{raw->uvRect.x, 1 - raw->uvRect.y - raw->uvRect.height, raw->uvRect.width, raw->uvRect.height};
            if (!tex) {
                AddQuad(quad, color);
            } else if (IsPassTarget(tex)) {
                // A picture drawn by a pass this frame is preferred to the texture's own pixels or
                // art, so this test comes before those.
                AddQuad(quad, color, nullptr, uv);
                out_->back().target = tex;
            } else if (tex->pixels) {
                AddQuad(quad, color, nullptr, uv);
                out_->back().pixels = tex->pixels.get();
            } else if (HasArt(tex->name)) {
                AddQuad(quad, color, &tex->name, uv);
            } else {
                AddPlaceholder(quad, tex->name, color.a);
            }
        } else {
            auto* text = static_cast<ui::Text*>(g);
            // The letters scale with their box: a canvas drawn smaller than its layout keeps its lines.
            const float localHeight = ui::RectOf(go)->rect().height;
            const float dx = quad[3].x - quad[0].x, dy = quad[3].y - quad[0].y;  // the left edge
            // Measured as a length, so turning the box does not change the size of its letters.
            const float shown = std::sqrt(dx * dx + dy * dy);
            const int layoutSize = localHeight > 0 ? text->FontSizeAt(shown / localHeight) : text->fontSize;
            int fontSize = layoutSize;
            // Example: a box 100 high in its layout but 50 on screen draws letters of layout size
            // 20 at 20 * 50 / 100 = 10 pixels, and never below 1. Differences within one percent
            // are ignored and keep the layout size.
            if (localHeight > 0 && shown > 0 && std::fabs(shown - localHeight) > 0.01f * localHeight)
                fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(layoutSize) * shown / localHeight)));
            AddText(quad, text->text, color, fontSize, static_cast<uint8_t>(text->alignment));
            // AddText adds nothing for an empty text, and out_->back() would then be some earlier
            // item, or none at all.
            if (!text->text.empty()) {
                DrawItem& d = out_->back();
                d.fontStyle = static_cast<uint8_t>(text->fontStyle);
                d.richText = text->richText;
                d.layoutSize = layoutSize;
                // In layout units, not screen pixels, to match layoutSize; mixing the two would
                // move the line breaks on a scaled canvas. Zero stands for no wrapping.
                d.wrapWidth = text->horizontalOverflow == ui::Text::WrapMode::Wrap ? ui::RectOf(go)->rect().width : 0;
            }
        }
    }
}

// Draws the filled part of a slider as a plain quad over its box. The corners are taken by value
// because they are moved here, and the caller goes on using its own for the components that
// follow.
void FrameBuilder::DrawSliderLevel(const ui::Slider& slider, GameObject* go, float alpha, std::array<Vector2, 4> c) {
    const float f = slider.normalizedValue();
    if (f <= 0) return;
    // The track's own colour, opaque: the filled part reads as the same bar, lit.
    Color color = Color::white();
    if (const auto* track = go->GetComponent<ui::Image>()) color = Mul(track->color, track->tint);
    // The track's own alpha is dropped, so a faint track still gets a solid level; the group alpha
    // alone fades it.
    color.a = alpha;
    if (color.a <= 0) return;
    // Corners: top-left, top-right, bottom-right, bottom-left; the far edge moves in.
    using D = ui::Slider::Direction;
    auto towards = [f](Vector2 from, Vector2 to) { return from + (to - from) * f; };
    // In each case the two corners at the far end slide towards the end where filling starts. For
    // BottomToTop at 0.25, a box from y = 100 down to 300 gets its top edge at 300 + (100 - 300) *
    // 0.25 = 250.
    switch (slider.direction) {
        case D::LeftToRight: c[1] = towards(c[0], c[1]), c[2] = towards(c[3], c[2]); break;
        case D::RightToLeft: c[0] = towards(c[1], c[0]), c[3] = towards(c[2], c[3]); break;
        case D::BottomToTop: c[0] = towards(c[3], c[0]), c[1] = towards(c[2], c[1]); break;
        case D::TopToBottom: c[3] = towards(c[0], c[3]), c[2] = towards(c[1], c[2]); break;
    }
    AddQuad(c, color);
}

}  // namespace engine::render
