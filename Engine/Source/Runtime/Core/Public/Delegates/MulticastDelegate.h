#pragma once

// Multicast delegates: any number of single-cast bindings of a void signature, called in the order added by
// Broadcast. Bindings whose object is gone are skipped. Listeners may add and remove bindings while a broadcast
// runs: one removed before its turn is not called, one added is first called by the next broadcast.
//
// Declare a type with DECLARE_MULTICAST_DELEGATE..., for example
//     DECLARE_MULTICAST_DELEGATE_TwoParams(FPlatformSensorEvent, USensor*, APlatform*);

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/DelegateInvocationList.h"

#include <utility>

template <typename FuncType>
class TMulticastDelegate;

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
    using FDelegate = TDelegate<void(ParamTypes...)>;

    // Adds the binding and returns its handle (the delegate's own handle). An unbound delegate adds nothing
    // and gives the none handle. Adding one delegate twice adds two bindings that share the handle.
    FDelegateHandle Add(const FDelegate& Delegate)
    {
        if (!Delegate.IsBound())
        {
            return FDelegateHandle();
        }
        Bindings.Add(Delegate);
        return Delegate.GetHandle();
    }

    FDelegateHandle AddStatic(void (*Function)(ParamTypes...))
    {
        return Add(FDelegate::CreateStatic(Function));
    }

    template <typename FunctorType>
    FDelegateHandle AddLambda(FunctorType&& Functor)
    {
        return Add(FDelegate::CreateLambda(std::forward<FunctorType>(Functor)));
    }

    template <typename UserClass, typename MethodType>
    FDelegateHandle AddRaw(UserClass* Object, MethodType Method)
    {
        return Add(FDelegate::CreateRaw(Object, Method));
    }

    template <typename UserClass, typename MethodType>
    FDelegateHandle AddUObject(UserClass* Object, MethodType Method)
    {
        return Add(FDelegate::CreateUObject(Object, Method));
    }

    template <typename ObjectType, typename MethodType>
    FDelegateHandle AddSP(ObjectType&& Object, MethodType Method)
    {
        return Add(FDelegate::CreateSP(std::forward<ObjectType>(Object), Method));
    }

    template <typename UserClass, typename FunctorType>
    FDelegateHandle AddWeakLambda(UserClass* Object, FunctorType&& Functor)
    {
        return Add(FDelegate::CreateWeakLambda(Object, std::forward<FunctorType>(Functor)));
    }

    // Removes the bindings with this handle; tells whether there were any.
    bool Remove(FDelegateHandle Handle)
    {
        return Handle.IsValid()
            && Bindings.RemoveIf([Handle](const FDelegate& Binding) { return Binding.GetHandle() == Handle; }) > 0;
    }

    // Removes every binding that calls into this object, also those whose object is gone; returns how many.
    int32 RemoveAll(const void* Object)
    {
        if (Object == nullptr)
        {
            return 0;
        }
        return Bindings.RemoveIf([Object](const FDelegate& Binding) { return Binding.GetBoundObject() == Object; });
    }

    void Clear()
    {
        Bindings.Clear();
    }

    // True when at least one binding can run.
    bool IsBound() const
    {
        return Bindings.ContainsIf([](const FDelegate& Binding) { return Binding.IsBound(); });
    }

    bool IsBoundToObject(const void* Object) const
    {
        return Bindings.ContainsIf([Object](const FDelegate& Binding) { return Binding.IsBoundToObject(Object); });
    }

    void Broadcast(ParamTypes... Params) const
    {
        Bindings.ForEach([&Params...](const FDelegate& Binding) { Binding.ExecuteIfBound(Params...); });
    }

private:
    // Mutable: a broadcast erases the slots of bindings removed during it.
    mutable TDelegateInvocationList<FDelegate> Bindings;
};

#define VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, ...) using DelegateName = TMulticastDelegate<void(__VA_ARGS__)>

#define DECLARE_MULTICAST_DELEGATE(DelegateName) VQ_DECLARE_MULTICAST_DELEGATE(DelegateName)
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type)
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type)
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type)
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, \
    Param5Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_MULTICAST_DELEGATE_SixParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, \
    Param5Type, Param6Type) \
    VQ_DECLARE_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type)
