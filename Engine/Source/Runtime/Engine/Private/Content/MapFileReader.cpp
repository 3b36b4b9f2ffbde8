/*
 * Turns the JSON of a map into an FMapFile, member by member. FMapFileReader::Read has the file
 * parsed, then runs an FMapJsonReader over the root object; its methods descend from the whole map
 * through world settings and actors to single values. Each reading method returns false at the
 * first failure, and the && chains and early returns carry that straight up. The message travels
 * separately, in the Error string shared with Read, so no later step may run and overwrite it. An
 * absent optional member succeeds and leaves the default of the plain struct in place.
 */
#include "MapFileReader.h"

#include "Dom/JsonObject.h"
#include "MapAssetFiles.h"
#include "Math/MathUtility.h"

#include <cfloat>
#include <initializer_list>

namespace
{
// The reading of one file: each check names where in the file it failed.
class FMapJsonReader
{
public:
    // Keeps a reference, not a copy: the string must outlive the reader and start empty, since
    // ReadNamedObjects tells by its emptiness whether a failure was already described.
    explicit FMapJsonReader(FString& InError)
        : Error(InError)
    {
    }

    bool ReadMap(const FJsonObject& Root, FMapFile& Out)
    {
        // Unknown members are refused, so a misspelt "Actor" fails the load instead of giving a
        // map without actors.
        if (!OnlyMembers(Root, TEXT("the file"), {FMapAssetFiles::TagsField, TEXT("WorldSettings"), TEXT("Actors")}))
        {
            return false;
        }
        if (!FMapAssetFiles::ReadTags(Root, Out.Tags, Error))
        {
            return false;
        }
        if (const TSharedPtr<FJsonValue> Settings = Root.TryGetField(TEXT("WorldSettings")))
        {
            const FJsonObject* Object = AsObject(*Settings, TEXT("\"WorldSettings\""));
            if (Object == nullptr || !ReadWorldSettings(*Object, Out.WorldSettings))
            {
                return false;
            }
        }
        if (const TSharedPtr<FJsonValue> Actors = Root.TryGetField(TEXT("Actors")))
        {
            const TArray<TSharedPtr<FJsonValue>>* List = nullptr;
            if (!Actors->TryGetArray(List))
            {
                return Fail(TEXT("\"Actors\" is not an array"));
            }
            for (int32 Index = 0; Index < List->Num(); ++Index)
            {
                const FString Where = FString::Printf(TEXT("actor %d"), Index);
                const FJsonObject* Object = AsObject(*(*List)[Index], *Where);
                FMapActor Actor;
                // IsNewName comes last because it needs the name ReadActor filled in, and runs
                // before the actor is added, or the actor would clash with itself.
                if (Object == nullptr || !ReadActor(*Object, Where, Actor) || !IsNewName(Out.Actors, Actor, Where))
                {
                    return false;
                }
                Out.Actors.Add(MoveTemp(Actor));
            }
        }
        return true;
    }

private:
    // Always returns false, so that a check can record its message and fail in one return
    // statement.
    bool Fail(const FString& Message)
    {
        Error = Message;
        return false;
    }

    bool OnlyMembers(const FJsonObject& Object, const FString& Where, std::initializer_list<const TCHAR*> Allowed)
    {
        for (const auto& Member : Object.Values)
        {
            bool bKnown = false;
            for (const TCHAR* Name : Allowed)
            {
                bKnown = bKnown || Member.Key == Name;
            }
            if (!bKnown)
            {
                return Fail(FString::Printf(TEXT("%s has an unknown member \"%s\""), *Where, *Member.Key));
            }
        }
        return true;
    }

    // Gives null, after reporting, when the value is of another kind. The pointer is borrowed from
    // the JSON tree, which Read keeps alive through Root.
    const FJsonObject* AsObject(const FJsonValue& Value, const FString& Where)
    {
        const TSharedPtr<FJsonObject>* Object = nullptr;
        if (!Value.TryGetObject(Object))
        {
            Fail(FString::Printf(TEXT("%s is not an object"), *Where));
            return nullptr;
        }
        return Object->Get();
    }

    // A missing member leaves Out as it is.
    bool ReadString(const FJsonObject& Object, const TCHAR* Member, const FString& Where, bool bRequired, FString& Out)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(Member);
        if (!Value.IsValid())
        {
            return !bRequired || Fail(FString::Printf(TEXT("%s has no \"%s\""), *Where, Member));
        }
        // An empty string is refused even for an optional member: a value is left out by leaving
        // out the member.
        if (Value->Type != EJson::String || Value->AsString().IsEmpty())
        {
            return Fail(FString::Printf(TEXT("\"%s\" of %s is not a non-empty string"), Member, *Where));
        }
        Out = Value->AsString();
        return true;
    }

    // A number the reader saturated (it was beyond the double range) is not finite either.
    static bool IsFiniteDouble(double Value) { return FMath::IsFinite(Value) && Value < DBL_MAX && Value > -DBL_MAX; }

    // Reads into a local double and writes Out once the number is known to fit, so a failure
    // leaves Out unchanged; a number written as a string is refused.
    bool ReadFloat(const FJsonObject& Object, const TCHAR* Member, const FString& Where, float& Out)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(Member);
        if (!Value.IsValid())
        {
            return true;
        }
        if (Value->Type != EJson::Number)
        {
            return Fail(FString::Printf(TEXT("\"%s\" of %s is not a number"), Member, *Where));
        }
        const double Number = Value->AsNumber();
        // The range is tested before the cast: 1e39 is a finite double but exceeds FLT_MAX, about
        // 3.4e38, and has no finite float to become.
        if (!IsFiniteDouble(Number) || Number > FLT_MAX || Number < -FLT_MAX)
        {
            return Fail(FString::Printf(TEXT("\"%s\" of %s is not a finite number"), Member, *Where));
        }
        Out = static_cast<float>(Number);
        return true;
    }

    // Axes are optional one by one: "Scale": { "X": 2 } on the default (1, 1, 1) gives (2, 1, 1),
    // and "Location": { "Z": 100 } gives (0, 0, 100).
    bool ReadVector(const FJsonObject& Object, const TCHAR* Member, const FString& Where, FVector& Out)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(Member);
        if (!Value.IsValid())
        {
            return true;
        }
        // The place grows with the nesting: a bad X in the location of actor 3 is reported as "X"
        // of "Location" of actor 3.
        const FString Inner = FString::Printf(TEXT("\"%s\" of %s"), Member, *Where);
        const FJsonObject* Vector = AsObject(*Value, Inner);
        return Vector != nullptr && OnlyMembers(*Vector, Inner, {TEXT("X"), TEXT("Y"), TEXT("Z")})
            && ReadFloat(*Vector, TEXT("X"), Inner, Out.X) && ReadFloat(*Vector, TEXT("Y"), Inner, Out.Y)
            && ReadFloat(*Vector, TEXT("Z"), Inner, Out.Z);
    }

    // Works as ReadVector does, with its own member names; angles are stored without wrapping, so
    // a Yaw of 450 stays 450.
    bool ReadRotator(const FJsonObject& Object, const FString& Where, FRotator& Out)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Rotation"));
        if (!Value.IsValid())
        {
            return true;
        }
        const FString Inner = FString::Printf(TEXT("\"Rotation\" of %s"), *Where);
        const FJsonObject* Rotator = AsObject(*Value, Inner);
        return Rotator != nullptr && OnlyMembers(*Rotator, Inner, {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")})
            && ReadFloat(*Rotator, TEXT("Pitch"), Inner, Out.Pitch) && ReadFloat(*Rotator, TEXT("Yaw"), Inner, Out.Yaw)
            && ReadFloat(*Rotator, TEXT("Roll"), Inner, Out.Roll);
    }

    // "Properties": { "Name": "text" | number | flag, ... }
    bool ReadProperties(const FJsonObject& Object, const FString& Where, TArray<FMapPropertyValue>& Out)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Properties"));
        if (!Value.IsValid())
        {
            return true;
        }
        const FString Inner = FString::Printf(TEXT("\"Properties\" of %s"), *Where);
        const FJsonObject* Properties = AsObject(*Value, Inner);
        if (Properties == nullptr)
        {
            return false;
        }
        // Member names are not checked: the reader knows no classes, so it cannot tell whether the
        // object has such a property.
        for (const auto& Member : Properties->Values)
        {
            FMapPropertyValue Property{Member.Key, FString()};
            if (!ReadPropertyText(Member.Value, Inner, Property))
            {
                return false;
            }
            Out.Add(MoveTemp(Property));
        }
        return true;
    }

    // Brings the three accepted JSON kinds to one text form; objects, arrays and null fall to the
    // default case and fail. Unlike ReadString it takes an empty string, so a property can be
    // given empty text.
    bool ReadPropertyText(const TSharedPtr<FJsonValue>& Value, const FString& Where, FMapPropertyValue& Out)
    {
        const EJson Kind = Value.IsValid() ? Value->Type : EJson::None;
        switch (Kind)
        {
        case EJson::String:
            Out.Text = Value->AsString();
            return true;
        case EJson::Boolean:
            Out.Text = Value->AsBool() ? TEXT("True") : TEXT("False");
            return true;
        case EJson::Number:
            if (!IsFiniteDouble(Value->AsNumber()))
            {
                return Fail(FString::Printf(TEXT("\"%s\" in %s is not a finite number"), *Out.Name, *Where));
            }
            // Seventeen significant digits are enough to get the same double back from the text;
            // 90 becomes "90" and 0.1 becomes "0.10000000000000001".
            Out.Text = FString::Printf(TEXT("%.17g"), Value->AsNumber());
            return true;
        default:
            return Fail(FString::Printf(TEXT("\"%s\" in %s is not a string, number or flag"), *Out.Name, *Where));
        }
    }

    // "<Member>": { "<Name>": { ... }, ... }: objects by name, each read by ReadOne.
    template <typename ReadOneType>
    bool ReadNamedObjects(const FJsonObject& Object, const TCHAR* Member, const FString& Where,
                          TArray<FMapObjectValues>& Out, ReadOneType ReadOne)
    {
        const TSharedPtr<FJsonValue> Value = Object.TryGetField(Member);
        if (!Value.IsValid())
        {
            return true;
        }
        const FString Inner = FString::Printf(TEXT("\"%s\" of %s"), Member, *Where);
        const FJsonObject* Named = AsObject(*Value, Inner);
        if (Named == nullptr)
        {
            return false;
        }
        for (const auto& Entry : Named->Values)
        {
            const FString EntryWhere = FString::Printf(TEXT("\"%s\" in %s"), *Entry.Key, *Inner);
            const FJsonObject* EntryObject = Entry.Value.IsValid() ? AsObject(*Entry.Value, EntryWhere) : nullptr;
            FMapObjectValues Values;
            Values.Name = Entry.Key;
            if (EntryObject == nullptr || !ReadOne(*EntryObject, EntryWhere, Values))
            {
                // Error is still empty here for a null entry, which never reached AsObject, so it
                // gets its message now; other failures have already set theirs, which must not be
                // replaced.
                return Error.IsEmpty() ? Fail(FString::Printf(TEXT("%s is not an object"), *EntryWhere)) : false;
            }
            Out.Add(MoveTemp(Values));
        }
        return true;
    }

    bool ReadWorldSettings(const FJsonObject& Object, FMapWorldSettings& Out)
    {
        const FString Where = TEXT("\"WorldSettings\"");
        return OnlyMembers(Object, Where,
                           {TEXT("Class"), TEXT("DefaultGameMode"), TEXT("Properties"), TEXT("SubObjects")})
            && ReadString(Object, TEXT("Class"), Where, false, Out.ClassPath)
            && ReadString(Object, TEXT("DefaultGameMode"), Where, false, Out.DefaultGameMode)
            && ReadProperties(Object, Where, Out.Properties)
            && ReadNamedObjects(Object, TEXT("SubObjects"), Where, Out.SubObjects,
                                [this](const FJsonObject& Entry, const FString& EntryWhere, FMapObjectValues& Values)
                                {
                                    // A sub-object must name its class, since the loader may have
                                    // to create it; a component's entry needs none because the
                                    // loader looks up a component the actor already has.
                                    return OnlyMembers(Entry, EntryWhere, {TEXT("Class"), TEXT("Properties")})
                                        && ReadString(Entry, TEXT("Class"), EntryWhere, true, Values.ClassPath)
                                        && ReadProperties(Entry, EntryWhere, Values.Properties);
                                });
    }

    bool ReadActor(const FJsonObject& Object, const FString& Where, FMapActor& Out)
    {
        // The name is checked right after it is read; an absent one is still empty, passes
        // IsObjectName and leaves the naming to the spawn.
        return OnlyMembers(Object, Where,
                           {TEXT("Class"), TEXT("Name"), TEXT("Location"), TEXT("Rotation"), TEXT("Scale"),
                            TEXT("Properties"), TEXT("Components")})
            && ReadString(Object, TEXT("Class"), Where, true, Out.ClassPath)
            && ReadString(Object, TEXT("Name"), Where, false, Out.Name) && IsObjectName(Out.Name, Where)
            && ReadVector(Object, TEXT("Location"), Where, Out.Location) && ReadRotator(Object, Where, Out.Rotation)
            && ReadVector(Object, TEXT("Scale"), Where, Out.Scale) && ReadProperties(Object, Where, Out.Properties)
            && ReadNamedObjects(Object, TEXT("Components"), Where, Out.Components,
                                [this](const FJsonObject& Entry, const FString& EntryWhere, FMapObjectValues& Values)
                                {
                                    // A component's entry is its property values.
                                    for (const auto& Member : Entry.Values)
                                    {
                                        // There is no list of allowed members here: a "Class" key
                                        // in a component's entry is read as a property of that
                                        // name.
                                        FMapPropertyValue Property{Member.Key, FString()};
                                        if (!ReadPropertyText(Member.Value, EntryWhere, Property))
                                        {
                                            return false;
                                        }
                                        Values.Properties.Add(MoveTemp(Property));
                                    }
                                    return true;
                                });
    }

    // An object name: no path separators, no blanks.
    bool IsObjectName(const FString& Name, const FString& Where)
    {
        for (TCHAR Char : Name)
        {
            // The comparison with the blank also takes in tabs, line breaks and other control
            // characters: "Start Platform" fails, "Start_Platform" passes.
            if (Char == TEXT('.') || Char == TEXT(':') || Char == TEXT('/') || Char == TEXT('\\') || Char <= TEXT(' ')
                || Char == TEXT('\'') || Char == TEXT('"'))
            {
                return Fail(FString::Printf(TEXT("\"Name\" of %s is not an object name: \"%s\""), *Where, *Name));
            }
        }
        return true;
    }

    // Searches the actors accepted so far. Unnamed actors are exempt, so a map may hold many of
    // them. FString's == ignores case, so "Platform" after "platform" is refused.
    bool IsNewName(const TArray<FMapActor>& Actors, const FMapActor& Actor, const FString& Where)
    {
        if (!Actor.Name.IsEmpty()
            && Actors.ContainsByPredicate([&Actor](const FMapActor& Earlier) { return Earlier.Name == Actor.Name; }))
        {
            return Fail(FString::Printf(TEXT("%s has the name \"%s\" of an earlier actor"), *Where, *Actor.Name));
        }
        return true;
    }

    FString& Error;
};
}

// Fills a local map and moves it to OutMap as the last step, so a failed read leaves the caller's
// OutMap as it was.
bool FMapFileReader::Read(const FString& Filename, FMapFile& OutMap, FString& OutError)
{
    TSharedPtr<FJsonObject> Root;
    if (!FMapAssetFiles::ReadMapFile(Filename, Root, OutError))
    {
        return false;
    }
    FMapFile Map;
    Map.Filename = Filename;
    FString Error;
    if (!FMapJsonReader(Error).ReadMap(*Root, Map))
    {
        OutError = FString::Printf(TEXT("map file '%s': %s"), *Filename, *Error);
        return false;
    }
    OutMap = MoveTemp(Map);
    return true;
}
