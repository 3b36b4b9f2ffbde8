/*
 * Checks what registered classes, enums and structs report about themselves: names, paths,
 * parents, flags, default objects, properties and functions. The fixture names are aliases of
 * FObjectTest, so they group the tests while set-up and tear-down stay the same. The default
 * object tests count constructor runs, so they rely on starting with a zero counter and with the
 * default objects not yet built. Reading a default object can build it, which makes the order of
 * calls inside those tests matter.
 */
#include "ObjectTestFixture.h"

#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"

namespace
{
using ClassRegistrationTest = FObjectTest;
using ClassDefaultObjectTest = FObjectTest;
using ClassReflectedTypesTest = FObjectTest;

TEST_F(ClassRegistrationTest, ClassesAreNamedWithoutTheirTypeLetterInTheirPackage)
{
    struct FCase
    {
        UClass* Class;
        const char* Name;
        const char* Path;
    };
    // A path is the package, a dot and the class name. The content class lives under /Game instead
    // of /Script and keeps its _C ending in both name and path.
    const FCase Cases[] = {
        {UTestObject::StaticClass(), "TestObject", "/Script/CoreUObjectTests.TestObject"},
        {UTestGreeter::StaticClass(), "TestGreeter", "/Script/CoreUObjectTests.TestGreeter"},
        {UBP_TestThing_C::StaticClass(), "BP_TestThing_C", "/Game/Tests/BP_TestThing.BP_TestThing_C"},
        {UObject::StaticClass(), "Object", "/Script/CoreUObject.Object"},
        {UClass::StaticClass(), "Class", "/Script/CoreUObject.Class"},
        {UIntProperty::StaticClass(), "IntProperty", "/Script/CoreUObject.IntProperty"},
        {UInterface::StaticClass(), "Interface", "/Script/CoreUObject.Interface"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(Case.Class->GetName()), Case.Name);
        EXPECT_EQ(U8(Case.Class->GetPathName()), Case.Path);
        // Holds for the UClass row too: the class that describes classes is its own class.
        EXPECT_EQ(Case.Class->GetClass(), UClass::StaticClass());
        // With a null outer the search string has to be the full path; with ANY_PACKAGE the bare
        // name is enough.
        EXPECT_EQ(FindObject<UClass>(nullptr, UTF8_TO_TCHAR(Case.Path)), Case.Class) << Case.Path;
        EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, UTF8_TO_TCHAR(Case.Name)), Case.Class) << Case.Name;
    }
    EXPECT_EQ(UTestObject::StaticClass()->GetOuter(), FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
}

TEST_F(ClassRegistrationTest, SuperClassesFlagsAndInheritedConfig)
{
    UClass* Child = UTestChildObject::StaticClass();
    EXPECT_EQ(Child->GetSuperClass(), UTestObject::StaticClass());
    EXPECT_EQ(UTestObject::StaticClass()->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
    EXPECT_TRUE(Child->IsChildOf(UObject::StaticClass()));
    EXPECT_TRUE(Child->IsChildOf<UTestObject>());
    EXPECT_FALSE(UTestObject::StaticClass()->IsChildOf(Child));

    EXPECT_TRUE(Child->HasAnyClassFlags(CLASS_Config));
    EXPECT_EQ(U8(Child->ClassConfigName.ToString()), "Game");
    EXPECT_TRUE(UTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_FALSE(Child->HasAnyClassFlags(CLASS_Abstract));
    // HasAllClassFlags needs both bits set, where HasAnyClassFlags would pass with just one of
    // them.
    EXPECT_TRUE(UTestGreeter::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract));
    EXPECT_TRUE(UBP_TestThing_C::StaticClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
    EXPECT_FALSE(Child->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
    EXPECT_EQ(UTestWithin::StaticClass()->ClassWithin, UTestObject::StaticClass());
    EXPECT_EQ(UTestWithinChild::StaticClass()->ClassWithin, UTestObject::StaticClass()) << "inherited";
    EXPECT_EQ(Child->ClassWithin, UObject::StaticClass());
}

TEST_F(ClassRegistrationTest, ClassIteratorSeesEveryRegisteredClass)
{
    bool bFoundContentClass = false;
    bool bFoundProperty = false;
    for (TObjectIterator<UClass> It; It; ++It)
    {
        // The flags gather with |= because a match comes up at one step of the walk and a plain
        // assignment would lose it at the next. No order of classes is assumed.
        bFoundContentClass |= *It == UBP_TestThing_C::StaticClass();
        bFoundProperty |= *It == UFloatProperty::StaticClass();
    }
    EXPECT_TRUE(bFoundContentClass);
    EXPECT_TRUE(bFoundProperty);
}

TEST_F(ClassDefaultObjectTest, IsBuiltOnceOnFirstUseWithItsConstructor)
{
    UClass* Class = UTestObject::StaticClass();
    // Passing false asks for the default object without building it. A plain call would build it
    // here and the zero count below would fail.
    EXPECT_EQ(Class->GetDefaultObject(false), nullptr);
    EXPECT_EQ(UTestObject::ConstructorRuns, 0);

    UTestObject* Defaults = Class->GetDefaultObject<UTestObject>();
    ASSERT_NE(Defaults, nullptr);
    EXPECT_EQ(UTestObject::ConstructorRuns, 1);
    // The second request returns the same object and leaves the count at 1, so the constructor ran
    // for the first request only.
    EXPECT_EQ(Class->GetDefaultObject(), Defaults);
    EXPECT_EQ(UTestObject::ConstructorRuns, 1);
    EXPECT_TRUE(Defaults->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
    EXPECT_TRUE(Defaults->IsTemplate());
    EXPECT_EQ(U8(Defaults->GetName()), "Default__TestObject");
    EXPECT_EQ(U8(Defaults->Title), "Untitled");

    // An instance runs the constructor as well, which takes the count from 1 to 2.
    NewObject<UTestObject>();
    EXPECT_EQ(UTestObject::ConstructorRuns, 2);
}

TEST_F(ClassDefaultObjectTest, ASubclassBuildsItsParentsDefaultsFirstAndRunsItsOwnConstructor)
{
    const UBP_TestThing_C* Thing = GetDefault<UBP_TestThing_C>();
    // Passing false matters: a plain call would build the parent's defaults itself and prove
    // nothing about the line above.
    EXPECT_NE(UTestObject::StaticClass()->GetDefaultObject(false), nullptr);
    EXPECT_EQ(Thing->Count, 3);
    EXPECT_EQ(U8(Thing->Title), "Thing");
    EXPECT_EQ(Thing->GetArchetype(), UTestObject::StaticClass()->GetDefaultObject());
    // One run built the parent's default object and the other was the base part of the subclass's
    // own, hence 2.
    EXPECT_EQ(UTestObject::ConstructorRuns, 2);

    TSubclassOf<UTestObject> ThingClass = UBP_TestThing_C::StaticClass();
    EXPECT_EQ(ThingClass.GetDefaultObject(), Thing);
    // The class passed at run time decides whose defaults come back; the template argument only
    // sets the returned type.
    EXPECT_EQ(GetDefault<UTestObject>(ThingClass.Get()), Thing);
}

TEST_F(ClassDefaultObjectTest, AbstractClassesHaveDefaultsButNoInstances)
{
    EXPECT_NE(GetDefault<UTestAbstract>(), nullptr);
    // Some classes answer null even when building is allowed, so a caller that takes any UClass
    // has to handle a null default object.
    EXPECT_EQ(UProperty::StaticClass()->GetDefaultObject(), nullptr);
}

TEST_F(ClassReflectedTypesTest, SubclassOfAnswersOnlyClassesOfItsBase)
{
    TSubclassOf<UTestObject> Reference;
    EXPECT_EQ(Reference.Get(), nullptr);
    Reference = UTestChildObject::StaticClass();
    EXPECT_EQ(*Reference, UTestChildObject::StaticClass());
    // Assigning an unrelated class is not refused. The reference keeps it, as GetRaw shows, but
    // Get filters it to null and GetDefaultObject gives null too.
    Reference = UTestUnrelated::StaticClass();
    EXPECT_EQ(Reference.Get(), nullptr);
    EXPECT_EQ(Reference.GetRaw(), UTestUnrelated::StaticClass());
    EXPECT_EQ(Reference.GetDefaultObject(), nullptr);
}

TEST_F(ClassReflectedTypesTest, EnumsKnowTheirNamesValuesAndGeneratedMax)
{
    UEnum* Color = StaticEnum<ETestColor>();
    ASSERT_NE(Color, nullptr);
    EXPECT_EQ(U8(Color->GetPathName()), "/Script/CoreUObjectTests.ETestColor");
    // Three colours plus the generated ETestColor_MAX entry make 4. That entry sits at index 3,
    // and the highest value is 3, one above Blue's 2.
    EXPECT_EQ(Color->NumEnums(), 4);
    // GetNameByIndex keeps the enum's prefix, while the GetNameString calls below drop it.
    EXPECT_EQ(U8(Color->GetNameByIndex(1).ToString()), "ETestColor::Green");
    EXPECT_EQ(U8(Color->GetNameStringByValue(2)), "Blue");
    EXPECT_EQ(U8(Color->GetNameStringByIndex(3)), "ETestColor_MAX");
    EXPECT_EQ(Color->GetMaxEnumValue(), 3);
    // The lookup by name string ignores case and needs no prefix. An unknown name gives
    // INDEX_NONE, so test for that before using the result as a value.
    EXPECT_EQ(Color->GetValueByNameString(TEXT("green")), 1);
    EXPECT_EQ(Color->GetValueByName(FName(TEXT("ETestColor::Blue"))), 2);
    EXPECT_EQ(Color->GetValueByNameString(TEXT("Purple")), INDEX_NONE);
    // Green has a display name that differs from its own name; Red shows its plain name.
    EXPECT_EQ(U8(Color->GetDisplayNameTextByValue(1).ToString()), "Grass");
    EXPECT_EQ(U8(Color->GetDisplayNameTextByValue(0).ToString()), "Red");
    EXPECT_TRUE(Color->IsValidEnumValue(2));
    EXPECT_FALSE(Color->IsValidEnumValue(7));

    UEnum* State = StaticEnum<ETestState::Type>();
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->GetCppForm(), UEnum::ECppForm::Namespaced);
    EXPECT_EQ(U8(State->GetNameStringByValue(ETestState::Busy)), "Busy");
    // Index 2 is the generated entry, and its name comes from the namespace, ETestState, not from
    // the inner Type.
    EXPECT_EQ(U8(State->GetNameStringByIndex(2)), "ETestState_MAX");
}

TEST_F(ClassReflectedTypesTest, StructsIncludingTheCoreMathStructsAreReflected)
{
    UScriptStruct* Point = FTestPoint::StaticStruct();
    // A struct's reflected name loses its F, whereas the enum ETestColor above keeps its E.
    EXPECT_EQ(U8(Point->GetPathName()), "/Script/CoreUObjectTests.TestPoint");
    EXPECT_EQ(TBaseStructure<FTestPoint>::Get(), Point);
    EXPECT_EQ(Point->GetStructureSize(), static_cast<int32>(sizeof(FTestPoint)));

    struct FCase
    {
        UScriptStruct* Struct;
        const char* Path;
        int32 NumProperties;
    };
    // The counts cover a struct's direct properties, not the numbers nested in them: FTransform
    // gives 3.
    const FCase Cases[] = {
        {TBaseStructure<FVector>::Get(), "/Script/CoreUObject.Vector", 3},
        {TBaseStructure<FRotator>::Get(), "/Script/CoreUObject.Rotator", 3},
        {TBaseStructure<FTransform>::Get(), "/Script/CoreUObject.Transform", 3},
        {TBaseStructure<FLinearColor>::Get(), "/Script/CoreUObject.LinearColor", 4},
        {TBaseStructure<FIntPoint>::Get(), "/Script/CoreUObject.IntPoint", 2},
        {TBaseStructure<FBox>::Get(), "/Script/CoreUObject.Box", 3},
    };
    for (const FCase& Case : Cases)
    {
        // The assertion ends the test on a null struct, before the next lines would dereference
        // it.
        ASSERT_NE(Case.Struct, nullptr) << Case.Path;
        EXPECT_EQ(U8(Case.Struct->GetPathName()), Case.Path);
        EXPECT_EQ(Case.Struct->GetOwnProperties().Num(), Case.NumProperties) << Case.Path;
    }
}

TEST_F(ClassReflectedTypesTest, FieldIteratorWalksOwnPropertiesInOrderThenInherited)
{
    std::vector<std::string> Names;
    for (TFieldIterator<UProperty> It(UTestChildObject::StaticClass()); It; ++It)
    {
        Names.push_back(U8(It->GetName()));
    }
    // Stops the test if the walk came up short, because the indexing below has no bounds check of
    // its own.
    ASSERT_GE(Names.size(), 4u);
    EXPECT_EQ(Names[0], "ChildValue");
    EXPECT_EQ(Names[1], "bEnabled");
    EXPECT_EQ(Names[2], "bFirstBit");

    int32 NumBools = 0;
    // The iterator's type argument filters by kind of property, and ExcludeSuper keeps inherited
    // ones out, so this counts just the bools that UTestObject itself declares.
    for (TFieldIterator<UBoolProperty> It(UTestObject::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
    {
        ++NumBools;
    }
    EXPECT_EQ(NumBools, 4);

    std::vector<std::string> Functions;
    for (TFieldIterator<UFunction> It(UTestChildObject::StaticClass()); It; ++It)
    {
        Functions.push_back(U8(It->GetName()));
    }
    // Guards the read of element 0 in the same way.
    ASSERT_FALSE(Functions.empty());
    EXPECT_EQ(Functions[0], "ComputeScore");
}
}
