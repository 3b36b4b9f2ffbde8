#pragma once

// Multicast dynamic (script-bindable) delegates: methods of object-model objects, held weakly and known by
// (object, function name). Declare a type with DECLARE_DYNAMIC_MULTICAST_DELEGATE..., naming each parameter:
//     DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FCargoLoadedDelegate, AVQPlayerController*, PlayerController,
//         int32, Amount);
// and bind with Event.AddDynamic(Object, &UClass::Function).
//
// Rules: Broadcast calls the bindings in the order they were made and skips those whose object is gone; binding
// the same object and function again keeps the one binding (and its place); a binding removed during a broadcast
// before its turn is not called, one made during a broadcast is first called by the next broadcast.

#include "CoreTypes.h"
#include "Delegates/DelegateInvocationList.h"
#include "Delegates/DynamicDelegateBinding.h"

#include <string_view>
#include <type_traits>
#include <vector>

template <typename FuncType>
class TDynamicMulticastDelegate;

template <typename... ParamTypes>
class TDynamicMulticastDelegate<void(ParamTypes...)>
{
public:
    using FBinding = TDynamicDelegateBinding<void(ParamTypes...)>;

    // Called through the AddDynamic and AddUniqueDynamic macros, which pass the method's name. A null or gone
    // object adds nothing.
    template <typename UserClass, typename MethodType>
    void Internal_AddDynamic(UserClass* Object, MethodType Method, const TCHAR* FunctionNameText)
    {
        FBinding Binding = FBinding::Create(Object, Method, FunctionNameText);
        if (Binding.IsLive() && !Contains(Binding.GetObject(), Binding.GetFunctionName()))
        {
            Bindings.Add(std::move(Binding));
        }
    }

    // Called through the RemoveDynamic macro; the method only checks the signature.
    template <typename UserClass, typename MethodType>
        requires std::is_invocable_v<MethodType, UserClass*, ParamTypes...>
    void Internal_RemoveDynamic(UserClass* Object, MethodType, const TCHAR* FunctionNameText)
    {
        Remove(DelegatePrivate::AsBindableObject(Object), DelegatePrivate::StripFunctionNameText(FunctionNameText));
    }

    // Called through the IsAlreadyBound macro; the method only checks the signature.
    template <typename UserClass, typename MethodType>
        requires std::is_invocable_v<MethodType, UserClass*, ParamTypes...>
    bool Internal_IsAlreadyBound(UserClass* Object, MethodType, const TCHAR* FunctionNameText) const
    {
        return Contains(DelegatePrivate::AsBindableObject(Object),
            DelegatePrivate::StripFunctionNameText(FunctionNameText));
    }

    // True when this live object is bound with a function of this name.
    bool Contains(const UObject* Object, std::u16string_view FunctionName) const
    {
        return Bindings.ContainsIf([Object, FunctionName](const FBinding& Binding)
            { return Binding.IsLive() && Binding.Matches(Object, FunctionName); });
    }

    void Remove(const UObject* Object, std::u16string_view FunctionName)
    {
        Bindings.RemoveIf([Object, FunctionName](const FBinding& Binding)
            { return Binding.Matches(Object, FunctionName); });
    }

    // Removes every binding made for this object.
    void RemoveAll(const UObject* Object)
    {
        Bindings.RemoveIf([Object](const FBinding& Binding) { return Binding.IsMadeFor(Object); });
    }

    void Clear()
    {
        Bindings.Clear();
    }

    // Drops the bindings whose object is gone (the garbage collector calls it after a sweep).
    void RemoveStaleBindings()
    {
        Bindings.RemoveIf([](const FBinding& Binding) { return !Binding.IsLive(); });
    }

    // True when at least one bound object lives.
    bool IsBound() const
    {
        return Bindings.ContainsIf([](const FBinding& Binding) { return Binding.IsLive(); });
    }

    void Broadcast(ParamTypes... Params) const
    {
        Bindings.ForEach([&Params...](const FBinding& Binding)
        {
            if (Binding.IsLive())
            {
                Binding.Execute(Params...);
            }
        });
    }

    // The number of bindings, counting those whose object is gone until RemoveStaleBindings drops them.
    int32 Num() const
    {
        return Bindings.Num();
    }

    // Visits the bindings in order as (object, function name); the object is null once gone. The visitor must not
    // change this delegate.
    template <typename VisitorType>
    void ForEachBinding(VisitorType&& Visit) const
    {
        static_cast<const TDelegateInvocationList<FBinding>&>(Bindings).ForEach(
            [&Visit](const FBinding& Binding) { Visit(Binding.GetObject(), Binding.GetFunctionName()); });
    }

    // The live bound objects in binding order (an object bound with several functions appears once for each).
    std::vector<UObject*> GetAllObjects() const
    {
        std::vector<UObject*> Objects;
        ForEachBinding([&Objects](UObject* Object, std::u16string_view)
        {
            if (Object != nullptr)
            {
                Objects.push_back(Object);
            }
        });
        return Objects;
    }

private:
    // Mutable: a broadcast erases the slots of bindings removed during it.
    mutable TDelegateInvocationList<FBinding> Bindings;
};

#define AddDynamic(UserObject, FuncName) Internal_AddDynamic(UserObject, FuncName, TEXT(#FuncName))
#define AddUniqueDynamic(UserObject, FuncName) Internal_AddDynamic(UserObject, FuncName, TEXT(#FuncName))
#define RemoveDynamic(UserObject, FuncName) Internal_RemoveDynamic(UserObject, FuncName, TEXT(#FuncName))
#define IsAlreadyBound(UserObject, FuncName) Internal_IsAlreadyBound(UserObject, FuncName, TEXT(#FuncName))

#define VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, ...) \
    class DelegateName : public TDynamicMulticastDelegate<void(__VA_ARGS__)> \
    { \
    }

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, \
    Param7Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type, Param7Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, \
    Param7Name, Param8Type, Param8Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type, Param7Type, Param8Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, \
    Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) \
    VQ_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type, Param7Type, Param8Type, Param9Type)
