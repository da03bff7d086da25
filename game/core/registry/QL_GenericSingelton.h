#pragma once
// Base of every scene manager reached from anywhere through Instance().
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_TypeName.h"

template <class T>
class QL_GenericSingelton : public engine::Behaviour {
public:
    // Set per object in the scene: when false and the object has no parent, it survives loads.
    bool singeltonDestroyOnLoad = false;

    QL_GenericSingelton() { Live().push_back(this); }
    ~QL_GenericSingelton() override { std::erase(Live(), this); }

    // The registered object; when none is registered (or it was destroyed), the first active
    // object of type T in the loaded scenes becomes the registered one. Code asks every frame,
    // often while none exists: the search walks only the objects of this type.
    static T* Instance() {
        static_assert(std::is_base_of_v<QL_GenericSingelton<T>, T>);
        if (T* t = instance.get()) return t;
        for (QL_GenericSingelton* s : Live()) {
            const engine::GameObject* go = s->gameObject();
            if (s->IsAlive() && go && go->activeInHierarchy()) {
                T* found = static_cast<T*>(s);
                instance = engine::Ref<T>(found);
                return found;
            }
        }
        return nullptr;
    }
    static bool HasInstance() { return instance.get() != nullptr; }

    void Awake() override { RegisterSingleton(); }

protected:
    // False when another object is already registered: this one then removes itself.
    bool RegisterSingleton() {
        T* self = static_cast<T*>(this);
        T* current = instance.get();
        if (current && current != self) {
            engine::Log::Info("destroyed : " + std::string(QL_TypeName<T>()));
            engine::Destroy(gameObject());
            return false;
        }
        instance = engine::Ref<T>(self);
        if (!singeltonDestroyOnLoad && !gameObject()->Parent()) engine::DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    // Every object of this type from its construction to its destruction, in creation order
    // (the order the engine creates behaviours in). Never freed: objects may outlive statics.
    static std::vector<QL_GenericSingelton*>& Live() {
        static auto* live = new std::vector<QL_GenericSingelton*>();
        return *live;
    }
    static inline engine::Ref<T> instance;
};
