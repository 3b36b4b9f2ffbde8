#pragma once

// Single-cast delegates: one callable of a fixed signature, bound to a function, a lambda, a method of a plain
// object, a method or lambda of an object-model object held weakly, or a method of an object owned by shared
// pointers, held weakly too (a weak binding reads as unbound once its object is gone). Copies of a delegate share
// its binding and its handle.
//
// Declare a delegate type with DECLARE_DELEGATE..., for example
//     DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

#include "CoreTypes.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/DelegateInstance.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <typename FuncType>
class TDelegate;

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
    using FInstance = IDelegateInstance<RetType(ParamTypes...)>;

public:
    using FFuncType = RetType(ParamTypes...);

    TDelegate() = default;

    static TDelegate CreateStatic(RetType (*Function)(ParamTypes...))
    {
        check(Function != nullptr);
        return Make<TFunctorDelegateInstance<FFuncType, RetType (*)(ParamTypes...)>>(nullptr, Function);
    }

    template <typename FunctorType>
        requires std::is_invocable_r_v<RetType, std::decay_t<FunctorType>&, ParamTypes...>
    static TDelegate CreateLambda(FunctorType&& Functor)
    {
        return Make<TFunctorDelegateInstance<FFuncType, std::decay_t<FunctorType>>>(
            nullptr, std::forward<FunctorType>(Functor));
    }

    // The object must outlive the binding: nothing tells the delegate when it goes.
    template <typename UserClass, typename MethodType>
        requires std::is_member_function_pointer_v<MethodType>
        && std::is_invocable_r_v<RetType, MethodType, UserClass*, ParamTypes...>
    static TDelegate CreateRaw(UserClass* Object, MethodType Method)
    {
        check(Object != nullptr);
        using FBoundMethod = decltype(std::bind_front(Method, Object));
        return Make<TFunctorDelegateInstance<FFuncType, FBoundMethod>>(Object, std::bind_front(Method, Object));
    }

    // The object is held weakly: the delegate is unbound once the object is destroyed or collected.
    template <typename UserClass, typename MethodType>
        requires std::is_member_function_pointer_v<MethodType>
        && std::is_invocable_r_v<RetType, MethodType, UserClass*, ParamTypes...>
    static TDelegate CreateUObject(UserClass* Object, MethodType Method)
    {
        return Make<TWeakObjectDelegateInstance<FFuncType, UserClass, MethodType>>(Object, Method);
    }

    // A lambda that runs only while the object lives (held weakly, as CreateUObject).
    template <typename UserClass, typename FunctorType>
        requires std::is_invocable_r_v<RetType, std::decay_t<FunctorType>&, ParamTypes...>
    static TDelegate CreateWeakLambda(UserClass* Object, FunctorType&& Functor)
    {
        return Make<TWeakObjectDelegateInstance<FFuncType, UserClass, std::decay_t<FunctorType>>>(
            Object, std::forward<FunctorType>(Functor));
    }

    // The object is held weakly: the delegate is unbound once the last shared reference to it is gone. A null
    // pointer gives an unbound delegate.
    template <typename UserClass, typename MethodType>
        requires std::is_member_function_pointer_v<MethodType>
        && std::is_invocable_r_v<RetType, MethodType, UserClass*, ParamTypes...>
    static TDelegate CreateSP(const TSharedPtr<UserClass>& Object, MethodType Method)
    {
        return Make<TSharedPtrMethodDelegateInstance<FFuncType, UserClass, MethodType>>(Object, Method);
    }

    template <typename UserClass, typename MethodType>
    static TDelegate CreateSP(const TSharedRef<UserClass>& Object, MethodType Method)
    {
        return CreateSP(TSharedPtr<UserClass>(Object), Method);
    }

    // For an object that derives from TSharedFromThis and is owned by a shared pointer: CreateSP(this, ...).
    template <typename UserClass, typename MethodType>
    static TDelegate CreateSP(UserClass* Object, MethodType Method)
    {
        check(Object != nullptr);
        return CreateSP(StaticCastSharedRef<UserClass>(Object->AsShared()), Method);
    }

    void BindStatic(RetType (*Function)(ParamTypes...))
    {
        *this = CreateStatic(Function);
    }

    template <typename FunctorType>
    void BindLambda(FunctorType&& Functor)
    {
        *this = CreateLambda(std::forward<FunctorType>(Functor));
    }

    template <typename UserClass, typename MethodType>
    void BindRaw(UserClass* Object, MethodType Method)
    {
        *this = CreateRaw(Object, Method);
    }

    template <typename UserClass, typename MethodType>
    void BindUObject(UserClass* Object, MethodType Method)
    {
        *this = CreateUObject(Object, Method);
    }

    template <typename ObjectType, typename MethodType>
    void BindSP(ObjectType&& Object, MethodType Method)
    {
        *this = CreateSP(std::forward<ObjectType>(Object), Method);
    }

    template <typename UserClass, typename FunctorType>
    void BindWeakLambda(UserClass* Object, FunctorType&& Functor)
    {
        *this = CreateWeakLambda(Object, std::forward<FunctorType>(Functor));
    }

    // True when bound and, for a weak binding, its object still lives.
    bool IsBound() const
    {
        return Instance && Instance->IsSafeToExecute();
    }

    // True when bound (as IsBound) to a method or weak lambda of this object.
    bool IsBoundToObject(const void* Object) const
    {
        return Object != nullptr && IsBound() && Instance->GetBoundObject() == Object;
    }

    // The address of the object the binding calls into, kept also once a weakly held object is gone; null for
    // functions and plain lambdas and when unbound.
    const void* GetBoundObject() const
    {
        return Instance ? Instance->GetBoundObject() : nullptr;
    }

    // Runs the binding; the delegate must be bound.
    RetType Execute(ParamTypes... Params) const
    {
        // Held here so that the call may unbind or rebind this delegate.
        const std::shared_ptr<const FInstance> Running = Instance;
        check(Running && Running->IsSafeToExecute());
        return Running->Execute(std::forward<ParamTypes>(Params)...);
    }

    // Runs the binding if bound; tells whether it ran.
    bool ExecuteIfBound(ParamTypes... Params) const
        requires std::is_void_v<RetType>
    {
        const std::shared_ptr<const FInstance> Running = Instance;
        if (!Running || !Running->IsSafeToExecute())
        {
            return false;
        }
        Running->Execute(std::forward<ParamTypes>(Params)...);
        return true;
    }

    void Unbind()
    {
        Instance.reset();
    }

    // The handle of the current binding; none when never bound or unbound.
    FDelegateHandle GetHandle() const
    {
        return Instance ? Instance->GetHandle() : FDelegateHandle();
    }

private:
    template <typename InstanceType, typename... ArgTypes>
    static TDelegate Make(ArgTypes&&... Args)
    {
        TDelegate Delegate;
        Delegate.Instance = std::make_shared<const InstanceType>(std::forward<ArgTypes>(Args)...);
        return Delegate;
    }

    std::shared_ptr<const FInstance> Instance;
};

#define VQ_DECLARE_DELEGATE(DelegateName, RetValType, ...) using DelegateName = TDelegate<RetValType(__VA_ARGS__)>

#define DECLARE_DELEGATE(DelegateName) VQ_DECLARE_DELEGATE(DelegateName, void)
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type)
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) \
    VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type)
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
    VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type)
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) \
    VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type) \
    VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DELEGATE_SixParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
    Param6Type) \
    VQ_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)

#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) VQ_DECLARE_DELEGATE(DelegateName, RetValType)
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type)
#define DECLARE_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param2Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type)
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type)
#define DECLARE_DELEGATE_RetVal_FourParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DELEGATE_RetVal_FiveParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, \
    Param5Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DELEGATE_RetVal_SixParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, \
    Param5Type, Param6Type) \
    VQ_DECLARE_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type)
