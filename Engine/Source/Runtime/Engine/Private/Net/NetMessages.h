#pragma once

// The kinds of net message and their byte form: unsigned numbers, floats and text written in a fixed
// order; a reader that runs past the end (or meets a bad length) marks itself bad and yields zeros.

#include "CoreMinimal.h"
#include "Net/NetTransport.h"

#include <cstring>

enum class ENetMessageType : uint8
{
    // Client -> server, first message of a link.
    Hello,
    // Server -> client: the map being played (URL text).
    Welcome,
    // Client -> server, the map is loaded: the URL options to log in with.
    Join,
    // Server -> client: login refused or connection dropped, with the reason.
    Failure,
    // Server -> client: a replicated actor is opened, with its initial values.
    ActorOpen,
    // Server -> client: changed values of an open actor.
    ActorUpdate,
    // Server -> client: the actor is gone.
    ActorClose,
    // Either way: a remote call on an actor or one of its components.
    RemoteCall,
    // Server -> client: the server travels; follow it and join again.
    Travel,
};

class FNetWriter
{
public:
    explicit FNetWriter(ENetMessageType Type) { Message.Type = static_cast<uint8>(Type); }

    FNetWriter& UInt8(uint8 Value)
    {
        Message.Data.Add(Value);
        return *this;
    }
    FNetWriter& UInt32(uint32 Value)
    {
        for (int32 Shift = 0; Shift < 32; Shift += 8)
        {
            Message.Data.Add(static_cast<uint8>(Value >> Shift));
        }
        return *this;
    }
    FNetWriter& Bool(bool bValue) { return UInt8(bValue ? 1 : 0); }
    FNetWriter& Float(float Value)
    {
        uint32 Bits = 0;
        static_assert(sizeof(Bits) == sizeof(Value));
        std::memcpy(&Bits, &Value, sizeof(Bits));
        return UInt32(Bits);
    }
    FNetWriter& String(const FString& Value)
    {
        UInt32(static_cast<uint32>(Value.Len()));
        for (int32 Index = 0; Index < Value.Len(); ++Index)
        {
            const uint16 Unit = static_cast<uint16>(Value[Index]);
            UInt8(static_cast<uint8>(Unit));
            UInt8(static_cast<uint8>(Unit >> 8));
        }
        return *this;
    }
    FNetWriter& Name(FName Value) { return String(Value.ToString()); }

    FNetMessage Finish() { return MoveTemp(Message); }

private:
    FNetMessage Message;
};

class FNetReader
{
public:
    explicit FNetReader(const FNetMessage& InMessage)
        : Data(InMessage.Data)
    {
    }

    uint8 UInt8()
    {
        if (bError || Offset >= Data.Num())
        {
            bError = true;
            return 0;
        }
        return Data[Offset++];
    }
    uint32 UInt32()
    {
        uint32 Value = 0;
        for (int32 Shift = 0; Shift < 32; Shift += 8)
        {
            Value |= static_cast<uint32>(UInt8()) << Shift;
        }
        return Value;
    }
    bool Bool() { return UInt8() != 0; }
    float Float()
    {
        const uint32 Bits = UInt32();
        float Value = 0.0f;
        std::memcpy(&Value, &Bits, sizeof(Value));
        return Value;
    }
    FString String()
    {
        const uint32 Length = UInt32();
        if (bError || Length > static_cast<uint32>(Data.Num() - Offset) / 2)
        {
            bError = true;
            return FString();
        }
        FString Value;
        for (uint32 Index = 0; Index < Length; ++Index)
        {
            const uint16 Low = UInt8();
            const uint16 High = UInt8();
            Value.AppendChar(static_cast<TCHAR>(Low | (High << 8)));
        }
        return Value;
    }
    FName Name() { return FName(*String()); }

    bool IsError() const { return bError; }
    bool AtEnd() const { return Offset >= Data.Num(); }

private:
    const TArray<uint8>& Data;
    int32 Offset = 0;
    bool bError = false;
};
