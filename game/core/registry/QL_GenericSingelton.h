#pragma once
// Base of every scene manager reached from anywhere through Instance().
#include <string>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_TypeName.h"

template <class T>
class QL_GenericSingelton : public engine::Behaviour {
public:
    // Set per object in the scene: when false and the object has no parent, it survives loads.
    bool singeltonDestroyOnLoad = false;

    // The registered object; when none is registered (or it was destroyed), the first active
    // object of type T in the loaded scenes becomes the registered one.
    static T* Instance() {
        if (T* t = instance.get()) return t;
        T* found = engine::FindFirstObjectByType<T>();
        instance = engine::Ref<T>(found);
        return found;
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
    static inline engine::Ref<T> instance;
};
