#pragma once

// Stand-ins for the object model, which is built above Core: an object that can be marked gone (as a destroyed
// object is pending kill) and the weak object pointer that object bindings of delegates hold.

#include "UObject/WeakObjectPtrTemplatesFwd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class UObject
{
public:
    UObject()
        : Alive(std::make_shared<bool>(true))
    {
    }

    virtual ~UObject() = default;

    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    // As destroying the object: weak pointers to it answer null from now on.
    void MarkAsGone()
    {
        *Alive = false;
    }

    std::weak_ptr<const bool> GetAliveFlag() const
    {
        return Alive;
    }

private:
    std::shared_ptr<bool> Alive;
};

// Null once the object is marked gone or deleted.
template <class T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;

    TWeakObjectPtr(T* InObject)
        : Object(InObject)
    {
        if (InObject != nullptr)
        {
            Alive = InObject->GetAliveFlag();
        }
    }

    T* Get() const
    {
        const std::shared_ptr<const bool> Flag = Alive.lock();
        return Flag && *Flag ? Object : nullptr;
    }

    bool IsValid() const
    {
        return Get() != nullptr;
    }

    bool operator==(const TWeakObjectPtr& Other) const
    {
        return Get() == Other.Get();
    }

private:
    T* Object = nullptr;
    std::weak_ptr<const bool> Alive;
};

// Names each case of a parameterised suite after the case's Name member.
struct FCaseName
{
    template <typename CaseType>
    std::string operator()(const testing::TestParamInfo<CaseType>& Info) const
    {
        return Info.param.Name;
    }
};
