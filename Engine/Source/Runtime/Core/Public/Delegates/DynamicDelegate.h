/*
 * Each delegate type here wraps a single TDynamicDelegateBinding and forwards every question and
 * call to it. Binding and unbinding replace that member as a whole, so object, method and name
 * change together, and a second bind drops the first. Whether the object still lives is asked anew
 * on each use. The macros at the end turn a list of types and names into a class derived from the
 * template.
 */
#pragma once

// Single-cast dynamic (script-bindable) delegates: bound to one method of an object-model object, held weakly
// and known by (object, function name). Declare a type with DECLARE_DYNAMIC_DELEGATE..., naming each parameter:
//     DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FCanUnpause, APlayerController*, Controller);
// and bind it with Delegate.BindDynamic(Object, &UClass::Function).

#include "CoreTypes.h"
#include "Delegates/DynamicDelegateBinding.h"

#include <string_view>
#include <type_traits>
#include <utility>

// Declared but never defined, so only a function type such as void(int32), which the
// specialization below matches, gives a usable delegate.
template <typename FuncType>
class TDynamicDelegate;

template <typename RetType, typename... ParamTypes>
class TDynamicDelegate<RetType(ParamTypes...)>
{
public:
    using FBinding = TDynamicDelegateBinding<RetType(ParamTypes...)>;

    // Called through the BindDynamic macro, which passes the method's name.
    template <typename UserClass, typename MethodType>
    void Internal_BindDynamic(UserClass* Object, MethodType Method, const TCHAR* FunctionNameText)
    {
        // Create cuts the text down to what follows the last colon, so the class qualifier is not
        // part of the stored name.
        Binding = FBinding::Create(Object, Method, FunctionNameText);
    }

    // True while bound and the object lives.
    bool IsBound() const
    {
        // Asks the weak binding rather than testing the stored object pointer, which stays
        // non-null after the object is gone.
        return Binding.IsLive();
    }

    bool IsBoundToObject(const UObject* Object) const
    {
        // GetObject gives null for an unbound delegate and for a dead object, so without the null
        // test a null argument would match both.
        return Object != nullptr && Binding.GetObject() == Object;
    }

    void Unbind()
    {
        // A default binding has no method, a null object and an empty name, so views obtained from
        // GetFunctionName before this must not be used afterwards.
        Binding = FBinding();
    }

    void Clear()
    {
        Unbind();
    }

    // The bound object, or null when unbound or the object is gone.
    UObject* GetUObject() const
    {
        return Binding.GetObject();
    }

    // The bound function's name; empty when never bound.
    std::u16string_view GetFunctionName() const
    {
        // The view points into the binding's own string: it lasts until the delegate is rebound,
        // unbound or destroyed. The name remains after the object is gone.
        return Binding.GetFunctionName();
    }

    // Runs the method; the delegate must be bound.
    RetType Execute(ParamTypes... Params) const
    {
        // There is no fallback result for an unbound delegate, so callers that are unsure test
        // IsBound first.
        check(IsBound());
        return Binding.Execute(std::forward<ParamTypes>(Params)...);
    }

    // Runs the method if bound; tells whether it ran.
    bool ExecuteIfBound(ParamTypes... Params) const
        requires std::is_void_v<RetType>
    {
        if (!IsBound())
        {
            // Only void delegates have this method, as the bool result leaves no room for the
            // method's own return value.
            return false;
        }
        Binding.Execute(std::forward<ParamTypes>(Params)...);
        return true;
    }

private:
    // The only state of the delegate; it does not keep the bound object alive.
    FBinding Binding;
};

// The # operator takes the argument exactly as written, so the method must be spelled out at the
// call: BindDynamic(this, &AFoo::OnBar) passes "&AFoo::OnBar", stored as "OnBar". A variable
// holding the method pointer would store the variable's name instead.
#define BindDynamic(UserObject, FuncName) Internal_BindDynamic(UserObject, FuncName, TEXT(#FuncName))

// Makes a class rather than an alias, so two delegates with equal signatures are still distinct
// types. The closing semicolon comes from the place of use.
#define VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, ...) \
    class DelegateName : public TDynamicDelegate<RetValType(__VA_ARGS__)> \
    { \
    }

#define DECLARE_DYNAMIC_DELEGATE(DelegateName) VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void)
// Parameter names are dropped and serve only the reader. A type with a comma outside parentheses,
// such as a two-argument template, would split into two macro arguments and needs an alias.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, \
    Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, \
        Param6Type)

// The return type comes first here but second in the helper macro. FCanUnpause from the example
// above becomes a class derived from TDynamicDelegate<bool(APlayerController*)>.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetValType, DelegateName) VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type, Param1Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param1Name, Param2Type, \
    Param2Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param1Name, Param2Type, \
    Param2Name, Param3Type, Param3Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(RetValType, DelegateName, Param1Type, Param1Name, Param2Type, \
    Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(RetValType, DelegateName, Param1Type, Param1Name, Param2Type, \
    Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type, \
        Param5Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(RetValType, DelegateName, Param1Type, Param1Name, Param2Type, \
    Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) \
    VQ_DECLARE_DYNAMIC_DELEGATE(DelegateName, RetValType, Param1Type, Param2Type, Param3Type, Param4Type, \
        Param5Type, Param6Type)
