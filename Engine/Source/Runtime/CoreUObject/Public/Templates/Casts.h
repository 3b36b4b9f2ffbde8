#pragma once

// Cast<T>(Object): the object as T when it is one (for an interface type: the object's interface part when its
// class implements the interface natively), else null. CastChecked stops the program instead of answering null
// (a null object is allowed when asked).

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <type_traits>

namespace CastPrivate
{
// The native side of an interface: it names its UObject side and is not itself an object class (an implementer
// inherits UClassType from its interface too).
template <class T>
concept TIsInterface = requires { typename T::UClassType; } && !std::is_base_of_v<UObject, T>;
}

template <class To, class From>
To* Cast(From* Src)
{
    using FMutableTo = std::remove_const_t<To>;
    if (Src == nullptr)
    {
        return nullptr;
    }
    if constexpr (CastPrivate::TIsInterface<FMutableTo>)
    {
        UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
        return static_cast<To*>(Object->GetNativeInterfaceAddress(FMutableTo::UClassType::StaticClass()));
    }
    else
    {
        return Src->IsA(FMutableTo::StaticClass()) ? static_cast<To*>(Src) : nullptr;
    }
}

// The object as T only when its class is exactly T.
template <class To, class From>
To* ExactCast(From* Src)
{
    return Src != nullptr && Src->GetClass() == std::remove_const_t<To>::StaticClass() ? static_cast<To*>(Src)
                                                                                      : nullptr;
}

namespace ECastCheckedType
{
enum Type
{
    NullAllowed,
    NullChecked,
};
}

template <class To, class From>
To* CastChecked(From* Src, ECastCheckedType::Type CheckType = ECastCheckedType::NullChecked)
{
    To* Result = Cast<To>(Src);
    check(Result != nullptr || (Src == nullptr && CheckType == ECastCheckedType::NullAllowed));
    return Result;
}
