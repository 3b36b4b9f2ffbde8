#pragma once

// One binding of a dynamic (script-bindable) delegate: an object-model object, held weakly, and one of its
// methods, known by the method's name. Bindings are identified by (object, function name); the name compares
// ignoring case, as names do.

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Misc/Char.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class UObject;

namespace DelegatePrivate
{
// The bare function name from the text written at a binding site: "&AFoo::OnBar" gives "OnBar".
inline std::u16string_view StripFunctionNameText(std::u16string_view Text)
{
    const SIZE_T LastColon = Text.rfind(u':');
    if (LastColon != std::u16string_view::npos)
    {
        Text.remove_prefix(LastColon + 1);
    }
    while (!Text.empty() && (Text.front() == u'&' || Text.front() == u' '))
    {
        Text.remove_prefix(1);
    }
    return Text;
}

inline bool FunctionNamesEqual(std::u16string_view A, std::u16string_view B)
{
    if (A.size() != B.size())
    {
        return false;
    }
    for (SIZE_T Index = 0; Index < A.size(); ++Index)
    {
        if (FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]))
        {
            return false;
        }
    }
    return true;
}

// The object-model object a dynamic binding calls into; only object-model classes can be bound.
template <typename UserClass>
UObject* AsBindableObject(UserClass* Object)
{
    static_assert(std::is_base_of_v<UObject, std::remove_const_t<UserClass>>,
        "dynamic delegates bind methods of object-model objects only");
    return const_cast<std::remove_const_t<UserClass>*>(Object);
}
}

template <typename FuncType>
class TDynamicDelegateBinding;

template <typename RetType, typename... ParamTypes>
class TDynamicDelegateBinding<RetType(ParamTypes...)>
{
public:
    TDynamicDelegateBinding() = default;

    // FunctionNameText: the method as written at the binding site ("&AFoo::OnBar") or its bare name.
    template <typename UserClass, typename MethodType>
    static TDynamicDelegateBinding Create(UserClass* InObject, MethodType Method, const TCHAR* FunctionNameText)
    {
        TDynamicDelegateBinding Binding;
        Binding.Delegate = TDelegate<RetType(ParamTypes...)>::CreateUObject(InObject, Method);
        Binding.Object = DelegatePrivate::AsBindableObject(InObject);
        Binding.FunctionName = DelegatePrivate::StripFunctionNameText(FunctionNameText);
        return Binding;
    }

    // True while bound and the object lives.
    bool IsLive() const
    {
        return Delegate.IsBound();
    }

    // The bound object, or null once it is gone.
    UObject* GetObject() const
    {
        return IsLive() ? Object : nullptr;
    }

    std::u16string_view GetFunctionName() const
    {
        return FunctionName;
    }

    // True when made for this object, also once it is gone.
    bool IsMadeFor(const UObject* InObject) const
    {
        return Object != nullptr && Object == InObject;
    }

    // True when made for this object (as IsMadeFor) and a function of this name.
    bool Matches(const UObject* InObject, std::u16string_view InFunctionName) const
    {
        return IsMadeFor(InObject) && DelegatePrivate::FunctionNamesEqual(FunctionName, InFunctionName);
    }

    // Runs the method; only while IsLive().
    RetType Execute(ParamTypes... Params) const
    {
        return Delegate.Execute(std::forward<ParamTypes>(Params)...);
    }

private:
    TDelegate<RetType(ParamTypes...)> Delegate;
    UObject* Object = nullptr;
    std::u16string FunctionName;
};
