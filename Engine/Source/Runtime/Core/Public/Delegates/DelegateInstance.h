#pragma once

// What a delegate is bound to: a free function or lambda, a method of a plain object, a method or lambda whose
// object is held weakly (an object-model object), or a method of an object owned by shared pointers (held
// weakly too). A binding never changes once made, so copies of a
// delegate share it (and with it the state of a mutable lambda).

#include "CoreTypes.h"
#include "Delegates/DelegateHandle.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplatesFwd.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace DelegatePrivate
{
// Calls a callable for a delegate of the given return type; a void delegate drops the callable's result.
template <typename RetType, typename CallableType, typename... ArgTypes>
RetType InvokeAs(CallableType&& Callable, ArgTypes&&... Args)
{
    if constexpr (std::is_void_v<RetType>)
    {
        std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)...);
    }
    else
    {
        return std::invoke(std::forward<CallableType>(Callable), std::forward<ArgTypes>(Args)...);
    }
}
}

template <typename FuncType>
class IDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IDelegateInstance<RetType(ParamTypes...)>
{
public:
    // BoundObject: the object the binding calls into, or null for functions and plain lambdas.
    explicit IDelegateInstance(const void* InBoundObject)
        : BoundObject(InBoundObject)
        , Handle(FDelegateHandle::GenerateNewHandle)
    {
    }

    virtual ~IDelegateInstance() = default;

    IDelegateInstance(const IDelegateInstance&) = delete;
    IDelegateInstance& operator=(const IDelegateInstance&) = delete;

    // False once the object the binding calls into is gone.
    virtual bool IsSafeToExecute() const = 0;

    // Runs the binding; only while IsSafeToExecute().
    virtual RetType Execute(ParamTypes... Params) const = 0;

    const void* GetBoundObject() const
    {
        return BoundObject;
    }

    FDelegateHandle GetHandle() const
    {
        return Handle;
    }

private:
    const void* BoundObject;
    FDelegateHandle Handle;
};

// A callable that needs nothing else to run: a function pointer, a lambda, or a method bound to a plain object.
template <typename FuncType, typename FunctorType>
class TFunctorDelegateInstance;

template <typename RetType, typename... ParamTypes, typename FunctorType>
class TFunctorDelegateInstance<RetType(ParamTypes...), FunctorType> final
    : public IDelegateInstance<RetType(ParamTypes...)>
{
public:
    TFunctorDelegateInstance(const void* InBoundObject, FunctorType InFunctor)
        : IDelegateInstance<RetType(ParamTypes...)>(InBoundObject)
        , Functor(std::move(InFunctor))
    {
    }

    bool IsSafeToExecute() const override
    {
        return true;
    }

    RetType Execute(ParamTypes... Params) const override
    {
        return DelegatePrivate::InvokeAs<RetType>(Functor, std::forward<ParamTypes>(Params)...);
    }

private:
    // Mutable so that mutable lambdas can be bound.
    mutable FunctorType Functor;
};

// A method (member function pointer) or a lambda that runs only while a weakly held object lives. A method is
// called on that object; a lambda is called without it.
template <typename FuncType, typename UserClass, typename FunctorType>
class TWeakObjectDelegateInstance;

template <typename RetType, typename... ParamTypes, typename UserClass, typename FunctorType>
class TWeakObjectDelegateInstance<RetType(ParamTypes...), UserClass, FunctorType> final
    : public IDelegateInstance<RetType(ParamTypes...)>
{
public:
    using FMutableUserClass = std::remove_const_t<UserClass>;

    TWeakObjectDelegateInstance(UserClass* InObject, FunctorType InFunctor)
        : IDelegateInstance<RetType(ParamTypes...)>(InObject)
        , Object(const_cast<FMutableUserClass*>(InObject))
        , Functor(std::move(InFunctor))
    {
    }

    bool IsSafeToExecute() const override
    {
        return Object.IsValid();
    }

    RetType Execute(ParamTypes... Params) const override
    {
        UserClass* const LiveObject = Object.Get();
        check(LiveObject != nullptr);
        if constexpr (std::is_member_function_pointer_v<FunctorType>)
        {
            return DelegatePrivate::InvokeAs<RetType>(Functor, LiveObject, std::forward<ParamTypes>(Params)...);
        }
        else
        {
            return DelegatePrivate::InvokeAs<RetType>(Functor, std::forward<ParamTypes>(Params)...);
        }
    }

private:
    TWeakObjectPtr<FMutableUserClass> Object;
    mutable FunctorType Functor;
};

// A method of an object owned by shared pointers; runs only while a shared reference to the object exists, and
// keeps the object alive for the length of the call.
template <typename FuncType, typename UserClass, typename MethodType>
class TSharedPtrMethodDelegateInstance;

template <typename RetType, typename... ParamTypes, typename UserClass, typename MethodType>
class TSharedPtrMethodDelegateInstance<RetType(ParamTypes...), UserClass, MethodType> final
    : public IDelegateInstance<RetType(ParamTypes...)>
{
public:
    TSharedPtrMethodDelegateInstance(const TSharedPtr<UserClass>& InObject, MethodType InMethod)
        : IDelegateInstance<RetType(ParamTypes...)>(InObject.Get())
        , Object(InObject)
        , Method(InMethod)
    {
    }

    bool IsSafeToExecute() const override
    {
        return Object.IsValid();
    }

    RetType Execute(ParamTypes... Params) const override
    {
        const TSharedPtr<UserClass> LiveObject = Object.Pin();
        check(LiveObject.IsValid());
        return DelegatePrivate::InvokeAs<RetType>(Method, LiveObject.Get(), std::forward<ParamTypes>(Params)...);
    }

private:
    TWeakPtr<UserClass> Object;
    MethodType Method;
};
