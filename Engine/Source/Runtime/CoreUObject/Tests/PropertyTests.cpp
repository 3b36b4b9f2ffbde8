/*
 * Tests the reflection layer by looking a property up by name, acting on an object through it, and
 * comparing the result with the real C++ member. The lookup tests fix which property class and
 * details each member type yields. The access tests then read, write, copy and compare through
 * those properties, and the text tests import and export values. A null return from an import
 * means the text was refused. Many tests downcast with an unchecked static_cast, so they lean on
 * the property classes being what the lookup tests demand.
 */
#include "ObjectTestFixture.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
using PropertyLookupTest = FObjectTest;
using PropertyAccessTest = FObjectTest;
using PropertyTextTest = FObjectTest;

// Answers null when neither the class nor its parents have the property, so callers check the
// result where a miss is possible. Going through FName is what makes the lookup ignore case.
UProperty* FindProperty(UClass* Class, const TCHAR* Name)
{
    return Class->FindPropertyByName(FName(Name));
}

TEST_F(PropertyLookupTest, FindsByNameIgnoringCaseOwnThenInheritedAndAnswersNullWhenMissing)
{
    UClass* Child = UTestChildObject::StaticClass();
    UProperty* Count = FindProperty(Child, TEXT("count"));
    ASSERT_NE(Count, nullptr);
    // The very same property object is returned for parent and child: inherited properties are
    // shared, not copied into the subclass.
    EXPECT_EQ(Count, FindProperty(UTestObject::StaticClass(), TEXT("Count")));
    EXPECT_EQ(Count->GetOwnerClass(), UTestObject::StaticClass());
    EXPECT_EQ(FindProperty(Child, TEXT("CHILDVALUE"))->GetOwnerClass(), Child);
    EXPECT_EQ(FindProperty(Child, TEXT("NoSuchProperty")), nullptr);
    // Lookup goes up to the parents only; a property of the child is unknown to the parent.
    EXPECT_EQ(FindProperty(UTestObject::StaticClass(), TEXT("ChildValue")), nullptr);
    EXPECT_EQ(FindProperty(Child, TEXT("LastMessage")), nullptr);
}

TEST_F(PropertyLookupTest, KindsFollowTheMemberTypesExactly)
{
    // Pairs a property name with the exact property class expected; both tables below use it.
    struct FCase
    {
        const TCHAR* Name;
        UClass* Kind;
    };
    // The two enum members differ on purpose: Color is held by an enum property, while State is a
    // byte property that carries an enum. Plain bools and bit fields share one property class.
    const FCase Cases[] = {
        {TEXT("bEnabled"), UBoolProperty::StaticClass()},
        {TEXT("bFirstBit"), UBoolProperty::StaticClass()},
        {TEXT("Count"), UIntProperty::StaticClass()},
        {TEXT("Speed"), UFloatProperty::StaticClass()},
        {TEXT("Title"), UStrProperty::StaticClass()},
        {TEXT("Tag"), UNameProperty::StaticClass()},
        {TEXT("Target"), UObjectProperty::StaticClass()},
        {TEXT("Items"), UArrayProperty::StaticClass()},
        {TEXT("Scores"), UMapProperty::StaticClass()},
        {TEXT("Point"), UStructProperty::StaticClass()},
        {TEXT("Color"), UEnumProperty::StaticClass()},
        {TEXT("State"), UByteProperty::StaticClass()},
        {TEXT("OnValueChanged"), UMulticastDelegateProperty::StaticClass()},
    };
    for (const FCase& Case : Cases)
    {
        const UProperty* Property = FindProperty(UTestObject::StaticClass(), Case.Name);
        // The loop runs the same line for every case, so the name is streamed to tell which one
        // failed.
        ASSERT_NE(Property, nullptr) << U8(FString(Case.Name));
        // Compares the class itself instead of using IsA, so a merely derived property class would
        // not pass.
        EXPECT_EQ(Property->GetClass(), Case.Kind) << U8(FString(Case.Name));
    }

    const FCase HolderCases[] = {
        {TEXT("Precise"), UDoubleProperty::StaticClass()},
        {TEXT("Tiny"), UInt8Property::StaticClass()},
        {TEXT("Short"), UInt16Property::StaticClass()},
        {TEXT("Large"), UInt64Property::StaticClass()},
        {TEXT("Byte"), UByteProperty::StaticClass()},
        {TEXT("UShort"), UUInt16Property::StaticClass()},
        {TEXT("UInt"), UUInt32Property::StaticClass()},
        {TEXT("ULarge"), UUInt64Property::StaticClass()},
        {TEXT("Text"), UTextProperty::StaticClass()},
        {TEXT("Set"), USetProperty::StaticClass()},
        {TEXT("Weak"), UWeakObjectProperty::StaticClass()},
        {TEXT("ObjectClass"), UClassProperty::StaticClass()},
        {TEXT("AnyClass"), UClassProperty::StaticClass()},
        {TEXT("Location"), UStructProperty::StaticClass()},
    };
    for (const FCase& Case : HolderCases)
    {
        const UProperty* Property = FindProperty(UTestHolder::StaticClass(), Case.Name);
        ASSERT_NE(Property, nullptr) << U8(FString(Case.Name));
        EXPECT_EQ(Property->GetClass(), Case.Kind) << U8(FString(Case.Name));
    }
    // The 64-bit integer and the double must not pass for their 32-bit relatives, since code that
    // casts to those would touch only half of the value.
    EXPECT_FALSE(FindProperty(UTestHolder::StaticClass(), TEXT("Large"))->IsA<UIntProperty>());
    EXPECT_FALSE(FindProperty(UTestHolder::StaticClass(), TEXT("Precise"))->IsA<UFloatProperty>());
    // The shared numeric base is still reachable, which the conversion test at the end relies on.
    EXPECT_TRUE(FindProperty(UTestHolder::StaticClass(), TEXT("Precise"))->IsA<UNumericProperty>());
}

TEST_F(PropertyLookupTest, PropertiesKnowTheirFlagsNamesAndTypeDetails)
{
    UClass* Class = UTestObject::StaticClass();
    const UProperty* Old = FindProperty(Class, TEXT("OldValue"));
    ASSERT_NE(Old, nullptr);
    EXPECT_TRUE(Old->HasAnyPropertyFlags(CPF_Deprecated));
    // The registered name drops the _DEPRECATED suffix, and GetNameCPP puts it back. A member
    // without that flag gives the same text both ways.
    EXPECT_EQ(U8(Old->GetNameCPP()), "OldValue_DEPRECATED");
    EXPECT_EQ(U8(FindProperty(Class, TEXT("Count"))->GetNameCPP()), "Count");

    const UProperty* RepCount = FindProperty(Class, TEXT("RepCount"));
    // Both flags must be set at once here, unlike the HasAny checks around it.
    EXPECT_TRUE(RepCount->HasAllPropertyFlags(CPF_Net | CPF_RepNotify));
    EXPECT_EQ(U8(RepCount->RepNotifyFunc.ToString()), "OnRep_RepCount");
    EXPECT_TRUE(FindProperty(Class, TEXT("Title"))->HasAnyPropertyFlags(CPF_Config));
    EXPECT_TRUE(FindProperty(Class, TEXT("TransientValue"))->HasAnyPropertyFlags(CPF_Transient));

    // Containers describe their elements by inner properties: one for an array, and a key and a
    // value property for a map.
    const auto* Items = static_cast<const UArrayProperty*>(FindProperty(Class, TEXT("Items")));
    EXPECT_EQ(Items->Inner->GetClass(), UObjectProperty::StaticClass());
    // The element property also knows which class its references are limited to.
    EXPECT_EQ(static_cast<const UObjectProperty*>(Items->Inner)->GetPropertyClass(), UObject::StaticClass());
    const auto* Scores = static_cast<const UMapProperty*>(FindProperty(Class, TEXT("Scores")));
    EXPECT_EQ(Scores->KeyProp->GetClass(), UNameProperty::StaticClass());
    EXPECT_EQ(Scores->ValueProp->GetClass(), UIntProperty::StaticClass());
    EXPECT_EQ(static_cast<const UStructProperty*>(FindProperty(Class, TEXT("Point")))->Struct, FTestPoint::StaticStruct());
    EXPECT_EQ(static_cast<const UEnumProperty*>(FindProperty(Class, TEXT("Color")))->GetEnum(), StaticEnum<ETestColor>());
    // A byte property reaches its enum through the Enum member, an enum property through GetEnum.
    EXPECT_EQ(static_cast<const UByteProperty*>(FindProperty(Class, TEXT("State")))->Enum,
              StaticEnum<ETestState::Type>());

    UClass* Holder = UTestHolder::StaticClass();
    // The meta class is the limit on which classes may be stored: UTestObject for ObjectClass, and
    // UObject, so no real limit, for AnyClass.
    EXPECT_EQ(static_cast<const UClassProperty*>(FindProperty(Holder, TEXT("ObjectClass")))->GetMetaClass(),
              UTestObject::StaticClass());
    EXPECT_EQ(static_cast<const UClassProperty*>(FindProperty(Holder, TEXT("AnyClass")))->GetMetaClass(),
              UObject::StaticClass());
    EXPECT_EQ(static_cast<const UObjectProperty*>(FindProperty(Holder, TEXT("Single")))->GetPropertyClass(),
              UTestTracked::StaticClass());
    // A fixed C array is one property with a dimension of 3, not three properties and not an array
    // property.
    EXPECT_EQ(FindProperty(Holder, TEXT("Triple"))->ArrayDim, 3);
}

TEST_F(PropertyAccessTest, TypedAccessReadsAndWritesTheMember)
{
    UTestObject* Object = NewObject<UTestObject>();
    const auto* Count = static_cast<const UIntProperty*>(FindProperty(UTestObject::StaticClass(), TEXT("Count")));
    // The InContainer calls take the object and add the member's offset themselves; they do not
    // expect a pointer to the value.
    Count->SetPropertyValue_InContainer(Object, 42);
    EXPECT_EQ(Object->Count, 42);
    EXPECT_EQ(Count->GetPropertyValue_InContainer(Object), 42);
    // Comparing addresses proves that the offset is right, where equal values could be a
    // coincidence.
    EXPECT_EQ(Count->ContainerPtrToValuePtr<int32>(Object), &Object->Count);

    const auto* Speed = static_cast<const UFloatProperty*>(FindProperty(UTestObject::StaticClass(), TEXT("Speed")));
    Speed->SetPropertyValue_InContainer(Object, 2.5f);
    EXPECT_EQ(Object->Speed, 2.5f);

    UTestHolder* Holder = NewObject<UTestHolder>();
    const auto* Triple = static_cast<const UIntProperty*>(FindProperty(UTestHolder::StaticClass(), TEXT("Triple")));
    // The last argument is the index in the fixed array. Writing 9 at index 2 must reach the third
    // element and leave element 0 at zero.
    Triple->SetPropertyValue_InContainer(Holder, 9, 2);
    EXPECT_EQ(Holder->Triple[2], 9);
    EXPECT_EQ(Holder->Triple[0], 0);
}

TEST_F(PropertyAccessTest, ABitFieldWriteChangesOnlyItsOwnBit)
{
    UTestObject* Object = NewObject<UTestObject>();
    // The neighbours start set and the middle bit clear, so a write that replaced the whole
    // storage unit would show up in them.
    Object->bFirstBit = true;
    Object->bSecondBit = false;
    Object->bThirdBit = true;
    const auto* Second = static_cast<const UBoolProperty*>(FindProperty(UTestObject::StaticClass(), TEXT("bSecondBit")));
    EXPECT_FALSE(Second->IsNativeBool());
    // A bit has no address of its own, so its value has to go through the property's get and set
    // calls instead of a pointer to bool.
    EXPECT_FALSE(Second->HasValueAddress());

    Second->SetPropertyValue_InContainer(Object, true);
    EXPECT_TRUE(Object->bFirstBit);
    EXPECT_TRUE(Object->bSecondBit);
    EXPECT_TRUE(Object->bThirdBit);
    EXPECT_TRUE(Second->GetPropertyValue_InContainer(Object));

    // Clearing is tested apart from setting, since it needs the opposite mask operation and could
    // wipe the neighbours instead.
    Second->SetPropertyValue_InContainer(Object, false);
    EXPECT_TRUE(Object->bFirstBit);
    EXPECT_FALSE(Object->bSecondBit);
    EXPECT_TRUE(Object->bThirdBit);

    // Text import must keep to the same single bit as the typed write.
    EXPECT_NE(Second->ImportText_InContainer(TEXT("True"), Object, 0, PPF_None, Object), nullptr);
    EXPECT_TRUE(Object->bSecondBit);
    EXPECT_TRUE(Object->bFirstBit && Object->bThirdBit);

    // A plain bool owns its whole storage, and the same property class handles it.
    const auto* Native = static_cast<const UBoolProperty*>(FindProperty(UTestObject::StaticClass(), TEXT("bEnabled")));
    EXPECT_TRUE(Native->IsNativeBool());
    Native->SetPropertyValue_InContainer(Object, true);
    EXPECT_TRUE(Object->bEnabled);
}

TEST_F(PropertyAccessTest, CopyAndIdenticalWorkOnEveryKindInAContainer)
{
    UTestObject* Source = NewObject<UTestObject>();
    UTestObject* Dest = NewObject<UTestObject>();
    Source->bSecondBit = false;
    Source->Count = 12;
    // The array holds a reference to Dest itself, so the copy must carry the pointer over and not
    // follow it.
    Source->Items.Add(Dest);
    Source->Scores.Add(TEXT("A"), 1);
    Source->Point.Label = TEXT("P");
    Source->Color = ETestColor::Blue;
    // Walks the properties of the class, so a member added to UTestObject as a property is covered
    // here without a change.
    for (TFieldIterator<UProperty> It(UTestObject::StaticClass()); It; ++It)
    {
        // The complete value takes in every element of a fixed array, not just the first.
        It->CopyCompleteValue_InContainer(Dest, Source);
        // Delegates are copied like the rest but left out of the comparison.
        if (!It->IsA<UDelegatePropertyBase>())
        {
            EXPECT_TRUE(It->Identical_InContainer(Dest, Source)) << U8(It->GetName());
        }
    }
    EXPECT_FALSE(Dest->bSecondBit);
    EXPECT_EQ(Dest->Count, 12);
    EXPECT_EQ(Dest->Items.Num(), 1);
    EXPECT_EQ(Dest->Scores.FindRef(TEXT("A")), 1);
    EXPECT_EQ(U8(Dest->Point.Label), "P");
    EXPECT_EQ(Dest->Color, ETestColor::Blue);

    // With a second entry in Dest only, the maps must differ. This guards against an Identical
    // that always answers true.
    Dest->Scores.Add(TEXT("B"), 2);
    EXPECT_FALSE(FindProperty(UTestObject::StaticClass(), TEXT("Scores"))->Identical_InContainer(Dest, Source));
    // A null container stands for the default value, so an untouched member compares as identical
    // to it.
    EXPECT_TRUE(FindProperty(UTestObject::StaticClass(), TEXT("TransientValue"))->Identical_InContainer(Dest, nullptr));
}

// One property of UTestHolder or UTestObject: a text, the value it must give, and the text it exports again.
struct FTextCase
{
    // Looked up in UTestHolder first and in UTestObject only when it is missing there.
    const TCHAR* Property;
    const TCHAR* Input;
    // Narrow text, because the result is compared after conversion to UTF-8.
    const char* Exported;
};

// Joins the object fixture with a test parameter, so each case runs as its own test, with a reset
// of the object system after it.
class PropertyTextRoundTripTest : public FObjectTest, public ::testing::WithParamInterface<FTextCase>
{
};

TEST_P(PropertyTextRoundTripTest, ImportThenExportGivesTheCanonicalText)
{
    const FTextCase& Case = GetParam();
    // Starts with the holder class. Container and Property must change together below, because a
    // property applied to an object of another class would use a wrong offset.
    UObject* Container = NewObject<UTestHolder>();
    UProperty* Property = FindProperty(UTestHolder::StaticClass(), Case.Property);
    if (Property == nullptr)
    {
        Container = NewObject<UTestObject>();
        Property = FindProperty(UTestObject::StaticClass(), Case.Property);
    }
    ASSERT_NE(Property, nullptr);
    // Import answers the position after the text it read, or null when it refuses. This must stop
    // the test, as an export after a failed import would only show the default. The container is
    // also passed as the owner of the value.
    ASSERT_NE(Property->ImportText_InContainer(Case.Input, Container, 0, PPF_None, Container), nullptr)
        << U8(FString(Case.Input));
    FString Exported;
    // The null is the place for defaults to compare with. Without them the whole value is written,
    // which is why (X=3) style input comes back with every field of the struct.
    Property->ExportText_InContainer(0, Exported, Container, nullptr, Container, PPF_None);
    EXPECT_EQ(U8(Exported), Case.Exported);

    // The exported text reads back to the same value.
    UObject* Copy = NewObject<UObject>(GetTransientPackage(), Container->GetClass());
    // The second import goes into a fresh object of the same class, so the comparison cannot
    // succeed just because the old value is still there.
    ASSERT_NE(Property->ImportText_InContainer(*Exported, Copy, 0, PPF_None, Copy), nullptr);
    EXPECT_TRUE(Property->Identical_InContainer(Copy, Container)) << U8(Exported);
}

// Out-of-range numbers clamp: -200 in Tiny gives -128, and -5 in UShort gives 0. Reading stops at
// the first character that does not fit, so 12abc gives 12. The float nearest to 1234.5678 is
// about 1234.56775, hence 1234.5677. 1e999 clamps to the largest float, written as 3.403e+38; that
// text is slightly above the limit, so reading it back depends on the same clamping. Strings are
// bare at the top level but quoted inside structs and containers, and fields missing from the
// input keep their defaults.
INSTANTIATE_TEST_SUITE_P(PropertyText, PropertyTextRoundTripTest,
    ::testing::Values(
        FTextCase{TEXT("bEnabled"), TEXT("yes"), "True"},
        FTextCase{TEXT("bEnabled"), TEXT("false"), "False"},
        FTextCase{TEXT("bThirdBit"), TEXT("1"), "True"},
        FTextCase{TEXT("Count"), TEXT("  -2147483648"), "-2147483648"},
        FTextCase{TEXT("Count"), TEXT("99999999999"), "2147483647"},
        FTextCase{TEXT("Count"), TEXT("12abc"), "12"},
        FTextCase{TEXT("Speed"), TEXT("1.5"), "1.5"},
        FTextCase{TEXT("Speed"), TEXT("2"), "2.0"},
        FTextCase{TEXT("Speed"), TEXT("0.1"), "0.1"},
        FTextCase{TEXT("Speed"), TEXT("1e3"), "1000.0"},
        FTextCase{TEXT("Speed"), TEXT("1234.5678"), "1234.5677"},
        FTextCase{TEXT("Speed"), TEXT("-0.0000001"), "-0.0000001"},
        FTextCase{TEXT("Speed"), TEXT("3e20"), "3e+20"},
        FTextCase{TEXT("Speed"), TEXT("1e999"), "3.403e+38"},
        FTextCase{TEXT("Precise"), TEXT("0.1"), "0.1"},
        FTextCase{TEXT("Tiny"), TEXT("-200"), "-128"},
        FTextCase{TEXT("UShort"), TEXT("-5"), "0"},
        FTextCase{TEXT("ULarge"), TEXT("18446744073709551615"), "18446744073709551615"},
        FTextCase{TEXT("Large"), TEXT("-9223372036854775808"), "-9223372036854775808"},
        FTextCase{TEXT("Title"), TEXT("Hello, World"), "Hello, World"},
        FTextCase{TEXT("Tag"), TEXT("SomeName"), "SomeName"},
        FTextCase{TEXT("Text"), TEXT("Shown"), "Shown"},
        FTextCase{TEXT("Color"), TEXT("Green"), "Green"},
        FTextCase{TEXT("Color"), TEXT("ETestColor::Blue"), "Blue"},
        FTextCase{TEXT("Color"), TEXT("0"), "Red"},
        FTextCase{TEXT("State"), TEXT("busy"), "Busy"},
        FTextCase{TEXT("Point"), TEXT("(Label=\"a, \\\"b\\\"\", X=3)"), "(X=3,Weight=1.0,Label=\"a, \\\"b\\\"\",Target=None)"},
        FTextCase{TEXT("Location"), TEXT("(X=1,Y=-2.5,Z=0)"), "(X=1.0,Y=-2.5,Z=0.0)"},
        FTextCase{TEXT("Transform"), TEXT("(Translation=(X=5))"),
                  "(Rotation=(X=0.0,Y=0.0,Z=0.0,W=1.0),Translation=(X=5.0,Y=0.0,Z=0.0),Scale3D=(X=1.0,Y=1.0,Z=1.0))"},
        FTextCase{TEXT("Tags"), TEXT("(one, \"two, three\")"), "(\"one\",\"two, three\")"},
        FTextCase{TEXT("Scores"), TEXT("((A,1),(B,-2))"), "((\"A\",1),(\"B\",-2))"},
        FTextCase{TEXT("Points"), TEXT("((X=1),(X=2,Weight=0.5))"),
                  "((X=1,Weight=1.0,Label=\"\",Target=None),(X=2,Weight=0.5,Label=\"\",Target=None))"},
        FTextCase{TEXT("Words"), TEXT("(b,a)"), "(\"b\",\"a\")"},
        FTextCase{TEXT("AnyClass"), TEXT("/Script/CoreUObjectTests.TestObject"),
                  "Class'/Script/CoreUObjectTests.TestObject'"},
        FTextCase{TEXT("ObjectClass"), TEXT("Class'/Game/Tests/BP_TestThing.BP_TestThing_C'"),
                  "Class'/Game/Tests/BP_TestThing.BP_TestThing_C'"},
        FTextCase{TEXT("Single"), TEXT("None"), "None"}));

TEST_F(PropertyTextTest, MalformedOrForeignTextIsRefusedAndLeavesTheValue)
{
    // One holder serves every case, and the two members set here have values that differ from the
    // defaults, so a refused import that still wrote to them would be seen after the loop.
    UTestHolder* Holder = NewObject<UTestHolder>();
    Holder->Precise = 4.0;
    Holder->ObjectClass = UTestObject::StaticClass();
    struct FCase
    {
        const TCHAR* Property;
        const TCHAR* Input;
    };
    // The refusals have different grounds: no number at all, a class that exists but does not
    // derive from UTestObject, a class that does not exist, an unknown field, a missing opening
    // bracket and a missing closing one.
    const FCase Cases[] = {
        {TEXT("Precise"), TEXT("abc")},
        {TEXT("Precise"), TEXT("nan")},
        {TEXT("Tiny"), TEXT("")},
        {TEXT("ObjectClass"), TEXT("/Script/CoreUObjectTests.TestUnrelated")},
        {TEXT("ObjectClass"), TEXT("/Script/CoreUObjectTests.NoSuchClass")},
        {TEXT("Location"), TEXT("(X=1,Nope=2)")},
        {TEXT("Location"), TEXT("X=1")},
        {TEXT("Points"), TEXT("((X=1)")},
        {TEXT("OnChanged"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        const UProperty* Property = FindProperty(UTestHolder::StaticClass(), Case.Property);
        // An expectation, not an assertion, so one wrongly accepted text does not hide the
        // remaining cases.
        EXPECT_EQ(Property->ImportText_InContainer(Case.Input, Holder, 0, PPF_None, Holder), nullptr)
            << U8(FString(Case.Property)) << " <- " << U8(FString(Case.Input));
    }
    // Read once after the loop, which covers every case that aimed at these two members.
    EXPECT_EQ(Holder->Precise, 4.0);
    EXPECT_EQ(*Holder->ObjectClass, UTestObject::StaticClass());

    // The enum and the plain bool live on the other class, so they need their own object. A word
    // that is neither an enum entry nor a known spelling of true or false is refused, not read as
    // zero.
    UTestObject* Object = NewObject<UTestObject>();
    EXPECT_EQ(FindProperty(UTestObject::StaticClass(), TEXT("Color"))->ImportText_InContainer(TEXT("Purple"), Object, 0,
                                                                                             PPF_None, Object),
              nullptr);
    EXPECT_EQ(FindProperty(UTestObject::StaticClass(), TEXT("bEnabled"))->ImportText_InContainer(TEXT("maybe"), Object,
                                                                                                0, PPF_None, Object),
              nullptr);
}

TEST_F(PropertyTextTest, ObjectReferencesExportAsQuotedPathsAndImportByPath)
{
    UTestHolder* Holder = NewObject<UTestHolder>();
    // Made inside the holder under a fixed name, so that its path can be looked up again by the
    // import.
    UTestTracked* Tracked = NewObject<UTestTracked>(Holder, TEXT("Tracked"));
    const UProperty* Single = FindProperty(UTestHolder::StaticClass(), TEXT("Single"));
    const FString Path = Tracked->GetPathName();
    // A bare path is enough for import; the class name and quotes are added only on export.
    ASSERT_NE(Single->ImportText_InContainer(*Path, Holder, 0, PPF_None, Holder), nullptr);
    EXPECT_EQ(Holder->Single, Tracked);
    FString Exported;
    Single->ExportText_InContainer(0, Exported, Holder, nullptr, Holder, PPF_None);
    // The class name in front of the quotes is the registered one, without the U.
    EXPECT_EQ(U8(Exported), "TestTracked'" + U8(Path) + "'");

    // A reference of the wrong class is refused.
    UTestObject* Other = NewObject<UTestObject>(Holder, TEXT("Other"));
    // Other exists and its path resolves, so only its class, which is not a UTestTracked, can
    // cause the refusal. The earlier reference must survive it.
    EXPECT_EQ(Single->ImportText_InContainer(*Other->GetPathName(), Holder, 0, PPF_None, Holder), nullptr);
    EXPECT_EQ(Holder->Single, Tracked);
}

TEST_F(PropertyTextTest, NumericPropertiesConvertThroughTheirBase)
{
    UTestHolder* Holder = NewObject<UTestHolder>();
    // Held as the numeric base on purpose: the calls below must work without knowing that the
    // member is a 16-bit integer.
    const auto* Short = static_cast<const UNumericProperty*>(FindProperty(UTestHolder::StaticClass(), TEXT("Short")));
    // These calls take a pointer to the value, not to the object, so the offset is applied once
    // here.
    void* Value = Short->ContainerPtrToValuePtr(Holder);
    // Setting from a string reports success as a bool, unlike the import calls, which answer a
    // position.
    EXPECT_TRUE(Short->SetNumericPropertyValueFromString(Value, TEXT("123")));
    EXPECT_EQ(Short->GetSignedIntPropertyValue(Value), 123);
    EXPECT_EQ(U8(Short->GetNumericPropertyValueToString(Value)), "123");
    EXPECT_FALSE(Short->SetNumericPropertyValueFromString(Value, TEXT("x")));
    EXPECT_TRUE(Short->IsInteger());
    EXPECT_FALSE(Short->IsFloatingPoint());
    // A floating-point value is cut off, not rounded: 7.9 is stored as 7, where rounding would
    // give 8.
    Short->SetFloatingPointPropertyValue(Value, 7.9);
    EXPECT_EQ(Holder->Short, 7);
}
}
