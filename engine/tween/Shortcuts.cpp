/*
 * Builds tweens for transforms, rectangles, graphics, text, scroll views and cameras. Most
 * shortcuts hand a getter, a setter and an end value to ToOn; shakes, jumps and typed text need
 * more state, so they have Tween classes of their own that AddCustom registers. Those classes
 * capture the starting state in Begin and compute each step from it in Apply. Closures and classes
 * hold bare pointers to what they move, so none of them may run once that object is gone; the
 * owner passed along is what ties a tween to a lifetime.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Unicode.h"

namespace engine::tween {
namespace {
using ui::RectTransform;

// The game object is passed as owner and the transform as target, the same pair AddCustom gets for
// shakes and jumps.
template <class T>
TweenHandle OnTransform(Transform& t, std::function<T()> get, std::function<void(const T&)> set, T end,
                        float duration) {
    return ToOn<T>(t.gameObject(), &t, std::move(get), std::move(set), end, duration);
}

// A shake is a look: it draws from a sequence of its own, never the game's shared one, so a
// screen that shakes (a slam looping while its customer waits, say) leaves what the game deals
// as it was.
RandomStream& ShakeRandom() {
    // Seeded with a constant and shared by all shakes, so the offsets a shake gets depend on how
    // many draws earlier shakes have made.
    static RandomStream random{0x5ae4u};
    return random;
}

// What the parents add to the turn: a world angle of 90 with a local one of 30 leaves 60.
float ParentZ(const Transform* t) { return t->rotationZ() - t->localEulerAngles.z; }

// Moves end by whole turns so that z takes the short way round. From 350 to 10 the difference is
// -340, which becomes 20, so the tween runs from 350 to 370 instead of back through 180. A
// difference of exactly 180 either way is kept as it is. The x and y angles are not touched.
void ShortestTurn(Vector3& start, Vector3& end) {
    float d = std::fmod(end.z - start.z, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    end.z = start.z + d;
}

TweenHandle Rotate(Transform& t, Vector3 end, float duration, RotateMode mode, bool world) {
    Transform* tp = &t;
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    if (world) {
        // Only z is in world terms here; x and y are the local angles, read and written unchanged.
        get = [tp] { return Vector3{tp->localEulerAngles.x, tp->localEulerAngles.y, tp->rotationZ()}; };
        set = [tp](const Vector3& v) {
            // Worked out at each step, so the world angle holds even while a parent turns. With a
            // parent at 60, a value of 100 is written as a local 40.
            float pz = ParentZ(tp);
            tp->localEulerAngles = {v.x, v.y, v.z - pz};
        };
    } else {
        get = [tp] { return tp->localEulerAngles; };
        set = [tp](const Vector3& v) { tp->localEulerAngles = v; };
    }
    auto h = ToOn<Vector3>(t.gameObject(), &t, std::move(get), std::move(set), end, duration);
    // The end is then an amount to add, so a z of 360 makes a full turn.
    if (mode == RotateMode::LocalAxisAdd) h.SetRelative(true);
    if (mode == RotateMode::Fast)
        if (auto* vt = static_cast<ValueTween<Vector3>*>(h.get())) vt->adjust = ShortestTurn;
    return h;
}

// Walks a transform's local position through a list of offsets around its starting place. Each
// step writes origin plus offset, so anything else that moves the local position meanwhile is
// overwritten.
class ShakeTween : public Tween {
public:
    Transform* t = nullptr;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Begin() override {
        origin_ = t->localPosition;
        // vibrato is points per second: 10 over 0.5 seconds gives 5 points. At least 2 are needed,
        // one to move to and the final zero.
        int n = std::max(2, static_cast<int>(vibrato * duration));
        points_.assign(static_cast<size_t>(n), Vector3{});
        float angle = ShakeRandom().Range(0.0f, 360.0f);
        for (int i = 0; i < n - 1; ++i) {
            // With 5 points the fading strengths are 1, 0.8, 0.6 and 0.4, and the last point is
            // zero.
            float amp = fadeOut ? 1 - float(i) / float(n) : 1;
            // Each point lies roughly opposite the one before: after 40 degrees with a randomness
            // of 90, the next falls between 130 and 310. A randomness of 0 shakes along one
            // straight line.
            if (i > 0) angle = angle + 180 + ShakeRandom().Range(-randomness, randomness);
            float rad = angle * 3.14159265f / 180.0f;
            // The shake stays in the plane; the z of strength is not read.
            points_[static_cast<size_t>(i)] = {std::cos(rad) * strength.x * amp, std::sin(rad) * strength.y * amp, 0};
        }
        points_.back() = Vector3{};  // it ends where it started
        begun_ = true;
    }
    void Apply(float eased, int) override {
        // Each point covers an equal share of the progress. With 5 points, 0.5 gives f = 2.5:
        // halfway from the second point to the third. The first stretch starts from zero offset.
        float f = eased * float(points_.size());
        // At 1 the product equals the point count, one past the last index, hence the cap.
        int idx = std::min(static_cast<int>(f), static_cast<int>(points_.size()) - 1);
        float local = f - float(idx);
        Vector3 from = idx == 0 ? Vector3{} : points_[static_cast<size_t>(idx - 1)];
        Vector3 to = points_[static_cast<size_t>(idx)];
        // An ease that overshoots would carry on past the last point; from 1 upwards the transform
        // sits exactly at its origin.
        if (eased >= 1) from = to = Vector3{};
        t->localPosition = origin_ + from + (to - from) * local;
    }
    void SetupFrom() override {}

private:
    Vector3 origin_;
    std::vector<Vector3> points_;
};

// Moves in a straight line to end and adds a row of equal hops on y. The same eased value drives
// both, so an ease changes the pace of the hops too.
class JumpTween : public Tween {
public:
    Transform* t = nullptr;
    Vector3 end;
    float power = 1;
    int jumps = 1;
    bool world = false;

protected:
    void Begin() override {
        // Read and written in the same space, as chosen by world; end has to be given in that
        // space as well.
        start_ = world ? t->position() : t->localPosition;
        begun_ = true;
    }
    void Apply(float eased, int) override {
        Vector3 p = start_ + (end - start_) * eased;
        float f = eased * float(std::max(1, jumps));
        // Keeps the part within the current hop. With 2 jumps, an eased 0.25 gives 0.5, the top of
        // the first hop, and 0.5 gives 0, the landing between the two. Zero or fewer jumps count
        // as one.
        f -= std::floor(f);
        // 4f(1 - f) peaks at 1 when f is 0.5, so power is the height of a hop above the line. From
        // 1 upwards no hop is added, even if the ease runs past the end.
        if (eased < 1) p.y += power * 4 * f * (1 - f);
        if (world) t->SetPosition(p);
        else t->localPosition = p;
    }
    void SetupFrom() override {}

private:
    Vector3 start_;
};

// Types the end text over the text that was there: the first n visible characters of the new one,
// followed by what is left of the old one. Both are cut at code point borders, so no UTF-8
// sequence is split.
class TextTween : public Tween {
public:
    ui::Text* text = nullptr;
    std::string end;
    bool rich = true;

protected:
    void Begin() override {
        start_ = text->text;
        // Byte offset just past each visible character of the end text.
        endCuts_.clear();
        // The leading 0 makes endCuts_[n] the length in bytes of the first n characters. For
        // "a<b>b</b>c" with rich text the cuts are 0, 1, 5 and 10: a tag is taken in together with
        // the character after it, so it doesn't show half typed.
        endCuts_.push_back(0);
        for (size_t i = 0; i < end.size();) {
            size_t len = 0;
            if (rich && ui::IsRichTag(end, i, &len)) {
                i += len;
                continue;
            }
            unicode::NextCodePoint(end, i);
            endCuts_.push_back(i);
        }
        // Counted without regard to tags, so each code point of the old text, tags included, uses
        // up one step.
        startCuts_.clear();
        startCuts_.push_back(0);
        for (size_t i = 0; i < start_.size();) {
            unicode::NextCodePoint(start_, i);
            startCuts_.push_back(i);
        }
        begun_ = true;
    }
    void Apply(float eased, int) override {
        size_t count = endCuts_.size() - 1;
        // Rounded to the nearest, so the first of 10 characters shows at about 0.05. The clamp
        // keeps an ease that leaves 0..1 from giving a negative count.
        size_t n = static_cast<size_t>(std::lround(Clamp01(eased) * float(count)));
        std::string& out = text->text;
        // The whole text is written here, which brings in tags after the last visible character
        // and drops whatever remained of a longer old text. An empty end text lands here at once.
        if (n >= count) {
            out.assign(end);
            return;
        }
        out.assign(end, 0, endCuts_[n]);
        // Typing "abc" over "hello" shows "aello" after one character. Nothing is appended once
        // the typed part is as long as the old text.
        if (n < startCuts_.size() - 1) out.append(start_, startCuts_[n], std::string::npos);
    }
    void SetupFrom() override {}

private:
    std::string start_;
    std::vector<size_t> endCuts_, startCuts_;
};

// Fills in what the manager needs before the tween is handed over; ShakeTween also reads duration
// in Begin to size its list.
template <class T>
TweenHandle AddCustom(std::shared_ptr<T> tw, const Object* owner, const void* target, float duration) {
    tw->duration = duration;
    tw->target = target;
    if (owner) {
        tw->targetAlive = owner->AliveToken();
        // Set together with the token, so a tween made without an owner can be told from one that
        // has a lifetime to follow.
        tw->targetTracked = true;
    }
    return TweenManager::Add(std::move(tw));
}
}  // namespace

// ---------------------------------------------------------------- transforms

TweenHandle DOMove(Transform& t, Vector3 end, float d) {
    Transform* tp = &t;
    return OnTransform<Vector3>(t, [tp] { return tp->position(); }, [tp](const Vector3& v) { tp->SetPosition(v); }, end, d);
}
TweenHandle DOMoveX(Transform& t, float end, float d) {
    Transform* tp = &t;
    // The position is read afresh at each step and just x replaced, so a DOMoveY on the same
    // transform can run alongside. The local and scale versions for one axis get the same effect
    // by writing a single field.
    return OnTransform<float>(t, [tp] { return tp->position().x; },
                              [tp](const float& v) { Vector3 p = tp->position(); p.x = v; tp->SetPosition(p); }, end, d);
}
TweenHandle DOMoveY(Transform& t, float end, float d) {
    Transform* tp = &t;
    return OnTransform<float>(t, [tp] { return tp->position().y; },
                              [tp](const float& v) { Vector3 p = tp->position(); p.y = v; tp->SetPosition(p); }, end, d);
}
TweenHandle DOLocalMove(Transform& t, Vector3 end, float d) {
    Transform* tp = &t;
    return OnTransform<Vector3>(t, [tp] { return tp->localPosition; }, [tp](const Vector3& v) { tp->localPosition = v; }, end, d);
}
TweenHandle DOLocalMoveX(Transform& t, float end, float d) {
    Transform* tp = &t;
    return OnTransform<float>(t, [tp] { return tp->localPosition.x; }, [tp](const float& v) { tp->localPosition.x = v; }, end, d);
}
TweenHandle DOLocalMoveY(Transform& t, float end, float d) {
    Transform* tp = &t;
    return OnTransform<float>(t, [tp] { return tp->localPosition.y; }, [tp](const float& v) { tp->localPosition.y = v; }, end, d);
}
TweenHandle DOScale(Transform& t, Vector3 end, float d) {
    Transform* tp = &t;
    return OnTransform<Vector3>(t, [tp] { return tp->localScale; }, [tp](const Vector3& v) { tp->localScale = v; }, end, d);
}
TweenHandle DOScale(Transform& t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }
TweenHandle DOScaleX(Transform& t, float end, float d) {
    Transform* tp = &t;
    return OnTransform<float>(t, [tp] { return tp->localScale.x; }, [tp](const float& v) { tp->localScale.x = v; }, end, d);
}
TweenHandle DOScaleY(Transform& t, float end, float d) {
    Transform* tp = &t;
    return OnTransform<float>(t, [tp] { return tp->localScale.y; }, [tp](const float& v) { tp->localScale.y = v; }, end, d);
}
TweenHandle DORotate(Transform& t, Vector3 end, float d, RotateMode mode) { return Rotate(t, end, d, mode, true); }
TweenHandle DOLocalRotate(Transform& t, Vector3 end, float d, RotateMode mode) { return Rotate(t, end, d, mode, false); }

TweenHandle DOShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto tw = std::make_shared<ShakeTween>();
    tw->t = &t;
    tw->strength = strength;
    tw->vibrato = vibrato;
    tw->randomness = randomness;
    tw->fadeOut = fadeOut;
    // An even pace gives each point the same time; another ease would bunch the jolts at one end.
    tw->ease = Ease::Linear;
    return AddCustom(std::move(tw), t.gameObject(), &t, d);
}
TweenHandle DOShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

TweenHandle DOLocalJump(Transform& t, Vector3 end, float power, int numJumps, float d) {
    auto tw = std::make_shared<JumpTween>();
    tw->t = &t;
    tw->end = end;
    tw->power = power;
    tw->jumps = numJumps;
    return AddCustom(std::move(tw), t.gameObject(), &t, d);
}
TweenHandle DOJump(Transform& t, Vector3 end, float power, int numJumps, float d) {
    auto tw = std::make_shared<JumpTween>();
    tw->t = &t;
    tw->end = end;
    tw->power = power;
    tw->jumps = numJumps;
    // Here start, end and the height of the hops are in world space, unlike in DOLocalJump.
    tw->world = true;
    return AddCustom(std::move(tw), t.gameObject(), &t, d);
}

// ---------------------------------------------------------------- rectangles

TweenHandle DOAnchorPos(RectTransform* rt, Vector2 end, float d) {
    // A null component yields an empty handle and no tween, here and in the other shortcuts that
    // take a pointer.
    if (!rt) return {};
    // The target is the transform, not the rectangle, so these tweens share a target with the
    // moves and scales made on that transform.
    return ToOn<Vector2>(rt, &rt->transform(), [rt] { return rt->anchoredPosition(); },
                         [rt](const Vector2& v) { rt->SetAnchoredPosition(v); }, end, d);
}
TweenHandle DOAnchorPosX(RectTransform* rt, float end, float d) {
    if (!rt) return {};
    return ToOn<float>(rt, &rt->transform(), [rt] { return rt->anchoredPosition().x; },
                       [rt](const float& v) { rt->SetAnchoredPositionX(v); }, end, d);
}
TweenHandle DOAnchorPosY(RectTransform* rt, float end, float d) {
    if (!rt) return {};
    return ToOn<float>(rt, &rt->transform(), [rt] { return rt->anchoredPosition().y; },
                       [rt](const float& v) { rt->SetAnchoredPositionY(v); }, end, d);
}
TweenHandle DOSizeDelta(RectTransform* rt, Vector2 end, float d) {
    if (!rt) return {};
    return ToOn<Vector2>(rt, &rt->transform(), [rt] { return rt->sizeDelta; }, [rt](const Vector2& v) { rt->sizeDelta = v; },
                         end, d);
}
TweenHandle DOSizeDeltaX(RectTransform* rt, float end, float d) {
    if (!rt) return {};
    return ToOn<float>(rt, &rt->transform(), [rt] { return rt->sizeDelta.x; }, [rt](const float& v) { rt->sizeDelta.x = v; },
                       end, d);
}

// ---------------------------------------------------------------- graphics

TweenHandle DOColor(ui::Graphic* g, Color end, float d) {
    if (!g) return {};
    // Writes all four channels, so a DOFade running on the same graphic competes with it for
    // alpha.
    return ToOn<Color>(g, g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, d);
}
TweenHandle DOFade(ui::Graphic* g, float end, float d) {
    if (!g) return {};
    return ToOn<float>(g, g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, end, d);
}
TweenHandle DOFade(ui::CanvasGroup* g, float end, float d) {
    if (!g) return {};
    return ToOn<float>(g, g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, end, d);
}
TweenHandle DOFillAmount(ui::Image* img, float end, float d) {
    if (!img) return {};
    // Read from the field but written through the setter, as with the scroll positions below.
    return ToOn<float>(img, img, [img] { return img->fillAmount; }, [img](const float& f) { img->SetFillAmount(f); }, end, d);
}
TweenHandle DOColor(SpriteRenderer* r, Color end, float d) {
    if (!r) return {};
    return ToOn<Color>(r, r, [r] { return r->color; }, [r](const Color& c) { r->color = c; }, end, d);
}
TweenHandle DOFade(SpriteRenderer* r, float end, float d) {
    if (!r) return {};
    return ToOn<float>(r, r, [r] { return r->color.a; }, [r](const float& a) { r->color.a = a; }, end, d);
}
TweenHandle DOText(ui::Text* text, std::string end, float d, bool richText) {
    if (!text) return {};
    auto tw = std::make_shared<TextTween>();
    tw->text = text;
    tw->end = std::move(end);
    tw->rich = richText;
    tw->ease = Ease::Linear;  // typing runs at an even pace
    return AddCustom(std::move(tw), text, text, d);
}

// ---------------------------------------------------------------- scroll views, cameras

TweenHandle DOVerticalNormalizedPos(ui::ScrollRect* s, float end, float d) {
    if (!s) return {};
    return ToOn<float>(s, s, [s] { return s->verticalNormalizedPosition(); },
                       [s](const float& v) { s->SetVerticalNormalizedPosition(v); }, end, d);
}
TweenHandle DOHorizontalNormalizedPos(ui::ScrollRect* s, float end, float d) {
    if (!s) return {};
    return ToOn<float>(s, s, [s] { return s->horizontalNormalizedPosition(); },
                       [s](const float& v) { s->SetHorizontalNormalizedPosition(v); }, end, d);
}
TweenHandle DONormalizedPos(ui::ScrollRect* s, Vector2 end, float d) {
    if (!s) return {};
    return ToOn<Vector2>(s, s, [s] { return s->normalizedPosition(); },
                         [s](const Vector2& v) { s->SetNormalizedPosition(v); }, end, d);
}
TweenHandle DOOrthoSize(Camera* c, float end, float d) {
    if (!c) return {};
    return ToOn<float>(c, c, [c] { return c->orthographicSize; }, [c](const float& v) { c->orthographicSize = v; }, end, d);
}
TweenHandle DOFieldOfView(Camera* c, float end, float d) {
    if (!c) return {};
    return ToOn<float>(c, c, [c] { return c->fieldOfView; }, [c](const float& v) { c->fieldOfView = v; }, end, d);
}
TweenHandle DOShakePosition(Camera* c, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!c) return {};
    // The camera's transform is what moves, and z is left out so the shake stays in the plane.
    auto h = DOShakePosition(c->transform(), d, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
    // The shake was registered under the transform; this makes the camera its target, as with the
    // other camera tweens.
    return h.SetTarget(c);
}

}  // namespace engine::tween
