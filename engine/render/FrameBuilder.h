#pragma once
// Walks the scene as the player sees it and writes one flat draw list: the cameras by depth
// (their clear, then the flat meshes, the world's sprites and skeletons by sorting order, the
// other drawables such as particles and rain, then world-space canvases, each only of the
// layers the camera sees), then the screen canvases by sorting order, each tree depth-first in
// sibling order (a slider draws its level over its own picture), and last the narrative screen
// fade over the whole screen. A camera with a
// target texture is built the same way into a pass of its own, which raw images showing that
// texture then draw. No window code here: backends only draw what the list says.
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Texture;
class Transform;
namespace gpu {
class MeshRenderer;
}
class VideoPlayer;
namespace ui {
class Canvas;
class Slider;
}
namespace skeletal {
class SkeletonAnimation;
}
namespace narrative {
class CameraManager;
}
}  // namespace engine

namespace engine::render {

// Which art keys have a picture to draw. The default one looks for assets/art/<key>.png.
class ArtLibrary {
public:
    virtual ~ArtLibrary() = default;
    virtual bool Has(const std::string& key) = 0;
    // The file a key's picture is read from (empty when there is none).
    virtual std::string PathOf(const std::string& key) = 0;
};

class FileArtLibrary : public ArtLibrary {
public:
    explicit FileArtLibrary(std::string folder = "");
    bool Has(const std::string& key) override;
    std::string PathOf(const std::string& key) override;

private:
    std::string folder_;
    std::unordered_map<std::string, bool> known_;
};

class FrameBuilder;

// What a drawable component gets: the mapping to screen pixels and the list to append to.
struct DrawContext {
    FrameBuilder& builder;
    const Camera* camera;  // null on a screen canvas
    Color tint;            // group alpha and parents' tint so far
    Vector2 ToScreen(Vector3 world) const;
};

// A component that draws itself (skeletons, particles, rain); called in scene order.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& context) = 0;
};

class FrameBuilder {
public:
    explicit FrameBuilder(ArtLibrary* art = nullptr);

    // Rebuilds the list for the loaded scenes at the current screen size.
    const DrawList& Build();
    const DrawList& list() const { return list_; }
    // The art keys the loaded scenes may show, hidden objects' too (a cutscene's later slides),
    // each once: what a backend may read ahead after a scene load.
    void ArtKeys(std::vector<std::string>& out);

    // Drawing helpers for drawables and the walk itself, in screen pixels (y down).
    void AddQuad(const std::array<Vector2, 4>& corners, Color color, const std::string* texture = nullptr,
                 Rect uv = {0, 0, 1, 1});
    void AddText(const std::array<Vector2, 4>& corners, const std::string& text, Color color, int fontSize,
                 uint8_t alignment = 4);
    void AddLine(Vector2 a, Vector2 b, float width, Color color);
    // A filled, outlined rectangle with a cross and the name, for art that is not there.
    void AddPlaceholder(const std::array<Vector2, 4>& corners, const std::string& name, float alpha);
    // Quad corners of a world rectangle through the camera (or the screen canvas when null).
    std::array<Vector2, 4> WorldQuad(const Camera* camera, const std::array<Vector3, 4>& bottomLeftFirst) const;

private:
    // A sprite or a skeleton (which draws itself), in sorting order among each other.
    struct WorldItem {
        int order;
        const SpriteRenderer* sprite;
        skeletal::SkeletonAnimation* skeleton;
    };
    // What a clip is made of so far: the rectangle of the nearest masks and, inside a round
    // mask, its ellipse.
    struct Clip {
        bool clipped = false;
        Rect rect;
        bool round = false;
        Rect roundRect;
    };
    void BuildCamera(const Camera* camera);
    // A world point in the pixels of the view being built (y down).
    Vector2 Project(const Camera* camera, Vector3 world) const;
    static bool Turned(const Transform& t);
    bool IsPassTarget(const Texture* texture) const;
    void DrawSprite(const Camera* camera, const SpriteRenderer& s);
    // A flat mesh showing the run-time pixels of its material's main texture.
    void DrawMesh(const Camera* camera, const gpu::MeshRenderer& m);
    // A playing video's picture over (or under) the camera's view, fitted as the player asks.
    void DrawVideo(Rect viewport, const VideoPlayer& v);
    // The fade overlay: its texture (or black) across the screen at the fade's alpha.
    void DrawFade(const narrative::CameraManager& fade);
    // What a component is to the builder, found once per type: the walk casts nothing.
    enum class Kind : uint8_t {
        Other, Sprite, Mesh, Skeleton, Video, Fade, Canvas, Drawable,
        Image, RawImage, Text, Portrait, Slider, Mask, Group, RectT,
    };
    Kind KindOf(const Component* c);
    struct Affine;
    // The tree below a canvas, with the parent's world placement and rectangle size carried
    // down (the same placement the transforms give, without walking up for every corner).
    void WalkCanvas(GameObject* go, const Camera* camera, float alpha, Clip clip, const Affine& parent,
                    Vector2 parentSize, bool root);
    void DrawGraphics(GameObject* go, const Camera* camera, float alpha, const std::array<Vector2, 4>& quad);
    bool HasArt(const std::string& key);
    void DrawSliderLevel(const ui::Slider& slider, GameObject* go, float alpha, std::array<Vector2, 4> quad);

    ArtLibrary* art_;
    FileArtLibrary defaultArt_;
    DrawList list_;
    std::vector<DrawItem>* out_ = nullptr;   // the screen's items or the pass being built
    float viewWidth_ = 0, viewHeight_ = 0;   // its size in pixels
    const Camera* turnedCamera_ = nullptr;   // the camera being built, when it is turned
    std::vector<Camera*> cameras_;
    std::vector<const gpu::MeshRenderer*> meshes_;
    std::vector<ui::Canvas*> canvases_;
    std::vector<WorldItem> world_;
    std::vector<const VideoPlayer*> videos_;
    struct WorldDrawable {
        Drawable* drawable;
        const GameObject* object;
    };
    std::vector<WorldDrawable> drawables_;
    std::vector<const narrative::CameraManager*> fades_;
    bool clipped_ = false;
    Rect clip_;
    bool roundClipped_ = false;
    Rect roundClip_;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace engine::render
