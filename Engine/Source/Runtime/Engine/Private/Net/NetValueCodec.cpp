/*
 * Turns property values into tagged text and back. Encode puts "T" before a property's own
 * exported text, or "R" before an object reference written by EncodeObject, and Decode checks that
 * letter against the kind of property before it writes to the container. Actors and their
 * sub-objects go through the INetObjectRefMap as ids, while objects outside a world travel by
 * path. EncodeDefault writes the same form without a map, so its text can be compared with what
 * Encode gives.
 */
#include "Net/NetValueCodec.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/CString.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace
{
// A reference the id map carries (an actor or an object inside one), as opposed to a value whose text is
// enough (classes are named by path and are found on both sides).
const UObjectPropertyBase* AsReference(const UProperty& Property)
{
    // UClassProperty derives from UObjectPropertyBase, so it has to be ruled out before the
    // general test below; a class value then travels as "T" text.
    if (Property.IsA(UClassProperty::StaticClass()))
    {
        return nullptr;
    }
    return Property.IsA(UObjectPropertyBase::StaticClass()) ? static_cast<const UObjectPropertyBase*>(&Property)
                                                            : nullptr;
}

bool ParseId(const FString& Digits, uint32& OutId)
{
    // Ten digits are enough for the largest uint32, 4294967295, and keep the uint64 sum far from
    // overflowing.
    if (Digits.IsEmpty() || Digits.Len() > 10)
    {
        return false;
    }
    uint64 Value = 0;
    for (int32 Index = 0; Index < Digits.Len(); ++Index)
    {
        if (Digits[Index] < TEXT('0') || Digits[Index] > TEXT('9'))
        {
            return false;
        }
        Value = Value * 10 + static_cast<uint64>(Digits[Index] - TEXT('0'));
    }
    // Zero is the map's "no id", so it is refused. 4294967296 also has ten digits, but fails here
    // instead of wrapping to 0 in the cast.
    if (Value == 0 || Value > 0xFFFFFFFFull)
    {
        return false;
    }
    OutId = static_cast<uint32>(Value);
    return true;
}
}

FString FNetValueCodec::EncodeObject(UObject* Object, const INetObjectRefMap& Refs)
{
    // An object about to be destroyed is sent as none, so the other side does not hold on to it.
    if (Object == nullptr || Object->IsPendingKill())
    {
        return TEXT("N");
    }
    if (AActor* Actor = Cast<AActor>(Object))
    {
        const uint32 Id = Refs.GetRemoteActorId(*Actor);
        return Id != 0 ? FString::Printf(TEXT("A%u"), Id) : FString(TEXT("U"));
    }
    // Only the direct outer counts, because DecodeObject looks up one name directly inside the
    // actor. An object nested deeper in a world's actor is sent as "U" below.
    if (AActor* OuterActor = Cast<AActor>(Object->GetOuter()))
    {
        const uint32 Id = Refs.GetRemoteActorId(*OuterActor);
        return Id != 0 ? FString::Printf(TEXT("A%u:%s"), Id, *Object->GetName()) : FString(TEXT("U"));
    }
    // Whatever else lives in a world exists only on this machine.
    if (Object->IsA(UWorld::StaticClass()) || Object->GetTypedOuter<UWorld>() != nullptr)
    {
        return TEXT("U");
    }
    return TEXT("P") + Object->GetPathName();
}

UObject* FNetValueCodec::DecodeObject(const FString& Text, const INetObjectRefMap& Refs)
{
    if (Text.StartsWith(TEXT("A"), ESearchCase::CaseSensitive))
    {
        FString IdText = Text.Mid(1);
        FString SubObjectName;
        // "A12:Mesh" becomes the id text "12" and the name "Mesh"; without a colon the actor
        // itself is meant.
        const int32 Colon = IdText.Find(TEXT(":"));
        if (Colon != INDEX_NONE)
        {
            SubObjectName = IdText.Mid(Colon + 1);
            IdText = IdText.Left(Colon);
        }
        uint32 Id = 0;
        if (!ParseId(IdText, Id))
        {
            return nullptr;
        }
        AActor* Actor = Refs.FindActor(Id);
        if (Actor == nullptr || SubObjectName.IsEmpty())
        {
            return Actor;
        }
        return StaticFindObjectFast(UObject::StaticClass(), Actor, FName(*SubObjectName));
    }
    if (Text.StartsWith(TEXT("P"), ESearchCase::CaseSensitive))
    {
        const FString Path = Text.Mid(1);
        UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *Path);
        if (Found == nullptr && Refs.MayLoadObjects())
        {
            Found = StaticLoadObject(UObject::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn);
        }
        return Found;
    }
    // "N", "U" and the "?" of EncodeDefault all end here, as does text with an unknown first
    // letter.
    return nullptr;
}

FString FNetValueCodec::Encode(const UProperty& Property, const void* Container, int32 ArrayIndex,
                               const INetObjectRefMap& Refs)
{
    if (const UObjectPropertyBase* Reference = AsReference(Property))
    {
        UObject* Object =
            Reference->GetObjectPropertyValue(Property.ContainerPtrToValuePtr<void>(Container, ArrayIndex));
        return TEXT("R") + EncodeObject(Object, Refs);
    }
    FString Text;
    Property.ExportText_InContainer(ArrayIndex, Text, Container, nullptr, nullptr, PPF_None);
    return TEXT("T") + Text;
}

FString FNetValueCodec::EncodeDefault(const UProperty& Property, const void* Container, int32 ArrayIndex)
{
    if (const UObjectPropertyBase* Reference = AsReference(Property))
    {
        const UObject* Object =
            Reference->GetObjectPropertyValue(Property.ContainerPtrToValuePtr<void>(Container, ArrayIndex));
        // There is no id map here to name the object with, so "?" stands in. EncodeObject does not
        // write it, which makes a non-null default differ from every encoded value.
        return Object == nullptr ? FString(TEXT("RN")) : FString(TEXT("R?"));
    }
    FString Text;
    Property.ExportText_InContainer(ArrayIndex, Text, Container, nullptr, nullptr, PPF_None);
    return TEXT("T") + Text;
}

bool FNetValueCodec::Decode(const UProperty& Property, void* Container, int32 ArrayIndex, const FString& Value,
                            const INetObjectRefMap& Refs, UObject* Owner)
{
    if (const UObjectPropertyBase* Reference = AsReference(Property))
    {
        // The wrong tag is refused before anything is written, so the old value stays.
        if (!Value.StartsWith(TEXT("R"), ESearchCase::CaseSensitive))
        {
            return false;
        }
        UObject* Object = DecodeObject(Value.Mid(1), Refs);
        // An object of another class must not end up in a typed pointer. It is stored as null and
        // the call still succeeds, so the caller cannot tell this from a sent "N".
        if (Object != nullptr && !Object->IsA(Reference->GetPropertyClass()))
        {
            Object = nullptr;
        }
        Reference->SetObjectPropertyValue(Property.ContainerPtrToValuePtr<void>(Container, ArrayIndex), Object);
        return true;
    }
    if (!Value.StartsWith(TEXT("T"), ESearchCase::CaseSensitive))
    {
        return false;
    }
    const FString Text = Value.Mid(1);
    return Property.ImportText_InContainer(*Text, Container, ArrayIndex, PPF_None, Owner) != nullptr;
}
