/*
 * Parses small headers held as strings and checks the declarations that come out, then runs a
 * table of malformed headers and checks where each one fails. The tests for valid input read
 * classes, structs, enums, interfaces and delegates from the FHeaderFile that Parse returns, and
 * look up members by name through FindProperty and FindFunction. ActorHeader is shared by the
 * three class tests, so an edit to it can affect them all. The error table goes through one
 * parameterized test, which hands each row's source to Parse inside ExpectError. Expected line
 * numbers count from 1 at the start of the string.
 */
#include "HeaderToolTestHelpers.h"

#include <gtest/gtest.h>

using HeaderToolTest::ExpectError;
using HeaderToolTest::Parse;

namespace
{
    // The member of Members called Name; Kind names what was looked for when there is none.
    template <typename MemberType>
    const MemberType& FindMember(const std::vector<MemberType>& Members, const std::string& Name, const char* Kind)
    {
        // The search returns the first match, so overloads sharing a name cannot be told apart
        // here. The result refers into Members, so the class that owns the vector must outlive it.
        for (const MemberType& Member : Members)
        {
            if (Member.Name == Name)
            {
                return Member;
            }
        }
        // Throwing ends the calling test with a message such as "no property Health", and callers
        // can use the result without a null check.
        throw std::runtime_error(std::string("no ") + Kind + " " + Name);
    }

    // Name is the reflected name, which can differ from the C++ spelling: the member written
    // OldCount_DEPRECATED is found as OldCount.
    const FPropertyDecl& FindProperty(const FClassDecl& Class, const std::string& Name)
    {
        return FindMember(Class.Properties, Name, "property");
    }

    // Searches the functions marked UFUNCTION. Unmarked ones such as NotReflected are not in this
    // list and are checked through DeclaresFunction instead.
    const FFunctionDecl& FindFunction(const FClassDecl& Class, const std::string& Name)
    {
        return FindMember(Class.Functions, Name, "function");
    }

    // A class declared the way the game declares its actors.
    const char* const ActorHeader = R"(#pragma once

#include "GameFramework/Actor.h"
#include "Test.generated.h"

class UVQThing;

UCLASS(Config=Game, Abstract, meta=(ContentPackage="/Game/Blueprints/BP_Door", ShortTooltip="A door"))
class VELQUIN_API AVQDoorTemplate : public AVQEditorAccessibleActor, public IVQEditorAccessibleItemInterface
{
    GENERATED_BODY()

public:
    AVQDoorTemplate(const class FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Door|State")
    bool bIsOpen = false;

    UPROPERTY(EditDefaultsOnly)
    uint8 bCanBeSpawned : 1;

    UPROPERTY(ReplicatedUsing = OnRep_Health, meta = (ClampMin = "0.0", DisplayName = "Health Points"))
    float Health;

    UPROPERTY(Config)
    FString MainMenuMap;

    UPROPERTY(Transient)
    TArray<class AVQPlatformTemplate*> LandedOnPlatforms;

    UPROPERTY()
    TMap<FName, TArray<int32>> Scores;

    UPROPERTY(Instanced)
    UVQThing* Summary = nullptr;

    UPROPERTY()
    TSubclassOf<UDamageType> DamageType;

    UPROPERTY()
    TWeakObjectPtr<AActor> LastHit;

    UPROPERTY()
    TEnumAsByte<ECollisionChannel::Type> Channel;

    UPROPERTY()
    int32 OldCount_DEPRECATED;

    UPROPERTY()
    int32 Values[4];

    UPROPERTY(BlueprintAssignable)
    FOnDoorOpened OnDoorOpened;

    UFUNCTION(BlueprintNativeEvent, BlueprintPure, Category = "Editor")
    TArray<FVQInGamePropertyCreationInfo> GetInGameProperties() const;
    virtual TArray<FVQInGamePropertyCreationInfo> GetInGameProperties_Implementation() const override;

    UFUNCTION(BlueprintImplementableEvent)
    void OnOpened(AActor* ByWhom, const FHitResult& Hit);

    UFUNCTION(Server, Reliable, WithValidation)
    void ServerRequestOpen(int32 KeyColor, const FString& Reason);

    UFUNCTION(Client, Unreliable)
    void ClientShowMessage(const FText& Message);

    UFUNCTION(NetMulticast, Reliable, BlueprintCallable)
    void MulticastPlayEffect();

    UFUNCTION(Exec)
    void MovieCaptureMode(bool bEnabled = true, float Scale = 1.0f, FName Tag = NAME_None);

    UFUNCTION(BlueprintCallable, Category = "Door")
    static bool GetOpenCount(UObject* WorldContext, int32& OutCount, UPARAM(ref) TArray<int32>& InOut);

    UFUNCTION(BlueprintCallable)
    virtual void SetOpen(bool bOpen) override;

protected:
    UFUNCTION()
    void OnRep_Health();

    void NotReflected(int32 A) { Counter += A; }
    int32 Counter = 0;

private:
    UFUNCTION(BlueprintPure=false, BlueprintCallable)
    int32 Compute(const TArray<AActor*>& Actors, EVQState State = EVQState::Idle) const;
};
)";
}

TEST(HeaderToolParser, ReadsAClassHeadWithApiMacroSuperAndInterfaces)
{
    const FHeaderFile Header = Parse(ActorHeader);
    EXPECT_EQ(Header.Stem, "Test");
    EXPECT_EQ(Header.GeneratedIncludeLine, 4);
    ASSERT_EQ(Header.Classes.size(), 1u);
    const FClassDecl& Class = Header.Classes[0];
    EXPECT_EQ(Class.Name, "AVQDoorTemplate");
    // Only the leading type letter goes: AVQDoorTemplate becomes VQDoorTemplate.
    EXPECT_EQ(Class.GetNameWithoutPrefix(), "VQDoorTemplate");
    EXPECT_EQ(Class.ApiMacro, "VELQUIN_API");
    // The first base becomes SuperName and the one after it goes into Interfaces, so the order of
    // the base list matters.
    EXPECT_EQ(Class.SuperName, "AVQEditorAccessibleActor");
    EXPECT_EQ(Class.Interfaces, std::vector<std::string>{"IVQEditorAccessibleItemInterface"});
    EXPECT_EQ(Class.Line, 8);
    EXPECT_EQ(Class.GeneratedBodyMacro, "GENERATED_BODY");
    EXPECT_EQ(Class.GeneratedBodyLine, 11);
    // The parameter is written "const class FObjectInitializer&", so the constructor has to be
    // recognised with the extra class keyword in its type. It takes an argument, hence it does not
    // count as a default constructor.
    EXPECT_TRUE(Class.Constructors.bDeclaresObjectInitializer);
    EXPECT_FALSE(Class.Constructors.bDeclaresDefault);

    ASSERT_NE(Class.Specifiers.Find("config"), nullptr); // keys ignore case
    EXPECT_EQ(Class.Specifiers.Find("Config")->GetValue(), "Game");
    EXPECT_TRUE(Class.Specifiers.Has("Abstract"));
    // ASSERT stops the test on a missing key, where EXPECT would go on and dereference the null
    // pointer on the next line.
    ASSERT_NE(Class.Specifiers.FindMetadata("ContentPackage"), nullptr);
    // Entries inside meta=(...) are reached through FindMetadata, apart from the plain specifiers,
    // and their values come without the surrounding quotes.
    EXPECT_EQ(Class.Specifiers.FindMetadata("ContentPackage")->Value, "/Game/Blueprints/BP_Door");
    EXPECT_EQ(Class.Specifiers.FindMetadata("ShortTooltip")->Value, "A door");
}

TEST(HeaderToolParser, ReadsPropertiesWithTheirTypesAndSpecifiers)
{
    // The class is copied rather than bound by reference, because a reference into the result of
    // Parse could dangle once this statement ends. The references taken from Class below stay
    // valid for the whole test.
    const FClassDecl Class = Parse(ActorHeader).Classes.at(0);
    // Thirteen members carry UPROPERTY. Counter is a plain member of the same class and must not
    // raise the count.
    ASSERT_EQ(Class.Properties.size(), 13u);

    const FPropertyDecl& Open = FindProperty(Class, "bIsOpen");
    EXPECT_EQ(Open.Type.ToString(), "bool");
    // The initializer is kept as source text without the equals sign, so false is compared as a
    // string.
    EXPECT_EQ(Open.Initializer, "false");
    EXPECT_EQ(Open.Specifiers.Find("Category")->GetValue(), "Door|State");
    EXPECT_EQ(Open.Access, EAccess::Public);
    EXPECT_EQ(Open.Line, 16);

    const FPropertyDecl& Spawned = FindProperty(Class, "bCanBeSpawned");
    // The width after the colon marks a bitfield and stays out of the type, which remains uint8.
    EXPECT_TRUE(Spawned.IsBitfield());
    EXPECT_EQ(Spawned.Type.Name, "uint8");

    const FPropertyDecl& Health = FindProperty(Class, "Health");
    // ReplicatedUsing holds the bare function name, while ClampMin and DisplayName sit in the
    // metadata of the same macro. The numeric-looking 0.0 stays a string.
    EXPECT_EQ(Health.Specifiers.Find("ReplicatedUsing")->GetValue(), "OnRep_Health");
    EXPECT_EQ(Health.Specifiers.FindMetadata("ClampMin")->Value, "0.0");
    EXPECT_EQ(Health.Specifiers.FindMetadata("DisplayName")->Value, "Health Points");

    // The source spells the element type "class AVQPlatformTemplate*". ToString drops the keyword,
    // so the type reads the same with or without it, and bElaborated on the template argument
    // records that it was there.
    EXPECT_EQ(FindProperty(Class, "LandedOnPlatforms").Type.ToString(), "TArray<AVQPlatformTemplate*>");
    EXPECT_TRUE(FindProperty(Class, "LandedOnPlatforms").Type.TemplateArgs[0].bElaborated);
    // The nested type is rebuilt from its parsed arguments, which also shows that the closing >>
    // ended both template lists.
    EXPECT_EQ(FindProperty(Class, "Scores").Type.ToString(), "TMap<FName, TArray<int32>>");
    EXPECT_EQ(FindProperty(Class, "Summary").Initializer, "nullptr");
    EXPECT_EQ(FindProperty(Class, "DamageType").Type.ToString(), "TSubclassOf<UDamageType>");
    EXPECT_EQ(FindProperty(Class, "Channel").Type.ToString(), "TEnumAsByte<ECollisionChannel::Type>");
    // An array bound is held as text, and Type does not include it.
    EXPECT_EQ(FindProperty(Class, "Values").ArrayDim, "4");

    const FPropertyDecl& Old = FindProperty(Class, "OldCount");
    // The _DEPRECATED suffix sets the flag and is cut from Name, while CppName keeps the full
    // spelling as declared.
    EXPECT_TRUE(Old.bDeprecated);
    EXPECT_EQ(Old.CppName, "OldCount_DEPRECATED");
}

TEST(HeaderToolParser, ReadsFunctionsWithTheirSpecifiersAndParameters)
{
    const FClassDecl Class = Parse(ActorHeader).Classes.at(0);
    // Ten functions carry UFUNCTION. GetInGameProperties_Implementation and NotReflected have
    // bodies or declarations in the class but no macro, so they are not counted.
    ASSERT_EQ(Class.Functions.size(), 10u);

    const FFunctionDecl& Properties = FindFunction(Class, "GetInGameProperties");
    EXPECT_TRUE(Properties.IsBlueprintNativeEvent());
    EXPECT_TRUE(Properties.IsBlueprintPure());
    // The macro says BlueprintPure but not BlueprintCallable, so this checks that a pure function
    // counts as callable too.
    EXPECT_TRUE(Properties.IsBlueprintCallable());
    EXPECT_TRUE(Properties.bConst);
    EXPECT_TRUE(Properties.bHasReturnValue);
    EXPECT_EQ(Properties.ReturnType.ToString(), "TArray<FVQInGamePropertyCreationInfo>");
    // DeclaresFunction also knows functions without a macro, which is how the hand-written
    // _Implementation can be seen.
    EXPECT_TRUE(Class.DeclaresFunction("GetInGameProperties_Implementation"));

    const FFunctionDecl& Opened = FindFunction(Class, "OnOpened");
    EXPECT_TRUE(Opened.IsBlueprintImplementableEvent());
    // A void return leaves bHasReturnValue false, so ReturnType need not be consulted.
    EXPECT_FALSE(Opened.bHasReturnValue);
    ASSERT_EQ(Opened.Parameters.size(), 2u);
    EXPECT_EQ(Opened.Parameters[1].Type.ToString(), "const FHitResult&");
    EXPECT_TRUE(Opened.Parameters[1].IsConstReference());

    const FFunctionDecl& Server = FindFunction(Class, "ServerRequestOpen");
    EXPECT_EQ(Server.GetNetKind(), ENetFunctionKind::Server);
    EXPECT_TRUE(Server.IsReliable());
    EXPECT_TRUE(Server.HasValidation());
    EXPECT_EQ(FindFunction(Class, "ClientShowMessage").GetNetKind(), ENetFunctionKind::Client);
    // The declaration says Unreliable. Each remote call must state one of the two; the error table
    // holds the case where neither is given.
    EXPECT_FALSE(FindFunction(Class, "ClientShowMessage").IsReliable());
    EXPECT_EQ(FindFunction(Class, "MulticastPlayEffect").GetNetKind(), ENetFunctionKind::NetMulticast);

    const FFunctionDecl& Exec = FindFunction(Class, "MovieCaptureMode");
    EXPECT_TRUE(Exec.IsExec());
    ASSERT_EQ(Exec.Parameters.size(), 3u);
    // Default values are stored as written, so 1.0f keeps its suffix and NAME_None stays an
    // unresolved name.
    EXPECT_EQ(Exec.Parameters[0].DefaultValue, "true");
    EXPECT_EQ(Exec.Parameters[1].DefaultValue, "1.0f");
    EXPECT_EQ(Exec.Parameters[2].DefaultValue, "NAME_None");

    const FFunctionDecl& Count = FindFunction(Class, "GetOpenCount");
    EXPECT_TRUE(Count.bStatic);
    // A plain non-const reference such as int32& OutCount counts as an output, in contrast to the
    // const reference in OnOpened.
    EXPECT_TRUE(Count.Parameters[1].IsOutput());
    EXPECT_FALSE(Count.Parameters[2].IsOutput()); // UPARAM(ref) passes in and out
    EXPECT_TRUE(Count.Parameters[2].Specifiers.Has("ref"));

    const FFunctionDecl& SetOpen = FindFunction(Class, "SetOpen");
    EXPECT_TRUE(SetOpen.bVirtual);
    EXPECT_TRUE(SetOpen.bOverride);

    // Access follows the label in force at the declaration: OnRep_Health stands under protected:
    // and Compute under private:.
    EXPECT_EQ(FindFunction(Class, "OnRep_Health").Access, EAccess::Protected);
    const FFunctionDecl& Compute = FindFunction(Class, "Compute");
    EXPECT_EQ(Compute.Access, EAccess::Private);
    // An explicit BlueprintPure=false has to win, even though Compute is const and returns a
    // value; testing only for the presence of the key would give true.
    EXPECT_FALSE(Compute.IsBlueprintPure());
    EXPECT_EQ(Compute.Parameters[1].DefaultValue, "EVQState::Idle");
    EXPECT_TRUE(Class.DeclaresFunction("NotReflected"));
}

TEST(HeaderToolParser, ReadsStructsEnumsInterfacesAndDelegates)
{
    const FHeaderFile Header = Parse(R"(#include "Test.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FInGameStateChangedDelegate, FName, PreviousState, FName, CurrentState);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FFilter, const class AActor*, Actor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNothing);

UENUM(BlueprintType)
enum class ECargoIndicatorCargoState : uint8
{
    None UMETA(DisplayName = "No cargo"),
    Loading = 3 UMETA(Hidden),
    Unloading,
};

UENUM()
namespace ECollisionChannel
{
    enum Type
    {
        ECC_WorldStatic,
        ECC_Pawn = 1 << 2,
    };
}

UENUM()
enum EPlain
{
    PlainA,
};

USTRUCT(BlueprintType)
struct FVQMapInfo : public FTableRowBase
{
    GENERATED_USTRUCT_BODY()

    UPROPERTY(EditAnywhere)
    FString MapFile;

    bool operator==(const FVQMapInfo& Other) const { return MapFile == Other.MapFile; }
};

#if !CPP
USTRUCT(noexport)
struct FVector
{
    UPROPERTY(EditAnywhere) float X;
    UPROPERTY(EditAnywhere) float Y;
};
#endif

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UVQEditorAccessibleItemInterface : public UInterface
{
    GENERATED_UINTERFACE_BODY()
};

class VELQUIN_API IVQEditorAccessibleItemInterface
{
    GENERATED_IINTERFACE_BODY()

public:
    UFUNCTION(BlueprintNativeEvent, BlueprintPure)
    bool CanBeSelected() const;
};
)");
    ASSERT_EQ(Header.Delegates.size(), 3u);
    const FDelegateDecl& Changed = Header.Delegates[0];
    EXPECT_TRUE(Changed.bMulticast);
    EXPECT_EQ(Changed.Name, "FInGameStateChangedDelegate");
    // After the delegate name the macro arguments pair up as type, then name. FName,
    // PreviousState, FName, CurrentState therefore makes two parameters, not four.
    ASSERT_EQ(Changed.Parameters.size(), 2u);
    EXPECT_EQ(Changed.Parameters[1].Name, "CurrentState");
    const FDelegateDecl& Filter = Header.Delegates[1];
    EXPECT_FALSE(Filter.bMulticast);
    // In the RetVal forms the first argument is the return type and the delegate name comes
    // second, so bool must not be taken for the name.
    EXPECT_TRUE(Filter.bHasReturnValue);
    EXPECT_EQ(Filter.ReturnType.ToString(), "bool");
    // The class keyword is dropped from the type here as well, while const and the pointer remain.
    EXPECT_EQ(Filter.Parameters.at(0).Type.ToString(), "const AActor*");
    EXPECT_TRUE(Header.Delegates[2].Parameters.empty());

    ASSERT_EQ(Header.Enums.size(), 3u);
    const FEnumDecl& Cargo = Header.Enums[0];
    EXPECT_EQ(Cargo.Form, EEnumForm::EnumClass);
    EXPECT_EQ(Cargo.UnderlyingType, "uint8");
    // The comma after Unloading must not create a fourth, empty entry.
    ASSERT_EQ(Cargo.Entries.size(), 3u);
    EXPECT_EQ(Cargo.Entries[0].Metadata.FindMetadata("DisplayName")->Value, "No cargo");
    // The value is text taken between the equals sign and UMETA, so the macro must not leak into
    // it.
    EXPECT_EQ(Cargo.Entries[1].ValueText, "3");
    EXPECT_TRUE(Cargo.Entries[1].Metadata.HasMetadata("Hidden"));
    // How an entry is qualified depends on the form of the enum. Entries of an enum class take the
    // enum's name in front, whereas the plain enum further down yields just PlainA.
    EXPECT_EQ(Cargo.GetEntryCppName(Cargo.Entries[2]), "ECargoIndicatorCargoState::Unloading");
    const FEnumDecl& Channel = Header.Enums[1];
    EXPECT_EQ(Channel.Form, EEnumForm::Namespaced);
    // For the namespaced form the namespace gives the enum its name, and the C++ type is the inner
    // enum, hence ECollisionChannel::Type.
    EXPECT_EQ(Channel.GetCppType(), "ECollisionChannel::Type");
    // The expression is not evaluated: the text stays "1 << 2" and does not become 4.
    EXPECT_EQ(Channel.Entries[1].ValueText, "1 << 2");
    EXPECT_EQ(Header.Enums[2].Form, EEnumForm::Plain);
    EXPECT_EQ(Header.Enums[2].GetEntryCppName(Header.Enums[2].Entries[0]), "PlainA");

    // The second struct sits inside #if !CPP, so it appears only because that block is kept for
    // the header tool.
    ASSERT_EQ(Header.Structs.size(), 2u);
    EXPECT_EQ(Header.Structs[0].SuperName, "FTableRowBase");
    EXPECT_EQ(Header.Structs[0].GeneratedBodyMacro, "GENERATED_USTRUCT_BODY");
    // The operator== between the members is skipped, which leaves MapFile as the one property.
    EXPECT_EQ(Header.Structs[0].Properties.size(), 1u);
    // The noexport struct has no generated body macro and is still accepted, unlike the ordinary
    // struct in the MissingStructGeneratedBody case.
    EXPECT_TRUE(Header.Structs[1].IsNoExport());
    EXPECT_EQ(Header.Structs[1].Properties.size(), 2u);

    ASSERT_EQ(Header.Interfaces.size(), 1u);
    const FInterfaceDecl& Interface = Header.Interfaces[0];
    EXPECT_EQ(Interface.Class.Name, "UVQEditorAccessibleItemInterface");
    EXPECT_EQ(Interface.Class.SuperName, "UInterface");
    EXPECT_EQ(Interface.NativeClass.Name, "IVQEditorAccessibleItemInterface");
    EXPECT_EQ(Interface.NativeClass.Kind, EClassKind::NativeInterface);
    // Functions of an interface are declared in the native class, so they are looked up there and
    // not in Class.
    ASSERT_EQ(Interface.NativeClass.Functions.size(), 1u);
    EXPECT_TRUE(Interface.NativeClass.Functions[0].bConst);
}

TEST(HeaderToolParser, SkipsOrdinaryMembersWithoutLosingReflectedOnes)
{
    // Inline bodies, initializer lists, nested types, operators and macros without a semicolon
    // between reflected members.
    const FHeaderFile Header = Parse(R"(#include "Test.generated.h"
UCLASS()
class UThing : public UObject
{
    GENERATED_BODY()
    UThing() : Super(), Values{1, 2} { if (Values.Num() > 0) { Values[0] = 3; } }
    struct FInner { int A; };
    enum class EInner { A, B };
    UThing& operator=(const UThing&) = delete;
    bool operator==(const UThing& Other) const { return this == &Other; }
    template <typename T> T Get() const { return T(); }
    TFunction<void(int)> Callback = [](int) {};
    SOME_MACRO(Arg)
    UPROPERTY()
    int32 AfterMacro;
    friend class UOther;
    using Super::Super;
    UFUNCTION()
    void Last();
};
)");
    // Header stays alive until the end of the test, so a reference is enough here and no copy is
    // needed.
    const FClassDecl& Class = Header.Classes.at(0);
    // The constructor has an initializer list with braces, Values{1, 2}, ahead of its body. The
    // parser has to tell the two apart, or it would lose its place for everything that follows.
    EXPECT_TRUE(Class.Constructors.bDeclaresDefault);
    // SOME_MACRO(Arg) ends without a semicolon, so the UPROPERTY right after it must not be
    // swallowed as part of the same member. The fields of FInner and the Callback member stay out
    // of the list.
    ASSERT_EQ(Class.Properties.size(), 1u);
    EXPECT_EQ(Class.Properties[0].Name, "AfterMacro");
    ASSERT_EQ(Class.Functions.size(), 1u);
    EXPECT_EQ(Class.Functions[0].Name, "Last");
    // Get is a template with an inline body and no macro, yet its name is still recorded among the
    // declared functions.
    EXPECT_TRUE(Class.DeclaresFunction("Get"));
}

TEST(HeaderToolParser, LeavesHeadersWithoutReflectedTypesEmpty)
{
    const FHeaderFile Header = Parse("#pragma once\nclass FPlain { int X; };\n#define UCLASS(...)\n");
    // FPlain has no macro in front of it, and the #define of UCLASS is a directive rather than a
    // use of it. With nothing reflected, the absent generated include is no error and its line
    // stays 0.
    EXPECT_FALSE(Header.HasReflectedTypes());
    EXPECT_EQ(Header.GeneratedIncludeLine, 0);
}

// Each malformed declaration fails with the line that a developer has to look at.
struct FParserErrorCase
{
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // characters that Google Test accepts in a name.
    const char* Name;
    const char* Source;
    // Counted from 1 at the start of Source, including the lines that VQ_CLASS_HEAD contributes.
    int Line;
    const char* Fragment;
};

// Holds no state of its own; it ties the TEST_P body and the table below together under one suite
// name.
class HeaderToolParserErrors : public testing::TestWithParam<FParserErrorCase>
{
};

TEST_P(HeaderToolParserErrors, NamesFileAndLine)
{
    const FParserErrorCase& Case = GetParam();
    // Parse runs inside the lambda so that ExpectError is in control when the failure occurs.
    // Capturing by reference is fine because the parameter outlives the call.
    ExpectError([&Case] { Parse(Case.Source); }, HeaderToolTest::FileName, Case.Line, Case.Fragment);
}

#define VQ_CLASS_HEAD "#include \"Test.generated.h\"\nUCLASS()\nclass UThing : public UObject\n{\n    GENERATED_BODY()\n"

INSTANTIATE_TEST_SUITE_P(Declarations, HeaderToolParserErrors, testing::Values(
    FParserErrorCase{"UnbalancedPropertySpecifiers", VQ_CLASS_HEAD "    UPROPERTY(EditAnywhere, Category=\"A\"\n    int32 X;\n};\n", 6,
        "unbalanced parentheses in UPROPERTY(...)"},
    FParserErrorCase{"UnbalancedFunctionSpecifiers", VQ_CLASS_HEAD "    UFUNCTION(BlueprintCallable\n    void F();\n};\n", 6,
        "missing ')'"},
    FParserErrorCase{"UnbalancedFunctionBody", VQ_CLASS_HEAD "    void F() { if (true) ) }\n};\n", 6,
        "unbalanced ')'"},
    FParserErrorCase{"UnclosedClass", "#include \"Test.generated.h\"\n\nUCLASS()\nclass UThing : public UObject\n{\n    GENERATED_BODY()\n", 3,
        "never closed"},
    FParserErrorCase{"MismatchedBracket", VQ_CLASS_HEAD "    void F(int A];\n};\n", 6, "unbalanced ']'"},
    FParserErrorCase{"MissingGeneratedBody", "#include \"Test.generated.h\"\n\nUCLASS()\nclass UThing : public UObject\n{\n    UPROPERTY()\n    int32 X;\n};\n", 3,
        "has no GENERATED_BODY()"},
    FParserErrorCase{"MissingStructGeneratedBody", "#include \"Test.generated.h\"\nUSTRUCT()\nstruct FThing\n{\n    int32 X;\n};\n", 2,
        "struct 'FThing' has no GENERATED_BODY()"},
    FParserErrorCase{"SecondGeneratedBody", VQ_CLASS_HEAD "    GENERATED_BODY()\n};\n", 6, "second GENERATED_BODY"},
    FParserErrorCase{"WrongGeneratedBodyForm", "#include \"Test.generated.h\"\nUSTRUCT()\nstruct FThing\n{\n    GENERATED_UCLASS_BODY()\n};\n", 5,
        "does not belong"},
    FParserErrorCase{"UnknownPropertySpecifier", VQ_CLASS_HEAD "    UPROPERTY(EditAnywhere,\n              Replciated)\n    int32 X;\n};\n", 7,
        "unknown property specifier 'Replciated'"},
    FParserErrorCase{"UnknownClassSpecifier", "#include \"Test.generated.h\"\nUCLASS(Confg=Game)\nclass UThing : public UObject\n{\n    GENERATED_BODY()\n};\n", 2,
        "unknown class specifier 'Confg'"},
    FParserErrorCase{"UnknownFunctionSpecifier", VQ_CLASS_HEAD "    UFUNCTION(Sever, Reliable)\n    void ServerGo();\n};\n", 6,
        "unknown function specifier 'Sever'"},
    FParserErrorCase{"SpecifierMissingItsValue", VQ_CLASS_HEAD "    UPROPERTY(ReplicatedUsing)\n    int32 X;\n};\n", 6,
        "'ReplicatedUsing' needs a value"},
    FParserErrorCase{"SpecifierWithUnwantedValue", VQ_CLASS_HEAD "    UPROPERTY(Transient=true)\n    int32 X;\n};\n", 6,
        "'Transient' takes no value"},
    FParserErrorCase{"PropertyWithoutDeclaration", VQ_CLASS_HEAD "    UPROPERTY()\n};\n", 6, "must be followed by a member declaration"},
    FParserErrorCase{"PropertyOnAFunction", VQ_CLASS_HEAD "    UPROPERTY()\n    void F();\n};\n", 7, "not a function"},
    FParserErrorCase{"PropertyWithoutName", VQ_CLASS_HEAD "    UPROPERTY()\n    int32;\n};\n", 7, "expected a property name"},
    FParserErrorCase{"TwoPropertiesInOne", VQ_CLASS_HEAD "    UPROPERTY()\n    int32 A, B;\n};\n", 7, "one member per UPROPERTY"},
    FParserErrorCase{"WideBitfield", VQ_CLASS_HEAD "    UPROPERTY()\n    uint8 bFlags : 3;\n};\n", 7, "one bit wide"},
    FParserErrorCase{"StaticProperty", VQ_CLASS_HEAD "    UPROPERTY()\n    static int32 X;\n};\n", 7, "static members"},
    FParserErrorCase{"PropertyOutsideClass", "#include \"Test.generated.h\"\nint32 A;\nUPROPERTY()\nint32 X;\n", 3,
        "UPROPERTY outside a reflected class"},
    FParserErrorCase{"PropertyInNonReflectedClass", "#include \"Test.generated.h\"\nclass FThing\n{\n    UPROPERTY()\n    int32 X;\n};\n", 4,
        "UPROPERTY outside a reflected class"},
    FParserErrorCase{"PropertyInNestedStruct", VQ_CLASS_HEAD "    struct FInner\n    {\n        UPROPERTY()\n        int32 X;\n    };\n};\n", 8,
        "nested or non-reflected scope"},
    FParserErrorCase{"NestedReflectedType", VQ_CLASS_HEAD "    UENUM()\n    enum class EInner : uint8 { A };\n};\n", 6, "not allowed inside"},
    FParserErrorCase{"FunctionWithoutParameterList", VQ_CLASS_HEAD "    UFUNCTION()\n    int32 Value;\n};\n", 6, "has no parameter list"},
    FParserErrorCase{"UnnamedParameter", VQ_CLASS_HEAD "    UFUNCTION()\n    void F(int32);\n};\n", 7, "need a name"},
    FParserErrorCase{"ParameterNamedReturnValue", VQ_CLASS_HEAD "    UFUNCTION()\n    void F(int32 ReturnValue);\n};\n", 7, "ReturnValue"},
    FParserErrorCase{"RemoteCallWithoutReliability", VQ_CLASS_HEAD "    UFUNCTION(Server)\n    void ServerGo();\n};\n", 6,
        "needs Reliable or Unreliable"},
    FParserErrorCase{"ReliableWithoutRemoteCall", VQ_CLASS_HEAD "    UFUNCTION(Reliable)\n    void Go();\n};\n", 6, "need Server"},
    FParserErrorCase{"TwoRemoteKinds", VQ_CLASS_HEAD "    UFUNCTION(Server, Client, Reliable)\n    void Go();\n};\n", 6, "only one of"},
    FParserErrorCase{"RemoteCallReturningValue", VQ_CLASS_HEAD "    UFUNCTION(Server, Reliable)\n    int32 ServerGo();\n};\n", 6,
        "cannot return values"},
    FParserErrorCase{"ValidationWithoutRemoteCall", VQ_CLASS_HEAD "    UFUNCTION(WithValidation)\n    void Go();\n};\n", 6,
        "WithValidation needs"},
    FParserErrorCase{"BothEventKinds", VQ_CLASS_HEAD "    UFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent)\n    void Go();\n};\n", 6,
        "exclude each other"},
    FParserErrorCase{"VirtualEvent", VQ_CLASS_HEAD "    UFUNCTION(BlueprintNativeEvent)\n    virtual void Go();\n};\n", 6,
        "override Go_Implementation instead"},
    FParserErrorCase{"EventWithBody", VQ_CLASS_HEAD "    UFUNCTION(BlueprintImplementableEvent)\n    void Go() {}\n};\n", 6,
        "without a body"},
    FParserErrorCase{"PureWithoutResult", VQ_CLASS_HEAD "    UFUNCTION(BlueprintPure)\n    void Go();\n};\n", 6,
        "BlueprintPure needs"},
    FParserErrorCase{"StaticEvent", VQ_CLASS_HEAD "    UFUNCTION(BlueprintImplementableEvent)\n    static void Go();\n};\n", 6,
        "cannot be static"},
    FParserErrorCase{"ClassWithoutBase", "#include \"Test.generated.h\"\nUCLASS()\nclass UThing\n{\n    GENERATED_BODY()\n};\n", 3,
        "needs a reflected base class"},
    FParserErrorCase{"ClassNameWithoutLetter", "#include \"Test.generated.h\"\nUCLASS()\nclass Thing : public UObject\n{\n    GENERATED_BODY()\n};\n", 3,
        "must start with U or A"},
    FParserErrorCase{"ForwardDeclarationAfterUClass", "#include \"Test.generated.h\"\nUCLASS()\nclass UThing;\n", 3, "forward declaration"},
    FParserErrorCase{"InterfaceWithoutNativeClass", "#include \"Test.generated.h\"\n\nUINTERFACE()\nclass UGreeter : public UInterface\n{\n    GENERATED_BODY()\n};\n", 3,
        "has no native class 'IGreeter'"},
    FParserErrorCase{"EnumWithoutEntries", "#include \"Test.generated.h\"\nUENUM()\nenum class EEmpty : uint8\n{\n};\n", 2, "has no entries"},
    FParserErrorCase{"EnumNameWithoutLetter", "#include \"Test.generated.h\"\nUENUM()\nenum class Colors : uint8 { Red };\n", 2, "must start with E"},
    FParserErrorCase{"DelegateWithTooFewParameters", "#include \"Test.generated.h\"\n\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnThing, int32, A);\n", 3,
        "needs 2 parameter"},
    FParserErrorCase{"DelegateWithTooManyParameters", "#include \"Test.generated.h\"\nDECLARE_DYNAMIC_DELEGATE_OneParam(FOnThing, int32, A, int32, B);\n", 2,
        "more arguments"},
    FParserErrorCase{"UnknownDelegateMacro", "#include \"Test.generated.h\"\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_TenParams(FOnThing);\n", 2,
        "unknown delegate declaration"},
    FParserErrorCase{"UnbalancedDelegate", "#include \"Test.generated.h\"\nDECLARE_DYNAMIC_DELEGATE_OneParam(FOnThing, int32, A;\n", 2,
        "missing ')'"},
    FParserErrorCase{"MissingGeneratedInclude", "#pragma once\n\nUENUM()\nenum class EColor : uint8 { Red };\n", 3,
        "does not #include \"Test.generated.h\""},
    FParserErrorCase{"GeneratedIncludeNotLast", "#include \"Test.generated.h\"\n#include \"Other.h\"\nUENUM()\nenum class EColor : uint8 { Red };\n", 2,
        "must be the last #include"},
    FParserErrorCase{"GeneratedIncludeOfAnotherHeader", "#include \"Other.generated.h\"\nUENUM()\nenum class EColor : uint8 { Red };\n", 1,
        "not \"Other.generated.h\""},
    FParserErrorCase{"GeneratedIncludeAfterDeclarations", "UENUM()\nenum class EColor : uint8 { Red };\n#include \"Test.generated.h\"\n", 3,
        "must come before the reflected declarations"}),
    [](const testing::TestParamInfo<FParserErrorCase>& Info) { return std::string(Info.param.Name); });
