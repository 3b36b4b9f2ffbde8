/*
 * Tests how a textual path leads to a class, object or package, and how content that is not yet in
 * memory gets made. A path may carry a class prefix with quotes, which is stripped before the
 * lookup. Objects already in memory are answered directly; otherwise a registered package loader
 * or a compiled-in maker builds the package, and its objects then receive PostLoad.
 * ResetForTesting drops objects and class redirects but keeps compiled-in registrations, so
 * content of that kind can be made again.
 */
#include "ObjectTestFixture.h"

#include "UObject/Class.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/LinkerLoad.h"
#include "UObject/Package.h"

namespace
{
using LoadPathTest = FObjectTest;
using LoadPackageLoaderTest = FObjectTest;
using LoadHelpersTest = FObjectTest;

TEST_F(LoadPathTest, ClassesLoadByEveryPathForm)
{
    struct FCase
    {
        const TCHAR* Path;
        UClass* Expected;
    };
    // Paths use the class name without its U prefix, while the content class keeps its _C ending.
    // The variants show that case, a quoted class prefix and surrounding spaces make no
    // difference.
    const FCase Cases[] = {
        {TEXT("/Script/CoreUObjectTests.TestObject"), UTestObject::StaticClass()},
        {TEXT("/script/coreuobjecttests.testobject"), UTestObject::StaticClass()},
        {TEXT("/Game/Tests/BP_TestThing.BP_TestThing_C"), UBP_TestThing_C::StaticClass()},
        {TEXT("Class'/Script/CoreUObjectTests.TestChildObject'"), UTestChildObject::StaticClass()},
        {TEXT("BlueprintGeneratedClass'/Game/Tests/BP_TestThing.BP_TestThing_C'"), UBP_TestThing_C::StaticClass()},
        {TEXT("  /Script/CoreUObject.Object  "), UObject::StaticClass()},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(LoadClass<UObject>(nullptr, Case.Path), Case.Expected) << U8(FString(Case.Path));
        EXPECT_EQ(LoadObject<UClass>(nullptr, Case.Path), Case.Expected) << U8(FString(Case.Path));
        EXPECT_EQ(StaticLoadObject(UClass::StaticClass(), nullptr, Case.Path, nullptr, LOAD_None), Case.Expected);
        // Finding does not load, so this also shows that the classes are already registered in
        // memory.
        EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, Case.Path), Case.Expected);
    }
}

TEST_F(LoadPathTest, FailuresAnswerNullAndWarnUnlessQuiet)
{
    FLogCapture Log(TEXT("LogUObject"));
    // The second path exists as a package but names no class: the short form stands for an object
    // called BP_TestThing, while the class is called BP_TestThing_C.
    const TCHAR* Missing[] = {
        TEXT("/Script/CoreUObjectTests.NoSuchClass"),
        TEXT("/Game/Tests/BP_TestThing"),
        TEXT("/Game/Tests/BP_Missing.BP_Missing_C"),
        TEXT(""),
    };
    for (const TCHAR* Path : Missing)
    {
        EXPECT_EQ(LoadClass<UObject>(nullptr, Path, nullptr, LOAD_NoWarn | LOAD_Quiet), nullptr) << U8(FString(Path));
    }
    EXPECT_TRUE(Log.Messages.empty());

    // The same miss with default flags returns null as well, but leaves one message in the log.
    EXPECT_EQ(LoadClass<UObject>(nullptr, TEXT("/Script/CoreUObjectTests.NoSuchClass")), nullptr);
    EXPECT_EQ(Log.Messages.size(), 1u);
}

TEST_F(LoadPathTest, AClassOfTheWrongBaseOrAnObjectOfTheWrongClassIsNotAnswered)
{
    // The class exists but does not derive from UTestObject, so the base class check turns it into
    // null.
    EXPECT_EQ(LoadClass<UTestObject>(nullptr, TEXT("/Script/CoreUObjectTests.TestUnrelated"), nullptr, LOAD_Quiet),
              nullptr);
    EXPECT_EQ(LoadClass<UTestObject>(nullptr, TEXT("/Game/Tests/BP_TestThing.BP_TestThing_C")),
              UBP_TestThing_C::StaticClass());
    // The path leads to a class object, which is not an instance of UTestObject, so asking for
    // that type finds nothing.
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Script/CoreUObjectTests.TestObject"), nullptr, LOAD_Quiet),
              nullptr);
    // A path without an object name answers the package itself when a UPackage is requested.
    EXPECT_EQ(LoadObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectTests")),
              FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
}

TEST_F(LoadPathTest, ObjectsInMemoryAreFoundByPathShortPackagePathAndAnyPackage)
{
    UPackage* Package = CreatePackage(TEXT("/Game/Maps/Arena"));
    UTestObject* Asset = NewObject<UTestObject>(Package, TEXT("Arena"));
    // An object inside the asset, one level below the package's direct content. Its full path puts
    // a colon after the asset: Arena.Arena:Level.
    UTestObject* Level = NewObject<UTestObject>(Asset, TEXT("Level"));

    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Maps/Arena.Arena")), Asset);
    // The short form repeats the last part of the package name as the object name, so
    // /Game/Maps/Arena means Arena.Arena.
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Maps/Arena")), Asset);
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("TestObject'/Game/Maps/Arena.Arena:Level'")), Level);
    EXPECT_EQ(FindObject<UTestObject>(Asset, TEXT("Level")), Level);
    EXPECT_EQ(FindObject<UTestObject>(ANY_PACKAGE, TEXT("Arena")), Asset);
    // ANY_PACKAGE finds objects that sit directly in a package. Level has Asset as its outer, so
    // it is not found this way.
    EXPECT_EQ(FindObject<UTestObject>(ANY_PACKAGE, TEXT("Level")), nullptr);
    // The name matches but the class does not: Asset is a UTestObject and not a UTestChildObject.
    EXPECT_EQ(FindObject<UTestChildObject>(Package, TEXT("Arena")), nullptr);
    EXPECT_EQ(FindObject<UTestObject>(Package, TEXT("Arena"), true), Asset);
    EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Arena")), Package);
    EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Game/Maps/Arena")), Package);
    EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Other")), nullptr);
    // Creating a package under an existing name answers the existing package instead of making a
    // second one.
    EXPECT_EQ(CreatePackage(nullptr, TEXT("/Game/Maps/Arena")), Package);
}

// Makes "/Game/Loaded/Asset" with one object on request, as the Engine's content loader does.
class FTestLoader : public IPackageLoader
{
public:
    UPackage* LoadPackage(const FString& LongPackageName) override
    {
        // Recorded before the name is checked, so requests that end in null are counted too.
        Requests.push_back(U8(LongPackageName));
        if (LongPackageName != TEXT("/Game/Loaded/Asset"))
        {
            return nullptr;
        }
        UPackage* Package = CreatePackage(*LongPackageName);
        // The loader only sets RF_NeedPostLoad and does not call PostLoad itself; the loading code
        // does that and clears the flag.
        UTestObject* Asset = NewObject<UTestObject>(Package, TEXT("Asset"), RF_Public | RF_NeedPostLoad);
        Asset->Count = 11;
        return Package;
    }

    std::vector<std::string> Requests;
};

TEST_F(LoadPackageLoaderTest, ContentPackagesAreMadeByTheRegisteredLoaderOnceAndPostLoaded)
{
    FTestLoader Loader;
    RegisterPackageLoader(TEXT("/Game/"), Loader);

    UTestObject* Asset = LoadObject<UTestObject>(nullptr, TEXT("/Game/Loaded/Asset.Asset"));
    ASSERT_NE(Asset, nullptr);
    EXPECT_EQ(Asset->Count, 11);
    EXPECT_TRUE(Asset->HasAnyFlags(RF_WasLoaded));
    EXPECT_FALSE(Asset->HasAnyFlags(RF_NeedPostLoad));
    EXPECT_EQ(Asset->PostLoadCalls, 1);

    // Now in memory: the short path answers the same object without asking the loader, and
    // PostLoad does not run again.
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Loaded/Asset")), Asset);
    EXPECT_EQ(Asset->PostLoadCalls, 1);
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Loaded/Missing.Missing"), nullptr, LOAD_Quiet), nullptr);
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Script/CoreUObjectTests.Nothing"), nullptr, LOAD_Quiet), nullptr);
    // Four loads made two requests. The second load of Asset was answered from memory, and the
    // /Script/ path lies outside the prefix the loader was registered for.
    EXPECT_EQ(Loader.Requests, (std::vector<std::string>{"/Game/Loaded/Asset", "/Game/Loaded/Missing"}));

    // The registration refers to the local Loader itself, so it must end before Loader goes out of
    // scope. Later loads under /Game/ no longer reach it, and the number of requests stays at two.
    UnregisterPackageLoader(Loader);
    EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Loaded/Other"), LOAD_None), nullptr);
    EXPECT_EQ(Loader.Requests.size(), 2u);
}

// An outer qualifies relative names only: full paths load as without an outer, missing objects stay quiet.
TEST_F(LoadPackageLoaderTest, AnOuterQualifiesRelativeNamesAndLeavesFullPathsAlone)
{
    FTestLoader Loader;
    RegisterPackageLoader(TEXT("/Game/"), Loader);
    UPackage* CraftPackage = CreatePackage(TEXT("/Game/Maps/Hangar"));
    UTestObject* Craft = NewObject<UTestObject>(CraftPackage, TEXT("Craft"));
    UTestObject* Part = NewObject<UTestObject>(Craft, TEXT("Part"));

    // The name is a full path, so Craft is not put in front of it and the loader receives the
    // plain package name.
    UTestObject* Loaded = LoadObject<UTestObject>(Craft, TEXT("/Game/Loaded/Asset.Asset"));
    ASSERT_NE(Loaded, nullptr) << "a full path is loaded though an outer is given";
    EXPECT_EQ(Loaded->Count, 11);
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Loaded/Asset.Asset")), Loaded);
    EXPECT_EQ(Loader.Requests, (std::vector<std::string>{"/Game/Loaded/Asset"}));

    struct FCase
    {
        UObject* Outer;
        const TCHAR* Name;
        UClass* Expected;
    };
    const FCase ClassCases[] = {
        {Craft, TEXT("/Game/Tests/BP_TestThing.BP_TestThing_C"), UBP_TestThing_C::StaticClass()},
        {Craft, TEXT("BlueprintGeneratedClass'/Game/Tests/BP_TestThing.BP_TestThing_C'"),
         UBP_TestThing_C::StaticClass()},
        {CraftPackage, TEXT("/Script/CoreUObjectTests.TestObject"), UTestObject::StaticClass()},
        {ANY_PACKAGE, TEXT("/Script/CoreUObjectTests.TestChildObject"), UTestChildObject::StaticClass()},
    };
    for (const FCase& Case : ClassCases)
    {
        EXPECT_EQ(LoadClass<UObject>(Case.Outer, Case.Name), Case.Expected) << U8(FString(Case.Name));
        EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), Case.Outer, Case.Name), Case.Expected);
    }

    EXPECT_EQ(LoadObject<UTestObject>(Craft, TEXT("Part")), Part) << "a relative name is an inner of the outer";
    // A relative name can have several steps: from the package it goes through Craft to Part.
    EXPECT_EQ(LoadObject<UTestObject>(CraftPackage, TEXT("Craft.Part")), Part);
    EXPECT_EQ(LoadObject<UTestObject>(CraftPackage, TEXT("Craft")), Craft);

    FLogCapture Log(TEXT("LogUObject"));
    // The last two names are relative. Asset was loaded above but does not lie in Craft, and Part
    // lies in Craft and not directly in the package, so neither is found from the outer given.
    const FCase MissingCases[] = {
        {Craft, TEXT("/Game/Tests/BP_Missing.BP_Missing_C"), nullptr},
        {Craft, TEXT("/Game/Loaded/Missing.Missing"), nullptr},
        {Craft, TEXT("Asset"), nullptr},
        {CraftPackage, TEXT("Part"), nullptr},
    };
    for (const FCase& Case : MissingCases)
    {
        EXPECT_EQ(StaticLoadObject(UObject::StaticClass(), Case.Outer, Case.Name, nullptr, LOAD_NoWarn), nullptr)
            << U8(FString(Case.Name));
    }
    EXPECT_TRUE(Log.Messages.empty());
    EXPECT_EQ(LoadClass<UObject>(Craft, TEXT("/Game/Tests/BP_Missing.BP_Missing_C")), nullptr);
    EXPECT_EQ(Log.Messages.size(), 1u) << "without LOAD_NoWarn a miss is still reported";

    UnregisterPackageLoader(Loader);
}

TEST_F(LoadHelpersTest, StripObjectClassKeepsTheTextBetweenTheOuterApostrophes)
{
    struct FCase
    {
        const TCHAR* Input;
        const char* Expected;
    };
    // The text between the first and the last apostrophe is kept, so a'b'c'd becomes b'c. With a
    // single apostrophe there is no pair, and the text stays as it is.
    const FCase Cases[] = {
        {TEXT("Class'/Script/M.C'"), "/Script/M.C"},
        {TEXT("BlueprintGeneratedClass'/Game/A/B.B_C'"), "/Game/A/B.B_C"},
        {TEXT("/Game/A/B.B"), "/Game/A/B.B"},
        {TEXT("Broken'/Game/A"), "Broken'/Game/A"},
        {TEXT("a'b'c'd"), "b'c"},
        {TEXT("''"), ""},
    };
    for (const FCase& Case : Cases)
    {
        FString Text(Case.Input);
        ConstructorHelpers::StripObjectClass(Text);
        EXPECT_EQ(U8(Text), Case.Expected);
    }
}

TEST_F(LoadHelpersTest, ClassFinderAddsTheGeneratedClassNameToAnAssetPath)
{
    // The finder completes the asset path to /Game/Tests/BP_TestThing.BP_TestThing_C before it
    // loads the class.
    ConstructorHelpers::FClassFinder<UTestObject> Found(TEXT("/Game/Tests/BP_TestThing"));
    EXPECT_TRUE(Found.Succeeded());
    EXPECT_EQ(*Found.Class, UBP_TestThing_C::StaticClass());

    FLogCapture Log(TEXT("LogUObject"));
    ConstructorHelpers::FClassFinder<UTestObject> Missing(TEXT("/Game/Tests/BP_Missing"));
    EXPECT_FALSE(Missing.Succeeded());

    // The object finder takes a complete path, here with a class prefix, and nothing has to be
    // added to it.
    ConstructorHelpers::FObjectFinder<UClass> Object(TEXT("Class'/Script/CoreUObjectTests.TestObject'"));
    EXPECT_EQ(Object.Object, UTestObject::StaticClass());
}

TEST_F(LoadHelpersTest, PreviousNamesOfAClassComeFromItsRedirects)
{
    EXPECT_TRUE(FLinkerLoad::FindPreviousNamesForClass(TEXT("/Script/CoreUObjectTests.TestObject"), false).IsEmpty());
    // The redirect is given from old to new name, while the query runs the other way and answers
    // the old names of a current class.
    FLinkerLoad::AddClassRedirect(TEXT("/Script/CoreUObjectTests.OldTestObject"),
                                  TEXT("/Script/CoreUObjectTests.TestObject"));
    const TArray<FName> Previous =
        FLinkerLoad::FindPreviousNamesForClass(TEXT("/script/coreuobjecttests.testobject"), false);
    ASSERT_EQ(Previous.Num(), 1);
    EXPECT_EQ(U8(Previous[0].ToString()), "/Script/CoreUObjectTests.OldTestObject");

    // A reset forgets redirects, so the one added here cannot affect a later test.
    UObjectTesting::ResetForTesting();
    EXPECT_TRUE(FLinkerLoad::FindPreviousNamesForClass(TEXT("/Script/CoreUObjectTests.TestObject"), false).IsEmpty());
}

// A package made in code: one object, as content written in code makes its assets.
int32 CompiledInMakerRuns = 0;

// Fills a package that the caller has already created. The object is named after the last part of
// the package path, which lets the short path find it, and RF_NeedPostLoad leaves PostLoad to the
// loading code.
void MakeCompiledInAsset(UPackage& Package)
{
    ++CompiledInMakerRuns;
    UTestObject* Asset = NewObject<UTestObject>(&Package, TEXT("Made"), RF_Public | RF_NeedPostLoad);
    Asset->Count = 7;
}

// The constructor registers the maker during static initialization, before a test runs. The maker
// itself is called later, when the package is loaded.
const FRegisterCompiledInPackage RegisterCompiledInAsset(TEXT("/Game/Tests/CompiledIn/Made"), &MakeCompiledInAsset);

TEST_F(LoadPackageLoaderTest, CompiledInPackagesAreMadeOnLoadAndMadeAgainAfterAReset)
{
    // This counter is a plain global that ResetForTesting does not know about, so it is zeroed
    // here to make the exact counts below hold.
    CompiledInMakerRuns = 0;
    UTestObject* Asset = LoadObject<UTestObject>(nullptr, TEXT("TestObject'/Game/Tests/CompiledIn/Made.Made'"));
    ASSERT_NE(Asset, nullptr);
    EXPECT_EQ(Asset->Count, 7);
    EXPECT_EQ(Asset->PostLoadCalls, 1);
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/game/tests/compiledin/made")), Asset) << "names ignore case";
    EXPECT_EQ(CompiledInMakerRuns, 1);

    // A reset frees the asset; the registration stays, so the next load makes a new one.
    UObjectTesting::ResetForTesting();
    // FindPackage does not load, so null shows that the package is gone. Asset now points at a
    // freed object and must not be used any more.
    EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Tests/CompiledIn/Made")), nullptr);
    UTestObject* Again = LoadObject<UTestObject>(nullptr, TEXT("/Game/Tests/CompiledIn/Made.Made"));
    ASSERT_NE(Again, nullptr);
    EXPECT_EQ(Again->Count, 7);
    EXPECT_EQ(CompiledInMakerRuns, 2);
    // A registration covers its one package name; a different name in the same folder is not made.
    EXPECT_EQ(LoadObject<UTestObject>(nullptr, TEXT("/Game/Tests/CompiledIn/Other.Other"), nullptr, LOAD_Quiet),
              nullptr);
}
}
