#pragma once

#include <mutex>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SingletonRegistry.h"
#include "platform/TypeName.h"

namespace wyrm
{

// Base of every manager: Instance() finds the scene's one component of class T, or makes one on
// an object kept across scene loads. Once the application quits it answers nothing, so
// components being torn down cannot bring a manager back.
template <class T>
class CSingleton : public Component
{
public:
    static bool IsQuitting() { return isQuitting; }

    static T* Instance()
    {
        EnsureRegistered();
        std::lock_guard<std::mutex> lock(padlock);
        if (isQuitting)
        {
            Log::Warning("[Singleton] Cancel creating '" + TypeName<T>() +
                         "' , application is closing.");
            return nullptr;
        }
        if (instance == nullptr)
        {
            instance = FindOrCreate();
        }
        return instance;
    }

    void OnApplicationQuit() override { isQuitting = true; }

    static void ResetStatics()
    {
        instance = nullptr;
        isQuitting = false;
    }

protected:
    CSingleton() { EnsureRegistered(); }
    ~CSingleton() override
    {
        if (instance == this)
        {
            instance = nullptr;
        }
    }

private:
    static T* FindOrCreate()
    {
        Scene* scene = Scene::Current();
        if (scene == nullptr)
        {
            return nullptr;
        }
        const auto found = scene->FindComponents<T>();
        if (found.size() > 1)
        {
            Log::Error("[Singleton] More than 1 " + TypeName<T>() + " in the game");
        }
        if (!found.empty())
        {
            return found.front();
        }
        GameObject& holder = scene->CreateObject("(singleton)" + TypeName<T>());
        holder.DontDestroyOnLoad();
        return &holder.AddComponent<T>();
    }

    // Naming the flag below makes the program register this class when it starts, not on the
    // first Instance(): a manager first asked for after the quit must be refused too.
    static void EnsureRegistered() { (void)registered; }

    static bool Register()
    {
        SingletonRegistry::Register([] { isQuitting = true; }, [] { ResetStatics(); });
        return true;
    }

    static inline T* instance = nullptr;
    static inline std::mutex padlock;
    static inline bool isQuitting = false;
    static inline const bool registered = Register();
};

}  // namespace wyrm
