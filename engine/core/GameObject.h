#pragma once
// Scene objects and their components, in the engine's own small form: a GameObject owns its
// components and children; Behaviours get the frame callbacks in a fixed order (see Engine.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Scene;

// Position, rotation (degrees about each axis; only z turns the 2D world) and scale, relative to
// the parent object.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotationZ() const;  // world rotation about z, degrees
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

private:
    GameObject* owner_;
};

class Component : public Object {
public:
    ~Component() override = default;
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend struct World;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    // True from the start of its destruction (or its object's): an OnDisable that runs because
    // the behaviour is going, not because it was switched off.
    bool isBeingDestroyed() const;

    // Routines run until they end, are stopped, or the object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Timers by name, on game time. A frame that spans several periods fires the timer once per
    // elapsed period, so a 25-a-second step stays 25 a second at any frame rate.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

private:
    friend struct World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable not yet
    bool destroyCalled_ = false;
    bool destroying_ = false;
    size_t slot_ = 0;  // index in the world's behaviour list
};

class GameObject : public Object {
public:
    // Created in the parent's scene, or the active scene when it has no parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // 0 to 31: a camera draws this object's renderers when its culling mask has the layer's bit.
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool on);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && IsAlive(); }
    // True from the start of its destruction (a Destroy reaching it, a scene change, a reset).
    bool isBeingDestroyed() const { return destroyPending_ || !IsAlive(); }

    GameObject* Parent() const { return parent_; }
    // Keeps the local placement; the world placement follows the new parent.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return children_; }
    // A direct or deeper child by name; "a/b" walks a path.
    GameObject* Find(std::string_view name) const;
    Scene* scene() const { return scene_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

private:
    friend class Transform;
    friend struct World;
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> comp);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<GameObject*> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Removed at the end of the frame (never while a list is walked); with a delay, later.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* comp, float delay = 0);
// Callbacks run now; memory is released at the end of the frame.
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* comp);
// The object (a root object) survives scene loads.
void DontDestroyOnLoad(GameObject* obj);

// A template is a function that builds an object under the given parent.
using Prefab = std::function<GameObject*(GameObject* parent)>;
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

namespace detail {
const std::vector<Behaviour*>& AllBehaviours();
}

// First behaviour of type T on an active object in the loaded scenes, in creation order.
template <class T>
T* FindFirstObjectByType() {
    for (Behaviour* b : detail::AllBehaviours()) {
        if (!b || !b->IsAlive()) continue;
        if (auto* t = dynamic_cast<T*>(b))
            if (b->gameObject()->activeInHierarchy()) return t;
    }
    return nullptr;
}

// First object with that name among active objects of the loaded scenes.
GameObject* FindGameObject(std::string_view name);

}  // namespace engine
