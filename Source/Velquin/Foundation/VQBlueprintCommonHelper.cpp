/*
 * Finds match objects, key texts and content classes. The player getters form a chain from local
 * player to controller to pawn, with null passed along at each step. The class finders read
 * asset-registry entries and their tags; GetAllClassesDerivedFrom collects candidates from the
 * other two and loads generated classes only to test them. The path functions at the end build
 * class path strings and all finish in GetLoadableBlueprintClassPath.
 */
#include "Foundation/VQBlueprintCommonHelper.h"

#include "AssetData.h"
#include "AssetRegistryModule.h"
#include "ARFilter.h"
#include "Engine/Blueprint.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Foundation/VQInGameEvents.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "MatchFlow/VQInGameMode.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/LinkerLoad.h"
#include "UObject/Package.h"

namespace
{
// Tag under which the registry entry of a script class stores its parent's path. The local static
// builds the name on first use instead of during static initialisation.
const FName& ParentClassTag()
{
    static const FName Tag(TEXT("ParentClass"));
    return Tag;
}

const FName& GeneratedClassTag()
{
    static const FName Tag(TEXT("GeneratedClass"));
    return Tag;
}

// The gamepad keys whose text is the label of the console the game shows labels for.
bool IsLabelledGamepadKey(const FKey& Key)
{
    // Filled on the first call because the EKeys constants live in another translation unit, whose
    // static initialisation order is not guaranteed. Keys not listed, such as the D-pad, get their
    // ordinary display name in GetTextFromKey.
    static const FKey LabelledKeys[] = {
        EKeys::Gamepad_FaceButton_Bottom, EKeys::Gamepad_FaceButton_Right, EKeys::Gamepad_FaceButton_Left,
        EKeys::Gamepad_FaceButton_Top,    EKeys::Gamepad_Special_Left,     EKeys::Gamepad_Special_Right,
        EKeys::Gamepad_LeftShoulder,      EKeys::Gamepad_RightShoulder,    EKeys::Gamepad_LeftTrigger,
        EKeys::Gamepad_RightTrigger,      EKeys::Gamepad_LeftTriggerAxis,  EKeys::Gamepad_RightTriggerAxis,
        EKeys::Gamepad_LeftThumbstick,    EKeys::Gamepad_RightThumbstick,
    };
    for (const FKey& LabelledKey : LabelledKeys)
    {
        if (Key == LabelledKey)
        {
            return true;
        }
    }
    return false;
}

// The parent class of a script-class asset when it is in memory, or a native class of a "/Script/" package that
// is in memory; a parent that lives only in content is not loaded.
UClass* FindParentClass(const FString& ParentClassPath)
{
    // Searches memory only, so a native or script parent that is already loaded is found without
    // causing a load.
    if (UClass* Found = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, *ParentClassPath)))
    {
        return Found;
    }
    // The tag can hold export text: Class'/Script/Engine.Actor' becomes /Script/Engine.Actor,
    // which the prefix test and the split at the dot can handle. The split then gives the package
    // name /Script/Engine.
    FString Stripped = ParentClassPath;
    ConstructorHelpers::StripObjectClass(Stripped);
    if (!Stripped.StartsWith(TEXT("/Script/")))
    {
        return nullptr;
    }
    FString PackageName;
    if (!Stripped.Split(TEXT("."), &PackageName, nullptr))
    {
        return nullptr;
    }
    // A native package exists once its module is loaded; without it the class cannot be resolved,
    // so the load is not tried.
    if (FindPackage(nullptr, *PackageName) == nullptr)
    {
        return nullptr;
    }
    // The flags keep a class that is missing from its package from logging warnings; the caller
    // just gets null.
    return LoadObject<UClass>(nullptr, *ParentClassPath, nullptr, LOAD_NoWarn | LOAD_Quiet);
}

// Reports the asset and lets its own generated class be matched as a parent.
void ReportScriptClass(const FAssetData& Asset, TArray<FAssetData>& Assets, TSet<FString>& ReportedClasses)
{
    Assets.Add(Asset);
    FString GeneratedClass;
    // An asset without this tag is still reported, but no descendant can be matched through it.
    if (Asset.GetTagValue(GeneratedClassTag(), GeneratedClass))
    {
        ReportedClasses.Add(GeneratedClass);
    }
}
}

UVQInGameEvents* UVQBlueprintCommonHelper::GetInGameEvents(AActor* worldContextObject)
{
    const UWorld* World = worldContextObject != nullptr ? worldContextObject->GetWorld() : nullptr;
    const AVQInGameMode* GameMode = World != nullptr ? Cast<AVQInGameMode>(World->GetAuthGameMode()) : nullptr;
    return GameMode != nullptr ? GameMode->InGameEvents : nullptr;
}

ULocalPlayer* UVQBlueprintCommonHelper::GetLocalPlayer(AActor* worldContextObject)
{
    const UWorld* World = worldContextObject != nullptr ? worldContextObject->GetWorld() : nullptr;
    if (World == nullptr)
    {
        return nullptr;
    }
    for (TControllerListIterator<APlayerController> It = World->GetPlayerControllerIterator(); It; ++It)
    {
        // Controllers of remote players hold a net connection here and are skipped by the cast.
        if (ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>((*It)->Player))
        {
            return LocalPlayer;
        }
    }
    return nullptr;
}

APlayerController* UVQBlueprintCommonHelper::GetLocalPlayerController(AActor* worldContextObject)
{
    const ULocalPlayer* LocalPlayer = GetLocalPlayer(worldContextObject);
    return LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
}

APawn* UVQBlueprintCommonHelper::GetLocalPlayerPawn(AActor* worldContextObject)
{
    const APlayerController* Controller = GetLocalPlayerController(worldContextObject);
    return Controller != nullptr ? Controller->GetPawn() : nullptr;
}

FText UVQBlueprintCommonHelper::GetTextFromKey(FKey key)
{
    // Tested first so that an unset binding gives blank text and never reaches the display name
    // lookups.
    if (key.GetFName().IsNone())
    {
        return FText::AsCultureInvariant(FString());
    }
    if (IsLabelledGamepadKey(key))
    {
        return EKeys::GetGamepadDisplayName(key);
    }
    return key.GetDisplayName();
}

FHitResult UVQBlueprintCommonHelper::MakeHitResult(AActor* actor, UPrimitiveComponent* component,
                                                   FVector hitLocation, FVector hitNormal)
{
    // This constructor uses the location for both Location and ImpactPoint, and the normal for
    // both Normal and ImpactNormal.
    return FHitResult(actor, component, hitLocation, hitNormal);
}

void UVQBlueprintCommonHelper::GetAllAssetsOfClass(UClass* Class, TArray<FAssetData>& Assets)
{
    // Assets stays as it was: finding script classes is the job of
    // GetAllBlueprintClassesDerivedFrom.
    if (Class == UBlueprint::StaticClass())
    {
        return;
    }
    FARFilter Filter;
    if (Class != nullptr)
    {
        Filter.ClassNames.Add(Class->GetFName());
        // Assets saved before a class was renamed can still be listed under the old name, so the
        // earlier names join the filter.
        for (const FName& PreviousPath : FLinkerLoad::FindPreviousNamesForClass(Class->GetPathName(), false))
        {
            // The registry names classes by their short names: "/Script/Module.OldName" -> "OldName".
            FString ShortName;
            if (!PreviousPath.ToString().Split(TEXT("."), nullptr, &ShortName, ESearchCase::IgnoreCase,
                                               ESearchDir::FromEnd))
            {
                // Without a dot the name is already short and is used whole.
                ShortName = PreviousPath.ToString();
            }
            Filter.ClassNames.Add(FName(*ShortName));
        }
    }
    Filter.bRecursivePaths = true;
    Filter.bRecursiveClasses = true;
    Filter.bIncludeOnlyOnDiskAssets = true;
    FAssetRegistryModule::GetRegistry().GetAssets(Filter, Assets);
}

// Works from parent tags, so no script class is loaded. Suppose BP_A derives from a native child
// of BaseClass, BP_B from BP_A and BP_C from BP_B, none of them loaded. The first pass reports
// BP_A, and the next one BP_B because its parent tag equals BP_A's generated class. BP_C follows
// in that same pass if it comes after BP_B in the array, otherwise in the one after.
void UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(UClass* BaseClass, TArray<FAssetData>& Assets)
{
    FARFilter Filter;
    // Class recursion is left off, so only assets whose class is exactly UBlueprint match, not
    // those of its subclasses.
    Filter.ClassNames.Add(UBlueprint::StaticClass()->GetFName());
    Filter.bRecursivePaths = true;
    Filter.bIncludeOnlyOnDiskAssets = true;
    const IAssetRegistry& Registry = FAssetRegistryModule::GetRegistry();
    if (BaseClass == nullptr)
    {
        Registry.GetAssets(Filter, Assets);
        return;
    }

    TArray<FAssetData> Remaining;
    Registry.GetAssets(Filter, Remaining);
    // The generated classes reported so far, as the tags write them (compared ignoring case).
    TSet<FString> ReportedClasses;
    // Drives the later passes: once a pass reports nothing, no new parent can match, so the loop
    // ends even with unrelated assets left over.
    int32 ReportedThisPass = 0;

    // First pass: script classes whose parent is in memory.
    for (int32 Index = 0; Index < Remaining.Num();)
    {
        const FAssetData& Asset = Remaining[Index];
        FString ParentClassPath;
        // Without a recorded parent the asset can never be tied to BaseClass, so it is dropped
        // rather than revisited.
        if (!Asset.GetTagValue(ParentClassTag(), ParentClassPath) || ParentClassPath.IsEmpty())
        {
            Remaining.RemoveAt(Index);
            continue;
        }
        const UClass* ParentClass = FindParentClass(ParentClassPath);
        if (ParentClass == nullptr)
        {
            // The parent may be an unloaded script class, so the asset is kept for the later
            // passes.
            ++Index;
            continue;
        }
        if (ParentClass->IsChildOf(BaseClass))
        {
            ReportScriptClass(Asset, Assets, ReportedClasses);
            ++ReportedThisPass;
        }
        // Asset refers into this array, so the removal must follow its last use. Index stays put
        // because the next element moves into the freed place. Assets with a known but unrelated
        // parent are dropped here too.
        Remaining.RemoveAt(Index);
    }

    // Later passes: script classes whose parent is a script class reported before, generation by generation.
    while (Remaining.Num() > 0 && ReportedThisPass > 0)
    {
        ReportedThisPass = 0;
        for (int32 Index = 0; Index < Remaining.Num();)
        {
            const FAssetData& Asset = Remaining[Index];
            FString ParentClassPath;
            // Compares tag text with tag text, which is why the parent need not be loaded.
            if (Asset.GetTagValue(ParentClassTag(), ParentClassPath) && ReportedClasses.Contains(ParentClassPath))
            {
                ReportScriptClass(Asset, Assets, ReportedClasses);
                ++ReportedThisPass;
                Remaining.RemoveAt(Index);
                continue;
            }
            ++Index;
        }
    }
}

TArray<UClass*> UVQBlueprintCommonHelper::GetAllClassesDerivedFrom(UClass* BaseClass, UClass* InterfaceClass)
{
    TArray<FAssetData> Candidates;
    // Both finders append, so plain assets come first and script classes after them. Each matching
    // candidate adds an entry: a wanted class with three assets appears three times in the result.
    GetAllAssetsOfClass(BaseClass, Candidates);
    GetAllBlueprintClassesDerivedFrom(BaseClass, Candidates);

    // Accepts null so that failed class lookups can be passed in without a check of their own.
    const auto IsWanted = [InterfaceClass](const UClass* Class) {
        return Class != nullptr && !Class->HasAnyClassFlags(CLASS_Abstract)
            && Class->ImplementsInterface(InterfaceClass);
    };
    TArray<UClass*> Classes;
    for (const FAssetData& Candidate : Candidates)
    {
        // For a plain asset this is the class of interest. For a script class it is the asset type
        // itself, so the generated class named in the tag is examined next.
        UClass* AssetClass = Candidate.GetClass();
        if (IsWanted(AssetClass))
        {
            Classes.Add(AssetClass);
            continue;
        }
        FString GeneratedClassPath;
        if (!Candidate.GetTagValue(GeneratedClassTag(), GeneratedClassPath))
        {
            continue;
        }
        // The abstract flag and the interface can be read only from the class object, hence the
        // load; if it fails, null is rejected below.
        UClass* GeneratedClass =
            static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), nullptr, *GeneratedClassPath));
        if (IsWanted(GeneratedClass))
        {
            Classes.Add(GeneratedClass);
        }
    }
    return Classes;
}

// Splits at the last slash and repeats the asset name as the class name. "Game/A/BP_X" gives the
// folder "/Game/A/" and the name "BP_X", hence "/Game/A/BP_X.BP_X_C". A bare "BP_X" has an empty
// folder, which becomes "/".
FString GetLoadableBlueprintClassPath(FString AssetPath)
{
    FString Folder;
    FString Name = AssetPath;
    int32 LastSlash = INDEX_NONE;
    if (AssetPath.FindLastChar(TEXT('/'), LastSlash))
    {
        Folder = AssetPath.Left(LastSlash + 1);
        Name = AssetPath.RightChop(LastSlash + 1);
    }
    if (!Folder.StartsWith(TEXT("/")))
    {
        Folder = TEXT("/") + Folder;
    }
    return Folder + Name + TEXT(".") + Name + TEXT("_C");
}

// Folder comes without a trailing slash, since SubFolder always supplies the separator. Folder
// "/Game/X" with Name "Sub/Ship" splits into "/Sub/" and "Ship", and gives
// "/Game/X/Sub/BP_Ship.BP_Ship_C".
FString GetLoadableBlueprintClassPathInFolder(FString Folder, FString Name)
{
    FString SubFolder = TEXT("/");
    FString BaseName = Name;
    int32 LastSlash = INDEX_NONE;
    if (Name.FindLastChar(TEXT('/'), LastSlash))
    {
        SubFolder = Name.Left(LastSlash + 1);
        if (!SubFolder.StartsWith(TEXT("/")))
        {
            SubFolder = TEXT("/") + SubFolder;
        }
        BaseName = Name.RightChop(LastSlash + 1);
    }
    // StartsWith ignores case by default, so "bp_Ship" also counts as prefixed and is left
    // unchanged.
    if (!BaseName.StartsWith(TEXT("BP_")))
    {
        BaseName = TEXT("BP_") + BaseName;
    }
    return GetLoadableBlueprintClassPath(Folder + SubFolder + BaseName);
}

FString GetLoadableDamageTypeClassPath(FString DamageTypeName)
{
    return GetLoadableBlueprintClassPathInFolder(TEXT("/Game/Blueprints/Global/DamageTypes"), DamageTypeName);
}

FString GetLoadablePlayerPawnClassPath(FString PlayerPawnName)
{
    return GetLoadableBlueprintClassPathInFolder(TEXT("/Game/Blueprints/InGame/Actors/Entities/Player"),
                                                 PlayerPawnName);
}
