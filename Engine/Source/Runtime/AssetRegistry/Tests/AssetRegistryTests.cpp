/*
 * Tests the registry through its public interface, with real map files, compiled test classes and
 * objects made at run time. Most fixtures are aliases of FContentTest, so those tests start from a
 * fresh copy of the content and leave no module or objects behind. Results are mostly compared as
 * lists of object paths, which checks order as well as membership. The last two tests use no
 * fixture and clean up the global state they touch themselves.
 */
#include "AssetRegistryModule.h"
#include "AssetRegistryTestFixture.h"
#include "AssetRegistryTestTypes.h"
#include "MapAssetFiles.h"
#include "UObject/Package.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
IAssetRegistry& Registry()
{
    // Fetched on each call instead of being stored, because the module, and the registry it owns,
    // is dropped between tests.
    return FAssetRegistryModule::GetRegistry();
}

std::vector<std::string> ObjectPaths(const TArray<FAssetData>& Assets)
{
    // Keeps the order of the results, so ElementsAre also verifies the listing order.
    std::vector<std::string> Paths;
    for (const FAssetData& Asset : Assets)
    {
        Paths.push_back(FStringConv::ToUtf8(Asset.ObjectPath.ToString()));
    }
    return Paths;
}

std::string Tag(const FAssetData& Asset, const TCHAR* Name)
{
    FString Value;
    // The marker keeps an absent tag distinct from one whose value is an empty string.
    return Asset.GetTagValue(FName(Name), Value) ? FStringConv::ToUtf8(Value) : std::string("<missing>");
}

// An object of Class directly inside its own "/Game/Tests/Data/<Name>" package.
UObject* MakeDataAsset(UClass* Class, const TCHAR* Name)
{
    // The package's short name and the object's name are the same, so "BaseAsset" gets the path
    // "/Game/Tests/Data/BaseAsset.BaseAsset".
    UPackage* Package = CreatePackage(*(FString(TEXT("/Game/Tests/Data/")) + Name));
    return NewObject<UObject>(Package, Class, FName(Name));
}

using ::testing::ElementsAre;
}

using AssetRegistryMaps = FContentTest;

TEST_F(AssetRegistryMaps, ListsEveryWellFormedMapFileWithItsTagsWithoutLoadingIt)
{
    // Has to exist before the first query: the scan and its warnings happen inside that query, and
    // later queries reuse the cached list without logging.
    FLogCapture Log(TEXT("LogAssetRegistry"));
    TArray<FAssetData> Maps;
    ASSERT_TRUE(Registry().GetAssetsByClass(FName(TEXT("World")), Maps));

    // Sorted by file path; the cut-off file, the file whose tags are not strings and the file whose name holds a
    // space are left out, and the text file is not a map.
    EXPECT_THAT(ObjectPaths(Maps), ElementsAre("/Game/Maps/Alpha.Alpha", "/Game/Maps/Editor/EditorMap.EditorMap",
                                               "/Game/Maps/Untagged.Untagged"));
    // The warning includes the file name, so a left-out map can be traced to its file.
    EXPECT_TRUE(Log.AnyContains("Broken.json"));
    EXPECT_TRUE(Log.AnyContains("WrongTags.json"));

    const FAssetData& Editor = Maps[1];
    EXPECT_EQ(Editor.PackageName, FName(TEXT("/Game/Maps/Editor/EditorMap")));
    EXPECT_EQ(Editor.PackagePath, FName(TEXT("/Game/Maps/Editor")));
    EXPECT_EQ(Editor.AssetName, FName(TEXT("EditorMap")));
    EXPECT_EQ(Editor.AssetClass, FName(TEXT("World")));
    // A present but empty tag is told apart from a missing one.
    EXPECT_EQ(Tag(Editor, TEXT("Title")), "");
    EXPECT_EQ(Tag(Editor, TEXT("Description")), "<missing>");
    EXPECT_TRUE(Editor.HasTag(FName(TEXT("Author"))));
    EXPECT_FALSE(Editor.HasTag(FName(TEXT("Description"))));
    EXPECT_EQ(FStringConv::ToUtf8(Editor.GetExportTextName()), "World'/Game/Maps/Editor/EditorMap.EditorMap'");
    EXPECT_EQ(Tag(Maps[0], TEXT("Title")), "Alpha Flight");
    EXPECT_EQ(Tag(Maps[0], TEXT("Author")), "Velquin Team");
    // A map file without tags is still listed, just with an empty tag map.
    EXPECT_TRUE(Maps[2].TagsAndValues.IsEmpty());

    // Nothing was loaded.
    EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Alpha")), nullptr);
    // IsAssetLoaded only searches memory, so asking does not itself load the map.
    EXPECT_FALSE(Maps[0].IsAssetLoaded());
}

TEST_F(AssetRegistryMaps, ObjectPathLookupIgnoresCaseAndAnswersAnEmptyRecordForAnUnknownPath)
{
    // The lookup compares FName values, which ignore letter case; the record found still has the
    // spelling taken from the file name.
    const FAssetData Found = Registry().GetAssetByObjectPath(FName(TEXT("/GAME/MAPS/EDITOR/EDITORMAP.EDITORMAP")));
    EXPECT_TRUE(Found.IsValid());
    EXPECT_EQ(Found.AssetName, FName(TEXT("EditorMap")));

    const FAssetData Missing = Registry().GetAssetByObjectPath(FName(TEXT("/Game/Maps/Nowhere.Nowhere")));
    EXPECT_FALSE(Missing.IsValid());
    EXPECT_TRUE(Missing.AssetName.IsNone());
    EXPECT_TRUE(Missing.TagsAndValues.IsEmpty());
}

TEST_F(AssetRegistryMaps, FollowsTheGameFolderAndRescansOnRequest)
{
    TArray<FAssetData> Before;
    Registry().GetAssetsByClass(FName(TEXT("World")), Before);
    // The query also fills the cache, which the next steps rely on.
    ASSERT_EQ(Before.Num(), 3);

    GameDir.WriteText("Content/Maps/Late.json", R"({ "AssetRegistryTags": { "Title": "Late" } })");
    // The folder's path has not changed, so without this call the cached list of three maps would
    // be returned again.
    Registry().SearchAllAssets(true);
    TArray<FAssetData> Rescanned;
    Registry().GetAssetsByClass(FName(TEXT("World")), Rescanned);
    EXPECT_EQ(Rescanned.Num(), 4);

    // A second folder with its own copy of the content. It must stay in scope until the queries
    // below are done, as its destructor deletes the files.
    FTestGameDir Other;
    // An empty object has no tags member, which is enough for a valid map.
    Other.WriteText("Content/Maps/Elsewhere.json", "{}");
    FPaths::SetGameDir(Other.Dir());
    TArray<FAssetData> Moved;
    // No explicit rescan here: the changed path alone makes GetScannedAssets scan again.
    Registry().GetAssetsByPath(FName(TEXT("/Game/Maps")), Moved, true);
    // Contains is used because the new folder also holds the maps copied from the test content.
    // "Late" was written only to the first folder, so its absence shows that the old list was
    // dropped.
    EXPECT_THAT(ObjectPaths(Moved), ::testing::Contains("/Game/Maps/Elsewhere.Elsewhere"));
    EXPECT_THAT(ObjectPaths(Moved), ::testing::Not(::testing::Contains("/Game/Maps/Late.Late")));
}

using AssetRegistryQueries = FContentTest;

TEST_F(AssetRegistryQueries, PathQueriesMatchWholeFolderNames)
{
    struct FCase
    {
        // The folder as a caller would write it, with or without a trailing slash.
        const TCHAR* Path;
        bool bRecursive;
        std::vector<std::string> Expected;
    };
    const FCase Cases[] = {
        {TEXT("/Game/Maps"), false, {"/Game/Maps/Alpha.Alpha", "/Game/Maps/Untagged.Untagged"}},
        {TEXT("/Game/Maps"), true,
         {"/Game/Maps/Alpha.Alpha", "/Game/Maps/Editor/EditorMap.EditorMap", "/Game/Maps/Untagged.Untagged"}},
        {TEXT("/Game/Maps/"), true,
         {"/Game/Maps/Alpha.Alpha", "/Game/Maps/Editor/EditorMap.EditorMap", "/Game/Maps/Untagged.Untagged"}},
        {TEXT("/Game/Maps/Editor"), false, {"/Game/Maps/Editor/EditorMap.EditorMap"}},
        // "/Game/Map" is not a folder above "/Game/Maps".
        {TEXT("/Game/Map"), true, {}},
        {TEXT("/Game/Tests"), true,
         {"/Game/Tests/Blueprints/BP_TestScript.BP_TestScript",
          "/Game/Tests/Blueprints/Sub/BP_TestScriptChild.BP_TestScriptChild"}},
    };
    for (const FCase& Case : Cases)
    {
        TArray<FAssetData> Found;
        // The call's result is not checked: a filter with one path is not empty, so even the
        // "/Game/Map" case returns true and simply finds nothing.
        Registry().GetAssetsByPath(FName(Case.Path), Found, Case.bRecursive);
        // The message names the failing row, since the rows share this one expectation.
        EXPECT_EQ(ObjectPaths(Found), Case.Expected) << FStringConv::ToUtf8(FString(Case.Path)) << " recursive "
                                                     << Case.bRecursive;
    }
}

TEST_F(AssetRegistryQueries, TagQueriesMatchAnyPairAndCombineWithTheOtherLists)
{
    FARFilter ByTitle;
    // Alpha matches through this pair, as its title is "Alpha Flight".
    ByTitle.TagsAndValues.Add(TPair<FName, FString>(FName(TEXT("Title")), TEXT("Alpha Flight")));
    // EditorMap matches through this one: its Author tag is present but empty. Untagged has no
    // Author tag at all, so the empty value does not match it.
    ByTitle.TagsAndValues.Add(TPair<FName, FString>(FName(TEXT("Author")), TEXT("")));
    TArray<FAssetData> Found;
    ASSERT_TRUE(Registry().GetAssets(ByTitle, Found));
    EXPECT_THAT(ObjectPaths(Found), ElementsAre("/Game/Maps/Alpha.Alpha", "/Game/Maps/Editor/EditorMap.EditorMap"));

    FARFilter TitleInFolder = ByTitle;
    // Different lists must both match: Alpha passes the tags but lies in "/Game/Maps", so only
    // EditorMap remains.
    TitleInFolder.PackagePaths.Add(FName(TEXT("/Game/Maps/Editor")));
    // Queries append, so the array is emptied between them.
    Found.Empty();
    Registry().GetAssets(TitleInFolder, Found);
    EXPECT_THAT(ObjectPaths(Found), ElementsAre("/Game/Maps/Editor/EditorMap.EditorMap"));

    FARFilter NoSuchValue;
    // Values are compared whole, so "Alpha" does not match "Alpha Flight".
    NoSuchValue.TagsAndValues.Add(TPair<FName, FString>(FName(TEXT("Title")), TEXT("Alpha")));
    Found.Empty();
    Registry().GetAssets(NoSuchValue, Found);
    EXPECT_EQ(Found.Num(), 0);
}

TEST_F(AssetRegistryQueries, AnEmptyFilterAppendsNothingAndResultsAreAppended)
{
    TArray<FAssetData> Found;
    // A record already in the array, to show that a query leaves it in place. With no asset name
    // given, its path becomes "/Game/Kept.Kept".
    Found.Add(FAssetData(FName(TEXT("/Game/Kept")), NAME_None, FName(TEXT("World"))));
    // An empty filter is refused, not read as "everything"; GetAllAssets serves that need.
    EXPECT_FALSE(Registry().GetAssets(FARFilter(), Found));
    ASSERT_EQ(Found.Num(), 1);

    FARFilter ByPackage;
    // The package name and the object path describe the same asset, so it passes both lists and is
    // appended once.
    ByPackage.PackageNames.Add(FName(TEXT("/Game/Maps/Alpha")));
    ByPackage.ObjectPaths.Add(FName(TEXT("/Game/Maps/Alpha.Alpha")));
    Registry().GetAssets(ByPackage, Found);
    EXPECT_THAT(ObjectPaths(Found), ElementsAre("/Game/Kept.Kept", "/Game/Maps/Alpha.Alpha"));
}

using AssetRegistryClasses = FContentTest;

TEST_F(AssetRegistryClasses, ScriptClassesAreBlueprintAssetsWhoseParentTagMatchesTheParentsGeneratedTag)
{
    TArray<FAssetData> Scripts;
    // Relies on the interface's default of no subclasses. The script assets have the class
    // "Blueprint" itself, so an exact match finds them.
    Registry().GetAssetsByClass(FName(TEXT("Blueprint")), Scripts);
    ASSERT_THAT(ObjectPaths(Scripts),
                ElementsAre("/Game/Tests/Blueprints/BP_TestScript.BP_TestScript",
                            "/Game/Tests/Blueprints/Sub/BP_TestScriptChild.BP_TestScriptChild"));
    // The parent is a native class, so its text begins with "Class'" and names a "/Script/" path.
    EXPECT_EQ(Tag(Scripts[0], TEXT("ParentClass")), "Class'/Script/AssetRegistryTests.TestAssetBase'");
    EXPECT_EQ(Tag(Scripts[0], TEXT("GeneratedClass")),
              "BlueprintGeneratedClass'/Game/Tests/Blueprints/BP_TestScript.BP_TestScript_C'");
    // Here the parent is a script class, and the equal strings are what ties the child's asset to
    // its parent's.
    EXPECT_EQ(Tag(Scripts[1], TEXT("ParentClass")), Tag(Scripts[0], TEXT("GeneratedClass")));
    EXPECT_EQ(Scripts[1].PackagePath, FName(TEXT("/Game/Tests/Blueprints/Sub")));
    // The generated class loads from its tag.
    FString Generated;
    Scripts[1].GetTagValue(FName(TEXT("GeneratedClass")), Generated);
    EXPECT_EQ(StaticLoadClass(UTestAssetBase::StaticClass(), nullptr, *Generated),
              UBP_TestScriptChild_C::StaticClass());
}

TEST_F(AssetRegistryClasses, ClassQueriesIncludeSubclassesOnlyWhenAskedAndHonourExclusions)
{
    UObject* Base = MakeDataAsset(UTestAssetBase::StaticClass(), TEXT("BaseAsset"));
    UObject* Child = MakeDataAsset(UTestAssetChild::StaticClass(), TEXT("ChildAsset"));
    UObject* GrandChild = MakeDataAsset(UTestAssetGrandChild::StaticClass(), TEXT("GrandChildAsset"));
    // The order of these calls decides the order expected below, because created assets are listed
    // as they were announced.
    Registry().AssetCreated(Base);
    Registry().AssetCreated(Child);
    Registry().AssetCreated(GrandChild);
    Registry().AssetCreated(Child); // listed once

    const std::string BasePath = "/Game/Tests/Data/BaseAsset.BaseAsset";
    const std::string ChildPath = "/Game/Tests/Data/ChildAsset.ChildAsset";
    const std::string GrandChildPath = "/Game/Tests/Data/GrandChildAsset.GrandChildAsset";

    TArray<FAssetData> Exact;
    // Child and GrandChild derive from the class, but without subclasses only the literal name
    // counts.
    Registry().GetAssetsByClass(FName(TEXT("TestAssetBase")), Exact, false);
    EXPECT_THAT(ObjectPaths(Exact), ElementsAre(BasePath));

    TArray<FAssetData> WithSubclasses;
    // The two script classes also derive from TestAssetBase, yet their assets do not appear: those
    // records have the class "Blueprint", not the generated class.
    Registry().GetAssetsByClass(FName(TEXT("TestAssetBase")), WithSubclasses, true);
    EXPECT_THAT(ObjectPaths(WithSubclasses), ElementsAre(BasePath, ChildPath, GrandChildPath));

    FARFilter Excluding;
    Excluding.ClassNames.Add(FName(TEXT("TestAssetBase")));
    Excluding.bRecursiveClasses = true;
    // Base, Child and GrandChild are all derived from the base for this purpose, but the exclusion
    // covers Child and, through it, GrandChild. Only BaseAsset is left.
    Excluding.RecursiveClassesExclusionSet.Add(FName(TEXT("TestAssetChild")));
    TArray<FAssetData> Excluded;
    Registry().GetAssets(Excluding, Excluded);
    EXPECT_THAT(ObjectPaths(Excluded), ElementsAre(BasePath));

    // Created assets are not on disk.
    FARFilter OnDisk = Excluding;
    // With created assets out, only maps and script classes are tested, and their classes "World"
    // and "Blueprint" are not in the expanded set.
    OnDisk.bIncludeOnlyOnDiskAssets = true;
    TArray<FAssetData> OnDiskFound;
    Registry().GetAssets(OnDisk, OnDiskFound);
    EXPECT_EQ(OnDiskFound.Num(), 0);

    // The record leads back to the object and its class.
    EXPECT_EQ(WithSubclasses[1].GetAsset(), Child);
    // Index 1 is the child, second in creation order. The class is found again from the short name
    // stored in the record.
    EXPECT_EQ(WithSubclasses[1].GetClass(), UTestAssetChild::StaticClass());
}

TEST_F(AssetRegistryClasses, AssetCreatedRefusesObjectsThatAreNotContentAssets)
{
    FLogCapture Log(TEXT("LogAssetRegistry"));
    // Made without an outer, so it is placed in the transient package, whose name is not under
    // "/Game/".
    UObject* Transient = NewObject<UTestAssetBase>();
    // Its package is under "/Game/", but its direct outer is another object, so the outer test
    // refuses it. That outer object is never announced and so is not listed either.
    UObject* Inner = NewObject<UTestAssetBase>(MakeDataAsset(UTestAssetBase::StaticClass(), TEXT("Outer")));
    Registry().AssetCreated(Transient);
    Registry().AssetCreated(Inner);
    // Null is refused with a warning that prints "None" for the path.
    Registry().AssetCreated(nullptr);
    TArray<FAssetData> Found;
    // Subclasses are included so that a wrongly listed object would show up here.
    Registry().GetAssetsByClass(FName(TEXT("TestAssetBase")), Found, true);
    EXPECT_EQ(Found.Num(), 0);
    int32 Refusals = 0;
    for (const std::string& Message : Log.Messages)
    {
        // Counts messages by the text the refusal warning starts with, so other warnings of the
        // same category, such as those about bad map files from the scan, do not affect the total.
        Refusals += Message.find("AssetCreated") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(Refusals, 3);
}

TEST(AssetRegistryModule, IsRegisteredUnderItsName)
{
    FAssetRegistryModule& Module = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry"));
    // Compares addresses: the static shortcut must reach the same registry that the named module
    // owns.
    EXPECT_EQ(&Module.Get(), &FAssetRegistryModule::GetRegistry());
    // A plain TEST has no TearDown to unload the module, so it is done here; Module must not be
    // used after this.
    FModuleManager::Get().ResetForTesting();
}

TEST(AssetRegistryMapFiles, OnlySafeMapPackageNamesNameAFile)
{
    // The folder need not exist, because the conversion only builds a string and does not touch
    // the disk.
    FPaths::SetGameDir(TEXT("/tmp/velquin-game/"));
    struct FCase
    {
        const TCHAR* PackageName;
        // The cases cover two reasons for refusal: a name that does not start with "/Game/Maps/",
        // and a part that is empty or holds a character such as a dot or space.
        const TCHAR* Expected; // null: refused
    };
    const FCase Cases[] = {
        {TEXT("/Game/Maps/MainMenu"), TEXT("/tmp/velquin-game/Content/Maps/MainMenu.json")},
        {TEXT("/Game/Maps/Editor/Editor-Map_2"), TEXT("/tmp/velquin-game/Content/Maps/Editor/Editor-Map_2.json")},
        {TEXT("/Game/Maps/../../etc/passwd"), nullptr},
        {TEXT("/Game/Maps/Editor/../../Secret"), nullptr},
        {TEXT("/Game/Maps/"), nullptr},
        {TEXT("/Game/Maps//Double"), nullptr},
        {TEXT("/Game/Maps/Dot.json"), nullptr},
        {TEXT("/Game/Maps/Space Name"), nullptr},
        {TEXT("/Game/Other/Map"), nullptr},
        {TEXT("Maps/MainMenu"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        FString Filename;
        const bool bNamed = FMapAssetFiles::PackageNameToFilename(Case.PackageName, Filename);
        EXPECT_EQ(bNamed, Case.Expected != nullptr) << FStringConv::ToUtf8(FString(Case.PackageName));
        // A refused name leaves Filename unset, so there is a path to compare only for accepted
        // ones.
        if (Case.Expected != nullptr)
        {
            EXPECT_EQ(FStringConv::ToUtf8(Filename), FStringConv::ToUtf8(FString(Case.Expected)));
        }
    }
    // Undoes SetGameDir, which would otherwise stay in force for tests run later in the same
    // process.
    FPaths::Reset();
}
