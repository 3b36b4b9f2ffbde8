#pragma once

// Replicated values and call arguments as text that crosses machines. Plain values use the property's own
// text form, so a copy is a real copy; object references go through the connection's id map:
// "N" none, "U" an actor the other side cannot know yet, "A<id>" a replicated actor, "A<id>:<name>" one of
// its sub-objects (components), "P<path>" an object both sides have (a class, an asset).

#include "CoreMinimal.h"

class AActor;
class UObject;
class UProperty;

// The id map of one side of a connection.
class INetObjectRefMap
{
public:
    virtual ~INetObjectRefMap() = default;

    // The id the other side knows the actor by, or 0 when it cannot know it (yet).
    virtual uint32 GetRemoteActorId(AActor& Actor) const = 0;
    virtual AActor* FindActor(uint32 NetGUID) const = 0;
    // Whether a named object may be loaded (true for what the server sends; a client's text is only looked up).
    virtual bool MayLoadObjects() const = 0;
};

struct FNetValueCodec
{
    static FString Encode(const UProperty& Property, const void* Container, int32 ArrayIndex,
                          const INetObjectRefMap& Refs);
    // The class default's form: references are "N" when null and never equal to a sent value otherwise.
    static FString EncodeDefault(const UProperty& Property, const void* Container, int32 ArrayIndex);
    // False when the text does not fit the property (the value may then be unchanged).
    static bool Decode(const UProperty& Property, void* Container, int32 ArrayIndex, const FString& Value,
                       const INetObjectRefMap& Refs, UObject* Owner);

    static FString EncodeObject(UObject* Object, const INetObjectRefMap& Refs);
    static UObject* DecodeObject(const FString& Text, const INetObjectRefMap& Refs);
};
