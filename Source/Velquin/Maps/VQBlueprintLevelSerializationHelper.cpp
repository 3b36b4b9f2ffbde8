/*
 * Writes the placeable items of a world as level text and spawns items from such text. Writing
 * makes one entry per item with MakeActorEntry; reading goes from the file checks to the text
 * checks and then to SpawnEntry for each entry, which loads the class, spawns the actor and passes
 * it to ApplyProperties. A failure of the whole text ends the read before anything spawns and goes
 * to Error, while a refused entry or property adds a line to Skipped and the rest goes on. Both
 * directions share the member names and the placeable-item test.
 */
#include "Maps/VQBlueprintLevelSerializationHelper.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Foundation/VQEditorAccessibleItemInterface.h"
#include "Foundation/VQInGameProperty.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The writer and the reader both use these names, so changing one makes the reader miss that
// member in level files already saved.
const TCHAR* const VersionMember = TEXT("version");
const TCHAR* const ActorsMember = TEXT("actors");
const TCHAR* const PathNameMember = TEXT("pathname");
const TCHAR* const LocationMember = TEXT("location");
const TCHAR* const RotationMember = TEXT("rotation");
const TCHAR* const PropertiesMember = TEXT("properties");
const TCHAR* const NameMember = TEXT("name");
const TCHAR* const ValueMember = TEXT("value");
const TCHAR* const LevelFileExtension = TEXT("map");

bool IsLevelFileName(const FString& Filename)
{
    // The extension matches in any letter case, so "a.MAP" passes; a bare ".map" has an empty base
    // name and fails.
    return FPaths::GetExtension(Filename).Equals(LevelFileExtension, ESearchCase::IgnoreCase)
           && !FPaths::GetBaseFilename(Filename).IsEmpty();
}

bool IsAsciiLetterOrDigit(TCHAR Char)
{
    return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'))
           || (Char >= TEXT('0') && Char <= TEXT('9'));
}

bool IsBlank(TCHAR Char)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return Char == TEXT(' ') || (Char >= TEXT('\t') && Char <= TEXT('\r'));
}

bool IsDigit(TCHAR Char)
{
    return Char >= TEXT('0') && Char <= TEXT('9');
}

// The decimal number at Start in Text (after blanks): sign, digits, fraction, exponent; 0 when there is none.
// False when the number lies beyond the single-precision range.
bool ReadNumber(const FString& Text, int32 Start, float& OutValue)
{
    int32 Cursor = Start;
    while (Cursor < Text.Len() && IsBlank(Text[Cursor]))
    {
        ++Cursor;
    }
    const int32 NumberStart = Cursor;
    if (Cursor < Text.Len() && (Text[Cursor] == TEXT('+') || Text[Cursor] == TEXT('-')))
    {
        ++Cursor;
    }
    int32 Digits = 0;
    // Moves the shared Cursor past a run of digits and returns how many there were, so the whole
    // part and the fraction can be counted together: ".5" and "5." both count as numbers.
    auto TakeDigits = [&]() {
        int32 Taken = 0;
        while (Cursor < Text.Len() && IsDigit(Text[Cursor]))
        {
            ++Cursor;
            ++Taken;
        }
        return Taken;
    };
    Digits += TakeDigits();
    if (Cursor < Text.Len() && Text[Cursor] == TEXT('.'))
    {
        ++Cursor;
        Digits += TakeDigits();
    }
    // A lone sign or point, or text that starts with something else, counts as no number and
    // succeeds with 0; only a number that is too large makes the function fail.
    if (Digits == 0)
    {
        OutValue = 0.0f;
        return true;
    }
    // The exponent is taken only if a digit follows it. "1.5e3x" reads as 1500, while "2e+" leaves
    // Cursor at the "e" and reads as 2.
    if (Cursor + 1 < Text.Len() && (Text[Cursor] == TEXT('e') || Text[Cursor] == TEXT('E')))
    {
        int32 ExponentStart = Cursor + 1;
        if (Text[ExponentStart] == TEXT('+') || Text[ExponentStart] == TEXT('-'))
        {
            ++ExponentStart;
        }
        if (ExponentStart < Text.Len() && IsDigit(Text[ExponentStart]))
        {
            Cursor = ExponentStart;
            TakeDigits();
        }
    }
    // The text-to-number conversion saturates at the largest float: a number that reaches it is out of range.
    const float Value = FCString::Atof(*Text.Mid(NumberStart, Cursor - NumberStart));
    if (!std::isfinite(Value) || std::fabs(Value) >= FLT_MAX)
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// Reads the numbers after the labels, in order, until a label is missing (the rest stay 0). A label counts at
// its first occurrence (letter case ignored) that does not follow a letter or a digit. False when a number is
// out of range.
bool ReadLabelledNumbers(const FString& Text, std::initializer_list<const TCHAR*> Labels, float* OutValues)
{
    // OutValues must have room for one float per label. Zeroing them first is what gives the
    // labels after a missing one their 0: "X=5 Z=7" read for X, Y, Z yields 5, 0, 0, because the
    // search ends at the missing Y.
    std::fill(OutValues, OutValues + Labels.size(), 0.0f);
    int32 Index = 0;
    for (const TCHAR* Label : Labels)
    {
        int32 Found = INDEX_NONE;
        // The search begins at the start of the text for each label, so the order in the text is
        // free: "Z=3 X=1 Y=2" still yields 1, 2, 3 for X, Y, Z.
        for (int32 From = 0; From < Text.Len();)
        {
            const int32 At = Text.Find(Label, ESearchCase::IgnoreCase, ESearchDir::FromStart, From);
            if (At == INDEX_NONE)
            {
                break;
            }
            // In "MAX=4 X=2" the first "X=" follows a letter and is passed over; the search
            // resumes one character later and finds the second, giving 2.
            if (At == 0 || !IsAsciiLetterOrDigit(Text[At - 1]))
            {
                Found = At;
                break;
            }
            From = At + 1;
        }
        if (Found == INDEX_NONE)
        {
            return true;
        }
        if (!ReadNumber(Text, Found + FCString::Strlen(Label), OutValues[Index]))
        {
            return false;
        }
        // The limit itself is still accepted. It applies to angles as well as coordinates, since
        // both are read here.
        if (std::fabs(OutValues[Index]) > UVQBlueprintLevelSerializationHelper::MaxCoordinate)
        {
            return false;
        }
        ++Index;
    }
    return true;
}

// Class paths as the game writes them: "/Script/Module.Class" or "/Game/.../BP_X.BP_X_C".
bool IsPlainClassPath(const FString& Path)
{
    // The empty test must come first, because Path[0] needs a character to read.
    if (Path.IsEmpty() || Path.Len() > UVQBlueprintLevelSerializationHelper::MaxTextLength || Path[0] != TEXT('/'))
    {
        return false;
    }
    for (int32 Index = 0; Index < Path.Len(); ++Index)
    {
        const TCHAR Char = Path[Index];
        const bool bSeparator = Char == TEXT('/') || Char == TEXT('.');
        if (!IsAsciiLetterOrDigit(Char) && Char != TEXT('_') && Char != TEXT('-') && !bSeparator)
        {
            return false;
        }
        // Two separators in a row are refused, so neither "/Game//X" nor "/Game/../X" gets
        // through.
        if (bSeparator && Index > 0 && (Path[Index - 1] == TEXT('/') || Path[Index - 1] == TEXT('.')))
        {
            return false;
        }
    }
    return true;
}

bool IsPlaceableItemClass(const UClass* Class)
{
    // True for classes that implement the interface natively or in script. The Execute_ calls on
    // items rely on this test having passed, so it must come before them.
    return Class->ImplementsInterface(UVQEditorAccessibleItemInterface::StaticClass());
}

// The value for printing, with a negative zero made plain zero.
double WithoutNegativeZero(double Value)
{
    // Under the usual rounding, -0.0 + 0.0 gives +0.0 and other values stay as they are, so a
    // negative zero does not print with a minus sign.
    return Value + 0.0;
}

TSharedRef<FJsonObject> MakeActorEntry(AActor* Actor)
{
    const USceneComponent* Root = Actor->GetRootComponent();
    const FVector Location = Root != nullptr ? Root->GetComponentLocation() : FVector::ZeroVector;
    // A root that hangs from nothing turns in the world as its own rotation says; taking that rotation keeps
    // the written angles exact (the world transform holds a quaternion).
    FRotator Rotation = FRotator::ZeroRotator;
    if (Root != nullptr)
    {
        Rotation = Root->GetAttachParent() == nullptr ? Root->GetRelativeRotation() : Root->GetComponentRotation();
    }

    TArray<TSharedPtr<FJsonValue>> Properties;
    // The Execute_ form also reaches script classes that implement the interface, for which a
    // native interface cast would give null.
    for (UVQInGameProperty* Property : IVQEditorAccessibleItemInterface::Execute_GetInGameProperties(Actor))
    {
        if (Property == nullptr || Property->Prop == nullptr)
        {
            continue;
        }
        const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
        // ApplyProperties compares against this same GetNameCPP name, so the two must stay in step
        // for a written property to be found again.
        Entry->SetStringField(NameMember, Property->Prop->GetNameCPP());
        Entry->SetStringField(ValueMember, Property->GetValueAsString(Actor));
        Properties.Add(MakeShared<FJsonValueObject>(Entry));
    }

    const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
    Entry->SetStringField(PathNameMember, Actor->GetClass()->GetPathName());
    // Locations keep three decimals, so 12.34567 is written as 12.346; rotations below keep the
    // six of a plain %f. The labels must match the ones SpawnEntry reads.
    Entry->SetStringField(LocationMember, FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), WithoutNegativeZero(Location.X),
                                                          WithoutNegativeZero(Location.Y), WithoutNegativeZero(Location.Z)));
    Entry->SetStringField(RotationMember, FString::Printf(TEXT("P=%f Y=%f R=%f"), WithoutNegativeZero(Rotation.Pitch),
                                                          WithoutNegativeZero(Rotation.Yaw), WithoutNegativeZero(Rotation.Roll)));
    Entry->SetArrayField(PropertiesMember, Properties);
    return Entry;
}

// Sets the properties of a freshly spawned item, only those it lists as in-game properties.
void ApplyProperties(AActor* Actor, const FJsonObject& ActorEntry, const FString& Where, FVQLevelLoadReport& Report)
{
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    // An entry without a property list is valid: the item keeps the values it spawned with and
    // nothing is reported.
    if (!ActorEntry.TryGetArrayField(PropertiesMember, Elements))
    {
        return;
    }
    if (Elements->Num() > UVQBlueprintLevelSerializationHelper::MaxPropertiesPerActor)
    {
        Report.Skipped.Add(Where + TEXT(": too many properties; none were set"));
        return;
    }
    // The list comes from the spawned actor itself, which is why properties can be applied only
    // after spawning.
    const TArray<UVQInGameProperty*> Listed = IVQEditorAccessibleItemInterface::Execute_GetInGameProperties(Actor);
    for (int32 Index = 0; Index < Elements->Num(); ++Index)
    {
        const FString PropertyWhere = FString::Printf(TEXT("%s, property %d"), *Where, Index);
        const TSharedPtr<FJsonObject>* Element = nullptr;
        FString Name;
        FString Value;
        // The order of the tests matters: Element is set by TryGetObject and dereferenced only
        // once that has succeeded. A bad element skips itself alone, and the loop goes on to the
        // next.
        if (!(*Elements)[Index].IsValid() || !(*Elements)[Index]->TryGetObject(Element)
            || !(*Element)->TryGetStringField(NameMember, Name) || !(*Element)->TryGetStringField(ValueMember, Value))
        {
            Report.Skipped.Add(PropertyWhere + TEXT(": not an object with a name and a value"));
            continue;
        }
        if (Value.Len() > UVQBlueprintLevelSerializationHelper::MaxTextLength)
        {
            Report.Skipped.Add(PropertyWhere + TEXT(": value too long"));
            continue;
        }
        UVQInGameProperty* const* Found = Listed.FindByPredicate([&Name](const UVQInGameProperty* Property) {
            // Null entries are tested first because the list may hold them. Names match regardless
            // of letter case, and the first match wins.
            return Property != nullptr && Property->Prop != nullptr
                   && Property->Prop->GetNameCPP().Equals(Name, ESearchCase::IgnoreCase);
        });
        if (Found == nullptr)
        {
            Report.Skipped.Add(PropertyWhere + TEXT(": '") + Name + TEXT("' is not an in-game property of the item"));
            continue;
        }
        // Number serves only as a range check for float properties; what the property receives is
        // the original text. Text without a number passes this check as 0.
        float Number = 0.0f;
        if ((*Found)->IsFloatProperty() && !ReadNumber(Value, 0, Number))
        {
            Report.Skipped.Add(PropertyWhere + TEXT(": '") + Name + TEXT("' is out of range"));
            continue;
        }
        (*Found)->SetValueFromString(Actor, Value);
    }
}

void SpawnEntry(UWorld* World, const TSharedPtr<FJsonValue>& Element, int32 Index, FVQLevelLoadReport& Report)
{
    const FString Where = FString::Printf(TEXT("actor %d"), Index);
    const TSharedPtr<FJsonObject>* Entry = nullptr;
    FString PathName;
    FString LocationText;
    FString RotationText;
    // Entry points at the parsed object only after TryGetObject succeeds, so the field reads have
    // to come after it. All three fields are required, unlike the property list.
    if (!Element.IsValid() || !Element->TryGetObject(Entry) || !(*Entry)->TryGetStringField(PathNameMember, PathName)
        || !(*Entry)->TryGetStringField(LocationMember, LocationText)
        || !(*Entry)->TryGetStringField(RotationMember, RotationText))
    {
        Report.Skipped.Add(Where + TEXT(": not an object with a pathname, a location and a rotation"));
        return;
    }
    // The path's form is checked before the loader sees it. The loader yields null for an unknown
    // class or one that is not an actor, so each of these cases ends in the same report line.
    UClass* Class = IsPlainClassPath(PathName)
                        ? StaticLoadClass(AActor::StaticClass(), nullptr, *PathName, nullptr, LOAD_NoWarn | LOAD_Quiet)
                        : nullptr;
    if (Class == nullptr)
    {
        // This path may have failed the length check, so the message takes only its first
        // MaxTextLength characters. The messages further down can use it whole, since by then it
        // has passed.
        Report.Skipped.Add(Where + TEXT(": unknown actor class '") + PathName.Left(UVQBlueprintLevelSerializationHelper::MaxTextLength) + TEXT("'"));
        return;
    }
    if (!IsPlaceableItemClass(Class) || Class->HasAnyClassFlags(CLASS_Abstract))
    {
        Report.Skipped.Add(Where + TEXT(": '") + PathName + TEXT("' is not a placeable item"));
        return;
    }
    // Any class whose name contains the word is refused, for example BP_MapBoundaries_C, whatever
    // its letter case.
    if (Class->GetName().Contains(TEXT("MapBoundaries"), ESearchCase::IgnoreCase))
    {
        Report.Skipped.Add(Where + TEXT(": map boundaries are never spawned from a level file"));
        return;
    }
    float Rotation[3];
    float Location[3];
    // "Y=" means yaw in the rotation text and the Y coordinate in the location text, so the two
    // are read separately. The label order P, Y, R matches the argument order of FRotator: pitch,
    // yaw, roll.
    if (!ReadLabelledNumbers(RotationText, {TEXT("P="), TEXT("Y="), TEXT("R=")}, Rotation)
        || !ReadLabelledNumbers(LocationText, {TEXT("X="), TEXT("Y="), TEXT("Z=")}, Location))
    {
        Report.Skipped.Add(Where + TEXT(": location or rotation out of range"));
        return;
    }
    const FTransform Transform(FRotator(Rotation[0], Rotation[1], Rotation[2]),
                               FVector(Location[0], Location[1], Location[2]), FVector(1.0f, 1.0f, 1.0f));
    // AlwaysSpawn places an item even where it overlaps another, so a crowded level does not lose
    // items to collision. A deferred spawn stays incomplete until FinishSpawning is called.
    AActor* Actor = World->SpawnActorDeferred<AActor>(Class, Transform, nullptr, nullptr,
                                                      ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
    if (Actor == nullptr)
    {
        Report.Skipped.Add(Where + TEXT(": the world did not spawn '") + PathName + TEXT("'"));
        return;
    }
    // Completes the spawn, construction script included. The file's properties are applied after
    // it, so construction does not overwrite them.
    Actor->FinishSpawning(Transform);
    // The spawn transform holds a quaternion; give a free root the angles exactly as the file has them.
    USceneComponent* Root = Actor->GetRootComponent();
    if (Root != nullptr && Root->GetAttachParent() == nullptr)
    {
        Root->SetRelativeRotation(FRotator(Rotation[0], Rotation[1], Rotation[2]));
    }
    // The actor is listed before its properties are applied, so it counts as spawned even if some
    // or all of them are refused.
    Report.SpawnedActors.Add(Actor);
    ApplyProperties(Actor, **Entry, Where, Report);
}
}

FString UVQBlueprintLevelSerializationHelper::SerializeLevel(UWorld* World)
{
    const TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
    Root->SetNumberField(VersionMember, 1);
    TArray<TSharedPtr<FJsonValue>> Actors;
    // A null world is no failure here: the result is a valid level text with an empty actor list.
    if (World != nullptr)
    {
        for (TActorIterator<AActor> It(World); It; ++It)
        {
            if (IsPlaceableItemClass((*It)->GetClass()))
            {
                Actors.Add(MakeShared<FJsonValueObject>(MakeActorEntry(*It)));
            }
        }
    }
    Root->SetArrayField(ActorsMember, Actors);
    FString Text;
    if (!FJsonSerializer::Serialize(Root, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)))
    {
        return FString();
    }
    return Text;
}

FVQLevelLoadReport UVQBlueprintLevelSerializationHelper::DeserializeLevel(UWorld* World, const FString& LevelText)
{
    FVQLevelLoadReport Report;
    if (World == nullptr)
    {
        Report.Error = TEXT("no world to load the level into");
        return Report;
    }
    // This test is still needed after the one on file size, which allows two bytes per character:
    // a 10 MB file with one byte per character passes there but exceeds the 8388608 characters
    // allowed here.
    if (LevelText.Len() > MaxLevelTextLength)
    {
        Report.Error = TEXT("the level file is too large");
        return Report;
    }
    const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(LevelText);
    TSharedPtr<FJsonObject> Root;
    if (!FJsonSerializer::Deserialize(Reader, Root) || !Root.IsValid())
    {
        Report.Error = TEXT("the level file is not a JSON object (damaged or cut off?): ") + Reader->GetErrorMessage();
        return Report;
    }
    const TArray<TSharedPtr<FJsonValue>>* Actors = nullptr;
    if (!Root->TryGetArrayField(ActorsMember, Actors))
    {
        Report.Error = TEXT("the level file has no \"actors\" list");
        return Report;
    }
    // The count is checked before the loop, so a list that is too long spawns nothing instead of
    // its first MaxActors items.
    if (Actors->Num() > MaxActors)
    {
        Report.Error = FString::Printf(TEXT("the level file lists %d actors, more than %d"), Actors->Num(), MaxActors);
        return Report;
    }
    // Set once the checks on the whole text have passed. From here on refusals go to Skipped, so
    // bRead can be true with no actor spawned.
    Report.bRead = true;
    for (int32 Index = 0; Index < Actors->Num(); ++Index)
    {
        SpawnEntry(World, (*Actors)[Index], Index, Report);
    }
    return Report;
}

FVQLevelLoadReport UVQBlueprintLevelSerializationHelper::DeserializeLevelFile(UWorld* World, const FString& Filename)
{
    FVQLevelLoadReport Report;
    if (!IsLevelFileName(Filename))
    {
        Report.Error = TEXT("'") + Filename + TEXT("' is not a level file (*.map)");
        return Report;
    }
    // FileSize gives INDEX_NONE for a missing file, which keeps that case apart from an empty file
    // of size 0; the size is known before any text is loaded.
    const int64 Size = IFileManager::Get().FileSize(*Filename);
    if (Size == INDEX_NONE)
    {
        Report.Error = TEXT("the level file '") + Filename + TEXT("' does not exist");
        return Report;
    }
    // UTF-16 takes two bytes for each character of the text.
    if (Size > int64(MaxLevelTextLength) * 2 + 2)
    {
        Report.Error = TEXT("the level file is too large");
        return Report;
    }
    FString Text;
    if (!FFileHelper::LoadFileToString(Text, *Filename))
    {
        Report.Error = TEXT("the level file '") + Filename + TEXT("' cannot be read");
        return Report;
    }
    return DeserializeLevel(World, Text);
}

bool UVQBlueprintLevelSerializationHelper::SerializeLevelToFile(UWorld* World, const FString& Filename,
                                                                FString& OutError)
{
    // OutError is written only on failure; after a success it still holds whatever the caller had
    // in it.
    if (!IsLevelFileName(Filename))
    {
        OutError = TEXT("'") + Filename + TEXT("' is not a level file (*.map)");
        return false;
    }
    // The whole text is built in memory before the file is touched, so a failure of the JSON
    // writer leaves an existing file as it was.
    const FString Text = SerializeLevel(World);
    if (Text.IsEmpty())
    {
        OutError = TEXT("the level could not be written");
        return false;
    }
    // With its default encoding choice this call writes one byte per character where the text
    // allows it and UTF-16 otherwise, which is why the reader's size limit allows for two bytes.
    if (!FFileHelper::SaveStringToFile(Text, *Filename))
    {
        OutError = TEXT("the level file '") + Filename + TEXT("' cannot be replaced");
        return false;
    }
    return true;
}
