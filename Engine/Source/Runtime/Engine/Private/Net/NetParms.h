#pragma once

// The parameter block of a function, built for a call that arrived over the network and freed after it.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <new>

class FNetParms
{
public:
    explicit FNetParms(const UFunction& InFunction)
        : Function(InFunction)
        , Alignment(static_cast<SIZE_T>(InFunction.GetMinAlignment() > 0 ? InFunction.GetMinAlignment() : 1))
        , Storage(::operator new(static_cast<SIZE_T>(InFunction.GetParmsOps()->Size > 0
                                                          ? InFunction.GetParmsOps()->Size
                                                          : 1),
                                 std::align_val_t(Alignment)))
    {
        Function.InitializeParms(Storage);
    }
    ~FNetParms()
    {
        Function.DestroyParms(Storage);
        ::operator delete(Storage, std::align_val_t(Alignment));
    }
    FNetParms(const FNetParms&) = delete;
    FNetParms& operator=(const FNetParms&) = delete;

    void* Get() const { return Storage; }

    // The parameters a caller passes (not the return value), in declaration order.
    static TArray<UProperty*> GetArguments(const UFunction& Function)
    {
        TArray<UProperty*> Arguments;
        for (UProperty* Parameter : Function.GetOwnProperties())
        {
            if (Parameter->HasAnyPropertyFlags(CPF_Parm) && !Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
            {
                Arguments.Add(Parameter);
            }
        }
        return Arguments;
    }

private:
    const UFunction& Function;
    SIZE_T Alignment;
    void* Storage;
};
