/*
 * Checks that reflected headers resolve to the expected property types, or fail at the expected
 * file and line. Header text is parsed, registered in an FTypeRegistry beside a dependency's
 * manifest and usually a second header, then resolved in place by FTypeResolver. Success cases
 * read the Resolved data out of the returned header, while failure cases run the same path inside
 * ExpectError. The last test covers the manifest format itself, both written from a parsed header
 * and read back. Expected error lines are counted inside the string literals, so adding or
 * removing a newline in one moves them.
 */
#include "HeaderToolTestHelpers.h"
#include "TypeRegistry.h"
#include "TypeResolver.h"

#include <gtest/gtest.h>

using HeaderToolTest::ExpectError;
using HeaderToolTest::Parse;

namespace
{
    // Types a dependency module provides, as its manifest lists them.
    const char* const EngineManifest = "# Reflected types of module Engine, written by HeaderTool.\n"
                                       "class AActor\n"
                                       "class UDamageType\n"
                                       "interface UVQEditorAccessibleItemInterface\n"
                                       "struct FHitResult\n"
                                       "enum ECollisionChannel namespaced\n"
                                       "enum EPlainFlags plain\n"
                                       "multicastdelegate FComponentHitSignature\n";

    const char* const TypesHeader = R"(#include "Types.generated.h"
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLanded, AActor*, Pawn);
DECLARE_DYNAMIC_DELEGATE(FOnTimer);
UENUM()
enum class ECargoState : uint8 { None, Loading };
UENUM()
enum class EWide : int32 { A };
USTRUCT()
struct FMapInfo
{
    GENERATED_BODY()
};
)";

    // Parses the types header and the given header, registers both and resolves the latter.
    FHeaderFile ResolveHeaderText(const std::string& Source)
    {
        // Parsed under its own path, so that its "Types.generated.h" include fits the file name
        // and duplicate errors can name Source/Types.h.
        FHeaderFile Types = ParseHeaderText("Source/Types.h", TypesHeader);
        FHeaderFile Header = Parse(Source);
        FTypeRegistry Registry;
        // The manifest and the types header go in before the tested header. A name declared twice
        // is then reported in Source/Test.h, with the earlier place quoted in the message.
        Registry.AddManifest("Engine.reflection", EngineManifest);
        Registry.AddHeader(Types);
        // The tested header is registered as well, so its own types can be used in it, as in the
        // member "const UThing* A;".
        Registry.AddHeader(Header);
        // Resolving fills in the Resolved fields of Header itself, which is why the header is
        // returned afterwards. Failures leave as exceptions and reach the calling test.
        FTypeResolver(Registry).ResolveHeader(Header);
        return Header;
    }

    // Resolves a class "UThing" with the given body (which starts on line 6).
    FHeaderFile ResolveClass(const std::string& Body)
    {
        const std::string Head = "#include \"Test.generated.h\"\nUCLASS()\nclass UThing : public UObject\n{\n"
                                 "    GENERATED_BODY()\n";
        return ResolveHeaderText(Head + Body + "};\n");
    }

    // One member declaration with the three values its resolved type must have.
    struct FKindCase
    {
        // Complete member text including the semicolon; it is placed on the line below a bare
        // UPROPERTY().
        const char* Declaration;
        EPropertyKind Kind;
        // Bare name of the enum, struct, class or delegate referred to, without pointer or
        // wrapper: TSubclassOf<UDamageType> gives "UDamageType". Empty for built-in types and for
        // containers, whose element types are held in Inner.
        const char* TypeName;
        // The type as C++ spells it, minus const, a leading "class" keyword, bit width and array
        // size: "const UThing* A;" gives "UThing*" and "int32 Values[3];" gives "int32".
        const char* CppType;
    };
}

TEST(HeaderToolResolver, GivesEachSupportedMemberTypeItsKind)
{
    // Some rows differ only in a detail that changes the result. A uint8 with a bit width is a
    // Bool, a plain uint8 is a Byte, and TEnumAsByte is a Byte that also carries its enum's name.
    // UClass* counts as a Class limited to UObject. FTransform is in neither the manifest nor the
    // types header, yet must still resolve as a struct.
    const FKindCase Cases[] = {
        {"bool bValue;", EPropertyKind::Bool, "", "bool"},
        {"uint8 bBit : 1;", EPropertyKind::Bool, "", "bool"},
        {"uint32 bWideBit : 1;", EPropertyKind::Bool, "", "bool"},
        {"int8 A;", EPropertyKind::Int8, "", "int8"},
        {"int16 A;", EPropertyKind::Int16, "", "int16"},
        {"int32 A;", EPropertyKind::Int, "", "int32"},
        {"int64 A;", EPropertyKind::Int64, "", "int64"},
        {"uint8 A;", EPropertyKind::Byte, "", "uint8"},
        {"uint16 A;", EPropertyKind::UInt16, "", "uint16"},
        {"uint32 A;", EPropertyKind::UInt32, "", "uint32"},
        {"uint64 A;", EPropertyKind::UInt64, "", "uint64"},
        {"float A;", EPropertyKind::Float, "", "float"},
        {"double A;", EPropertyKind::Double, "", "double"},
        {"FName A;", EPropertyKind::Name, "", "FName"},
        {"FString A;", EPropertyKind::Str, "", "FString"},
        {"FText A;", EPropertyKind::Text, "", "FText"},
        {"ECargoState A;", EPropertyKind::Enum, "ECargoState", "ECargoState"},
        {"TEnumAsByte<ECollisionChannel::Type> A;", EPropertyKind::Byte, "ECollisionChannel",
            "TEnumAsByte<ECollisionChannel::Type>"},
        {"TEnumAsByte<EPlainFlags> A;", EPropertyKind::Byte, "EPlainFlags", "TEnumAsByte<EPlainFlags>"},
        {"FMapInfo A;", EPropertyKind::Struct, "FMapInfo", "FMapInfo"},
        {"FHitResult A;", EPropertyKind::Struct, "FHitResult", "FHitResult"},
        {"FTransform A;", EPropertyKind::Struct, "FTransform", "FTransform"},
        {"AActor* A;", EPropertyKind::Object, "AActor", "AActor*"},
        {"class AActor* A;", EPropertyKind::Object, "AActor", "AActor*"},
        {"const UThing* A;", EPropertyKind::Object, "UThing", "UThing*"},
        {"UClass* A;", EPropertyKind::Class, "UObject", "UClass*"},
        {"TSubclassOf<UDamageType> A;", EPropertyKind::Class, "UDamageType", "TSubclassOf<UDamageType>"},
        {"TWeakObjectPtr<AActor> A;", EPropertyKind::WeakObject, "AActor", "TWeakObjectPtr<AActor>"},
        {"TArray<AActor*> A;", EPropertyKind::Array, "", "TArray<AActor*>"},
        {"TSet<FString> A;", EPropertyKind::Set, "", "TSet<FString>"},
        {"TMap<FMapInfo, int32> A;", EPropertyKind::Map, "", "TMap<FMapInfo, int32>"},
        {"FOnLanded A;", EPropertyKind::MulticastDelegate, "FOnLanded", "FOnLanded"},
        {"FComponentHitSignature A;", EPropertyKind::MulticastDelegate, "FComponentHitSignature",
            "FComponentHitSignature"},
        {"FOnTimer A;", EPropertyKind::Delegate, "FOnTimer", "FOnTimer"},
        {"int32 Values[3];", EPropertyKind::Int, "", "int32"},
    };
    for (const FKindCase& Case : Cases)
    {
        // All rows share one loop, so the declaration is attached to any failure to show which row
        // it came from.
        SCOPED_TRACE(Case.Declaration);
        const FHeaderFile Header = ResolveClass(std::string("    UPROPERTY()\n    ") + Case.Declaration + "\n");
        // The at() calls throw if the parser found no class or property, instead of reading out of
        // range. The reference points into Header, which lives until the end of this pass.
        const FPropertyType& Resolved = Header.Classes.at(0).Properties.at(0).Resolved;
        EXPECT_EQ(Resolved.Kind, Case.Kind);
        EXPECT_EQ(Resolved.TypeName, Case.TypeName);
        EXPECT_EQ(Resolved.CppType, Case.CppType);
    }
}

TEST(HeaderToolResolver, ResolvesContainerElementsAndParameters)
{
    const FHeaderFile Header = ResolveClass(R"(    UPROPERTY()
    TMap<FName, TWeakObjectPtr<AActor>> Map;
    UFUNCTION()
    TArray<FMapInfo> Find(const FString& Name, int32& OutCount, const AActor* Actor, ECargoState State);
)");
    // Inner holds the key type first and the value type second.
    const FPropertyType& Map = Header.Classes[0].Properties[0].Resolved;
    // ASSERT ends the test here on a wrong size, because the next lines index both elements.
    ASSERT_EQ(Map.Inner.size(), 2u);
    EXPECT_EQ(Map.Inner[0].Kind, EPropertyKind::Name);
    EXPECT_EQ(Map.Inner[1].Kind, EPropertyKind::WeakObject);
    EXPECT_EQ(Map.Inner[1].TypeName, "AActor");

    const FFunctionDecl& Find = Header.Classes[0].Functions[0];
    // Element types are resolved for return values too: TArray<FMapInfo> is an Array whose single
    // inner type is a Struct.
    EXPECT_EQ(Find.ResolvedReturn.Kind, EPropertyKind::Array);
    EXPECT_EQ(Find.ResolvedReturn.Inner.at(0).Kind, EPropertyKind::Struct);
    EXPECT_EQ(Find.Parameters[0].Resolved.Kind, EPropertyKind::Str);
    // "const FString&" is reduced to "FString"; const and the reference are not part of CppType.
    EXPECT_EQ(Find.Parameters[0].Resolved.CppType, "FString");
    EXPECT_EQ(Find.Parameters[1].Resolved.Kind, EPropertyKind::Int);
    EXPECT_EQ(Find.Parameters[2].Resolved.Kind, EPropertyKind::Object);
    EXPECT_EQ(Find.Parameters[3].Resolved.Kind, EPropertyKind::Enum);
}

TEST(HeaderToolResolver, AcceptsRepNotifyFunctionsOfTheClassAndOfOtherModules)
{
    // Own function.
    EXPECT_NO_THROW(ResolveClass("    UPROPERTY(ReplicatedUsing=OnRep_Health)\n    float Health;\n"
                                 "    UFUNCTION()\n    void OnRep_Health();\n"));
    // A super class of another module may declare it; it cannot be checked here.
    const std::string OtherModuleSuper = "#include \"Test.generated.h\"\nUCLASS()\nclass AThing : public AActor\n{\n"
                                         "    GENERATED_BODY()\n    UPROPERTY(ReplicatedUsing=OnRep_Inherited)\n"
                                         "    float Health;\n};\n";
    // Resolved by hand because ResolveClass fixes the super class to UObject. With that base, the
    // MissingRepNotify case below expects an error for an undeclared function; with AActor from
    // the manifest, the same situation must pass.
    FHeaderFile Header = Parse(OtherModuleSuper);
    FTypeRegistry Registry;
    Registry.AddManifest("Engine.reflection", EngineManifest);
    Registry.AddHeader(Header);
    EXPECT_NO_THROW(FTypeResolver(Registry).ResolveHeader(Header));
}

// One class body that must be rejected, with the place and wording of the error.
struct FResolverErrorCase
{
    // Used as the suffix of the generated test name, so it must be unique and made of characters
    // GoogleTest accepts there, such as letters and digits.
    const char* Name;
    const char* Body;
    int Line;
    // Part of the message, matched as a substring, so the rest of the wording may change freely.
    const char* Fragment;
};

class HeaderToolResolverErrors : public testing::TestWithParam<FResolverErrorCase>
{
};

TEST_P(HeaderToolResolverErrors, NamesFileAndLine)
{
    const FResolverErrorCase& Case = GetParam();
    // Capturing Case by reference is fine because ExpectError runs the lambda before it returns. A
    // body that resolves without error fails the test as well.
    ExpectError([&Case] { ResolveClass(Case.Body); }, HeaderToolTest::FileName, Case.Line, Case.Fragment);
}

// Class bodies start on line 6 of the test header.
INSTANTIATE_TEST_SUITE_P(Types, HeaderToolResolverErrors, testing::Values(
    FResolverErrorCase{"UnknownStruct", "    UPROPERTY()\n    FUnknown Value;\n", 7, "not a reflected struct or dynamic delegate"},
    FResolverErrorCase{"UnknownEnum", "    UPROPERTY()\n    EUnknown Value;\n", 7, "not a reflected enum"},
    FResolverErrorCase{"UnknownClass", "    UPROPERTY()\n    UUnknown* Value;\n", 7, "'UUnknown' is not a reflected class"},
    FResolverErrorCase{"ObjectByValue", "    UPROPERTY()\n    AActor Value;\n", 7, "held by pointer"},
    FResolverErrorCase{"PlainInt", "    UPROPERTY()\n    int Value;\n", 7, "use int32"},
    FResolverErrorCase{"UnsignedInt", "    UPROPERTY()\n    unsigned int Value;\n", 7, "use uint32"},
    FResolverErrorCase{"PointerToValue", "    UPROPERTY()\n    int32* Value;\n", 7, "only pointers to reflected objects"},
    FResolverErrorCase{"PointerToPointer", "    UPROPERTY()\n    AActor** Value;\n", 7, "pointers to pointers"},
    FResolverErrorCase{"NestedContainer", "    UPROPERTY()\n    TArray<TArray<int32>> Value;\n", 7, "cannot be nested"},
    FResolverErrorCase{"MapWithOneArgument", "    UPROPERTY()\n    TMap<int32> Value;\n", 7, "takes 2 type argument"},
    FResolverErrorCase{"UnsupportedTemplate", "    UPROPERTY()\n    TSharedPtr<FMapInfo> Value;\n", 7, "'TSharedPtr' cannot be reflected"},
    FResolverErrorCase{"RawPlainEnum", "    UPROPERTY()\n    EPlainFlags Value;\n", 7, "use TEnumAsByte<EPlainFlags>"},
    FResolverErrorCase{"NamespacedEnumWithoutType", "    UPROPERTY()\n    TEnumAsByte<ECollisionChannel> Value;\n", 7,
        "write TEnumAsByte<ECollisionChannel::Type>"},
    FResolverErrorCase{"SubclassOfStruct", "    UPROPERTY()\n    TSubclassOf<FMapInfo> Value;\n", 7, "'FMapInfo' is not a reflected class"},
    FResolverErrorCase{"ConstMember", "    UPROPERTY()\n    const int32 Value;\n", 6, "cannot be const"},
    FResolverErrorCase{"FloatBitfield", "    UPROPERTY()\n    float bValue : 1;\n", 6, "bit fields must have an integer type"},
    FResolverErrorCase{"AssignableNonDelegate", "    UPROPERTY(BlueprintAssignable)\n    int32 Value;\n", 6, "BlueprintAssignable"},
    FResolverErrorCase{"InstancedNonObject", "    UPROPERTY(Instanced)\n    TArray<int32> Value;\n", 6, "Instanced needs"},
    FResolverErrorCase{"MissingRepNotify", "    UPROPERTY(ReplicatedUsing=OnRep_Missing)\n    int32 Value;\n", 6,
        "'OnRep_Missing', which is no UFUNCTION"},
    FResolverErrorCase{"RepNotifyWithResult", "    UPROPERTY(ReplicatedUsing=OnRep_Value)\n    int32 Value;\n"
        "    UFUNCTION()\n    bool OnRep_Value();\n", 6, "must return void"},
    FResolverErrorCase{"ReferenceReturn", "    UFUNCTION()\n    const FString& Get();\n", 7, "return by value"},
    FResolverErrorCase{"UnknownParameterType", "    UFUNCTION()\n    void Set(\n        FUnknown Value);\n", 8, "FUnknown"},
    FResolverErrorCase{"RefWithoutReference", "    UFUNCTION()\n    void Set(UPARAM(ref) int32 Value);\n", 7, "UPARAM(ref) needs"}),
    [](const testing::TestParamInfo<FResolverErrorCase>& Info) { return std::string(Info.param.Name); });

// Covers errors outside class bodies, so each header is written out in full here.
TEST(HeaderToolResolver, ChecksClassHeadsEnumsAndDuplicates)
{
    const std::string Include = "#include \"Test.generated.h\"\n";
    ExpectError([&Include] { ResolveHeaderText(Include + "UCLASS()\nclass UThing : public UUnknownBase\n{\n"
                                                         "    GENERATED_BODY()\n};\n"); },
        HeaderToolTest::FileName, 2, "'UUnknownBase' is not a reflected class");
    // Interfaces are registered under their U name, so the base IUnknown is looked up, and
    // reported, as 'UUnknown'.
    ExpectError([&Include] { ResolveHeaderText(Include + "UCLASS()\nclass UThing : public UObject, public IUnknown\n{\n"
                                                         "    GENERATED_BODY()\n};\n"); },
        HeaderToolTest::FileName, 2, "'UUnknown' is not a reflected interface");
    EXPECT_NO_THROW(ResolveHeaderText(Include + "UCLASS()\nclass UThing : public UObject, public "
                                                "IVQEditorAccessibleItemInterface\n{\n    GENERATED_BODY()\n};\n"));
    ExpectError([&Include] { ResolveHeaderText(Include + "USTRUCT()\nstruct FThing : public FUnknown\n{\n"
                                                         "    GENERATED_BODY()\n};\n"); },
        HeaderToolTest::FileName, 2, "is not a reflected struct");
    ExpectError([&Include] { ResolveHeaderText(Include + "\nUENUM()\nenum class EFlag : bool { A };\n"); },
        HeaderToolTest::FileName, 3, "must be a sized integer");
    ExpectError([&Include] { ResolveHeaderText(Include + "USTRUCT()\nstruct FMapInfo\n{\n    GENERATED_BODY()\n};\n"); },
        HeaderToolTest::FileName, 2, "'FMapInfo' is already declared at Source/Types.h:8");
    ExpectError([&Include] { ResolveHeaderText(Include + "UCLASS()\nclass AActor : public UObject\n{\n"
                                                         "    GENERATED_BODY()\n};\n"); },
        HeaderToolTest::FileName, 2, "'AActor' is already declared at Engine.reflection:2");
}

TEST(HeaderToolResolver, ManifestListsWhatAModuleDeclaresForItsDependents)
{
    // The manifest is written from the parsed header alone; no resolving is needed first.
    const FHeaderFile Types = ParseHeaderText("Source/Types.h", TypesHeader);
    const std::string Manifest = FormatTypeManifest("Velquin", {Types});
    FTypeRegistry Registry;
    // This registry is given nothing but the manifest, so the types found below must have survived
    // being written and read back.
    Registry.AddManifest("Velquin.reflection", Manifest);
    ASSERT_NE(Registry.Find("FOnLanded"), nullptr);
    EXPECT_EQ(Registry.Find("FOnLanded")->Kind, EKnownTypeKind::MulticastDelegate);
    EXPECT_EQ(Registry.Find("FOnTimer")->Kind, EKnownTypeKind::Delegate);
    EXPECT_EQ(Registry.Find("FMapInfo")->Kind, EKnownTypeKind::Struct);
    const FKnownType* Cargo = Registry.Find("ECargoState");
    ASSERT_NE(Cargo, nullptr);
    EXPECT_EQ(Cargo->EnumForm, EEnumForm::EnumClass);
    // EPlainFlags belongs to the Engine manifest, which was not added to this registry.
    EXPECT_EQ(Registry.Find("EPlainFlags"), nullptr);

    FTypeRegistry Engine;
    Engine.AddManifest("Engine.reflection", EngineManifest);
    // The word after the enum's name sets its form, which decides how members must spell it, as
    // the RawPlainEnum and NamespacedEnumWithoutType cases show.
    EXPECT_EQ(Engine.Find("EPlainFlags")->EnumForm, EEnumForm::Plain);
    EXPECT_EQ(Engine.Find("UVQEditorAccessibleItemInterface")->Kind, EKnownTypeKind::Interface);

    ExpectError([] { FTypeRegistry().AddManifest("Broken.reflection", "class UFine\nwidget UOdd\n"); },
        "Broken.reflection", 2, "malformed type manifest line 'widget UOdd'");
    // "enum" itself is known here, but "sideways" is no enum form, so a different message is
    // expected.
    ExpectError([] { FTypeRegistry().AddManifest("Broken.reflection", "enum EOdd sideways\n"); },
        "Broken.reflection", 1, "malformed enum");
}
