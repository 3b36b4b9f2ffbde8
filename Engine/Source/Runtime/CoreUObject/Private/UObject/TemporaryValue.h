#pragma once

// A value of a property's type in storage of its own: default-constructed, destroyed with the holder.

#include "CoreTypes.h"
#include "UObject/UnrealType.h"

#include <new>

class FTemporaryValue
{
public:
    explicit FTemporaryValue(const UProperty* InProperty)
        : Property(InProperty)
        , Storage(::operator new(static_cast<SIZE_T>(InProperty->ElementSize),
                                 std::align_val_t(static_cast<SIZE_T>(InProperty->GetValueOps()->Alignment))))
    {
        Property->InitializeValue(Storage);
    }
    ~FTemporaryValue()
    {
        Property->DestroyValue(Storage);
        ::operator delete(Storage, std::align_val_t(static_cast<SIZE_T>(Property->GetValueOps()->Alignment)));
    }
    FTemporaryValue(const FTemporaryValue&) = delete;
    FTemporaryValue& operator=(const FTemporaryValue&) = delete;

    void* Get() const { return Storage; }

private:
    const UProperty* Property;
    void* Storage;
};
