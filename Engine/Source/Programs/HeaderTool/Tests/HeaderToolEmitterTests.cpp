/*
 * Feeds small headers, held as text, through parsing, type resolution and emission, and compares
 * fragments of the generated header and source with the C++ expected. Emit runs that chain for
 * most tests; the two flag tables stop after parsing and call the flag functions directly, and the
 * last test checks text helpers without a header. Many expectations contain line numbers, both in
 * macro names and in errors, so a line added to a source text shifts them.
 */
#include "GlueEmitter.h"
#include "GlueFlags.h"
#include "GlueNames.h"
#include "HeaderToolTestHelpers.h"
#include "TypeResolver.h"

#include <gtest/gtest.h>

using HeaderToolTest::ExpectError;
using HeaderToolTest::Parse;

namespace
{
    struct FGlue
    {
        std::string Header;
        std::string Cpp;
    };

    // Parses, resolves and emits one header of module "Game" (path "Public/Test.h").
    FGlue Emit(const std::string& Source)
    {
        FHeaderFile Header = Parse(Source);
        FTypeRegistry Registry;
        // Takes the place of a dependency's manifest, so that the sources can use AActor without
        // declaring it. UObject and UInterface need no entry: tests below derive from them without
        // one.
        Registry.AddManifest("Engine.reflection", "class AActor\nclass UActorComponent\nstruct FHitResult\n");
        Registry.AddHeader(Header);
        // The header has to be in the registry by now, since its types may refer to each other, as
        // FPoint3 does to FPoint. The resolver fills the property and parameter types in place, so
        // emission comes after it.
        FTypeResolver(Registry).ResolveHeader(Header);
        FEmitContext Context;
        Context.ModuleName = "Game";
        Context.PackageName = "/Script/Game";
        Context.FileId = MakeFileId("Game", "Public/Test.h");
        Context.HeaderIncludePath = "/src/Game/Public/Test.h";
        // The context holds a pointer to the local registry, which is why both texts are produced
        // before this function returns.
        Context.Registry = &Registry;
        return FGlue{EmitGeneratedHeader(Header, Context), EmitGeneratedCpp(Header, Context)};
    }

    void ExpectContains(const std::string& Text, const std::string& Fragment)
    {
        EXPECT_NE(Text.find(Fragment), std::string::npos) << "missing:\n" << Fragment << "\nin:\n" << Text;
    }

    // The text with wrapped lines joined, for checks that do not depend on where long calls wrap.
    std::string Unwrapped(const std::string& Text)
    {
        std::string Result;
        for (std::size_t Index = 0; Index < Text.size(); ++Index)
        {
            // Turns a line break and the indentation after it into what a one-line call would have
            // there. For example "Add(\n        A,\n        B)" becomes "Add(A, B)".
            if (Text[Index] == '\n')
            {
                while (Index + 1 < Text.size() && Text[Index + 1] == ' ')
                {
                    ++Index;
                }
                // After an opening parenthesis the parts join directly; elsewhere the break
                // becomes one space.
                Result += Result.empty() || Result.back() == '(' ? "" : " ";
                continue;
            }
            Result += Text[Index];
        }
        return Result;
    }

    // Call has to be written as one line with single spaces, however the emitter wraps it.
    void ExpectCall(const std::string& Text, const std::string& Call)
    {
        ExpectContains(Unwrapped(Text), Call);
    }

    // Searches the text as emitted, without joining lines. Pass a short fragment such as a name:
    // one that happened to be wrapped would not be found, and the check would pass for the wrong
    // reason.
    void ExpectLacks(const std::string& Text, const std::string& Fragment)
    {
        EXPECT_EQ(Text.find(Fragment), std::string::npos) << "unexpected:\n" << Fragment;
    }

    // A header declaring "UCLASS(Specifiers) class UThing : public UObject" with Body inside its braces.
    std::string ThingHeader(const std::string& Specifiers, const std::string& Body)
    {
        return "#include \"Test.generated.h\"\nUCLASS(" + Specifiers + ")\nclass UThing : public UObject\n{\n" + Body
            + "};\n";
    }

    // One row of a specifier table: the specifiers written and the flags they must give.
    struct FFlagsCase
    {
        const char* Specifiers;
        const char* Flags;
    };

    const char* const ClassHeader = R"(#include "Test.generated.h"
UCLASS(Config=Game, Transient, NonTransient, Placeable, Within=Actor)
class AThing : public AActor
{
    GENERATED_BODY()

public:
    AThing(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Config)
    uint8 bCanBeSpawned : 1;

    UPROPERTY(Replicated)
    int32 Count;

    UFUNCTION(BlueprintNativeEvent)
    bool CanBeSelected() const;

    UFUNCTION(BlueprintNativeEvent)
    void Explode(float Power);
    void Explode_Implementation(float Power);

    UFUNCTION(BlueprintImplementableEvent)
    AActor* PickTarget(const TArray<AActor*>& Candidates, int32& OutIndex) const;

    UFUNCTION(Server, Unreliable, WithValidation)
    void ServerThrust(float Power, float Seconds);
    bool ServerThrust_Validate(float Power, float Seconds);

    UFUNCTION(Exec)
    void SwitchVelquin(const FString& Name = TEXT("Velquin \"One\""), FName Tag = NAME_None, AActor* Target = nullptr);

protected:
    UFUNCTION(BlueprintCallable)
    static void Reset();
};
)";
}

TEST(HeaderToolEmitter, HeaderDefinesOneBodyMacroPerGeneratedBodyLine)
{
    const FGlue Glue = Emit(ClassHeader);
    // The #undef comes first because another generated header may have defined the macro already,
    // and defining it again with a different value is an error.
    ExpectContains(Glue.Header, "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID FID_Game_Public_Test_h\n");
    // The list is sorted. It covers the classes in the signatures, such as AActor, and those the
    // macro itself uses, such as UClass.
    ExpectContains(Glue.Header, "// Classes named by the declarations below.\nclass AActor;\nclass FObjectInitializer;\n"
                                "class UClass;\nclass UObject;\nclass UScriptStruct;\n");
    // The 5 is the line of GENERATED_BODY() in ClassHeader. The factory passes the initializer on
    // because AThing declares a constructor that takes it.
    ExpectContains(Glue.Header, "#define FID_Game_Public_Test_h_5_GENERATED_BODY \\\n"
                                "    friend struct Z_Construct_UClass_AThing_Statics; \\\n"
                                "public: \\\n"
                                "    using ThisClass = AThing; \\\n"
                                "    using Super = AActor; \\\n"
                                "    static UClass* StaticClass(); \\\n"
                                "    static UObject* VQ_InternalConstructor(const FObjectInitializer& ObjectInitializer) \\\n"
                                "    { \\\n"
                                "        return new ThisClass(ObjectInitializer); \\\n"
                                "    } \\\n");
    // The members the author did not declare, and nothing he did declare.
    ExpectContains(Glue.Header, "    virtual bool CanBeSelected_Implementation() const; \\\n");
    // AThing declares this function itself, and a second declaration inside the class would not
    // compile.
    ExpectLacks(Glue.Header, "Explode_Implementation");
    // An event meant for blueprints gets a body that returns an empty value, so the class has no
    // native function to define. The parameters have no names because the body does not use them.
    ExpectContains(Glue.Header, "    virtual AActor* PickTarget_Implementation(const TArray<AActor*>&, int32&) const { return {}; } \\\n");
    ExpectContains(Glue.Header, "    virtual void ServerThrust_Implementation(float Power, float Seconds); \\\n");
    ExpectLacks(Glue.Header, "ServerThrust_Validate");
    // The last line of the macro has no continuation.
    ExpectContains(Glue.Header, "float Seconds); \\\npublic:\n");
}

TEST(HeaderToolEmitter, FactoryFollowsTheDeclaredConstructor)
{
    // With a default constructor the factory ignores its argument and leaves it unnamed.
    const FGlue Default = Emit(ThingHeader("", "    GENERATED_BODY()\n    UThing();\n"));
    ExpectContains(Default.Header, "static UObject* VQ_InternalConstructor(const FObjectInitializer&) { return new ThisClass(); }");
    // The older macro also declares the constructor taking the initializer, which the class then
    // must not declare itself.
    const FGlue Old = Emit(ThingHeader("", "    GENERATED_UCLASS_BODY()\n"));
    ExpectContains(Old.Header, "    ThisClass(const FObjectInitializer& ObjectInitializer); \\\n"
                               "    static UObject* VQ_InternalConstructor(const FObjectInitializer& ObjectInitializer) \\\n");
}

TEST(HeaderToolEmitter, RegistersClassPropertiesFunctionsAndParams)
{
    const FGlue Glue = Emit(ClassHeader);
    ExpectContains(Glue.Cpp, "#include \"UObject/GeneratedCppIncludes.h\"\n#include \"/src/Game/Public/Test.h\"\n");
    // C++ has no pointer to a bit-field member, so such a property is reached through a pair of
    // functions. An ordinary member like Count is passed as &AThing::Count.
    ExpectContains(Glue.Cpp, "static bool Get_bCanBeSpawned(const void* Container) { return static_cast<const AThing*>(Container)->bCanBeSpawned; }");
    ExpectContains(Glue.Cpp, "static void Set_bCanBeSpawned(void* Container, bool Value) { static_cast<AThing*>(Container)->bCanBeSpawned = Value; }");
    // EditDefaultsOnly and BlueprintReadOnly give two flags each and Config one, which makes five.
    // The flags are compared as text, so their order matters as well.
    ExpectCall(Glue.Cpp, "AddBitfieldBoolProperty(Class, TEXT(\"bCanBeSpawned\"), CPF_Edit | CPF_DisableEditOnInstance | "
                             "CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Config, &Get_bCanBeSpawned, &Set_bCanBeSpawned);");
    ExpectContains(Glue.Cpp, "AddProperty<&AThing::Count>(Class, TEXT(\"Count\"), CPF_Net);");

    // Names are kept for functions that have a generated wrapper, which looks the function up by
    // name. SwitchVelquin is called directly and needs none.
    ExpectContains(Glue.Cpp, "static const FName NAME_AThing_CanBeSelected(TEXT(\"CanBeSelected\"));");
    ExpectContains(Glue.Cpp, "static const FName NAME_AThing_ServerThrust(TEXT(\"ServerThrust\"));");
    ExpectLacks(Glue.Cpp, "NAME_AThing_SwitchVelquin");
    // The struct holds values, so const and & are dropped from the parameter types. The return
    // value comes last.
    ExpectContains(Glue.Cpp, "struct Z_AThing_PickTarget_Parms\n{\n    TArray<AActor*> Candidates;\n    int32 OutIndex;\n"
                             "    AActor* ReturnValue;\n};");
    // Calls the _Implementation, because PickTarget itself is the generated wrapper and would send
    // the event again.
    ExpectContains(Glue.Cpp, "P.ReturnValue = static_cast<AThing*>(Context)->PickTarget_Implementation(P.Candidates, P.OutIndex);");
    // Validation runs before the implementation. When it returns false, the failure is reported
    // under the function's name and the implementation is not reached.
    ExpectContains(Glue.Cpp, "    static void exec_ServerThrust(UObject* Context, void* Parms)\n"
                             "    {\n"
                             "        auto& P = *static_cast<Z_AThing_ServerThrust_Parms*>(Parms);\n"
                             "        AThing* This = static_cast<AThing*>(Context);\n"
                             "        if (!This->ServerThrust_Validate(P.Power, P.Seconds))\n"
                             "        {\n"
                             "            This->OnRemoteCallValidationFailed(NAME_AThing_ServerThrust);\n"
                             "            return;\n"
                             "        }\n"
                             "        This->ServerThrust_Implementation(P.Power, P.Seconds);\n"
                             "    }\n");
    ExpectContains(Glue.Cpp, "static_cast<AThing*>(Context)->SwitchVelquin(P.Name, P.Tag, P.Target);");
    // A static function needs no object and Reset has no parameters, so both arguments stay
    // unnamed.
    ExpectContains(Glue.Cpp, "    static void exec_Reset(UObject*, void*)\n    {\n        AThing::Reset();\n    }\n");

    ExpectCall(Glue.Cpp, "FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_Const, &exec_CanBeSelected");
    // OutIndex, a reference that is not const, is what brings in FUNC_HasOutParms. Candidates is a
    // const reference and is marked CPF_ReferenceParm without CPF_OutParm.
    ExpectCall(Glue.Cpp, "FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_HasOutParms | FUNC_Public | FUNC_Const");
    // Unreliable adds nothing between these flags; WithValidation adds FUNC_NetValidate.
    ExpectCall(Glue.Cpp, "FUNC_Native | FUNC_Event | FUNC_Net | FUNC_NetServer | FUNC_NetValidate | FUNC_Public");
    ExpectCall(Glue.Cpp, "FUNC_Native | FUNC_Exec | FUNC_HasDefaults | FUNC_Public");
    // A function without parameters and return value has no struct of its own and is registered
    // with FNoParms.
    ExpectCall(Glue.Cpp, "AddFunction<FNoParms>(Class, TEXT(\"Reset\"), FUNC_Native | FUNC_Static | FUNC_BlueprintCallable | "
                             "FUNC_Protected, &exec_Reset);");
    ExpectCall(Glue.Cpp, "AddParameter<&Z_AThing_PickTarget_Parms::Candidates>(PickTarget, TEXT(\"Candidates\"), "
                             "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm);");
    ExpectCall(Glue.Cpp, "AddParameter<&Z_AThing_PickTarget_Parms::OutIndex>(PickTarget, TEXT(\"OutIndex\"), "
                             "CPF_Parm | CPF_ReferenceParm | CPF_OutParm);");
    // Defaults as the runtime imports them: literal text, escaped again for C++; none for null names.
    ExpectCall(Glue.Cpp, "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm, TEXT(\"Velquin \\\"One\\\"\"));");
    // NAME_None and nullptr both become the text None.
    ExpectCall(Glue.Cpp, "TEXT(\"Tag\"), CPF_Parm, TEXT(\"None\"));");
    ExpectCall(Glue.Cpp, "TEXT(\"Target\"), CPF_Parm, TEXT(\"None\"));");

    // The registered name drops the A prefix, and Within=Actor finds AActor without it. Transient
    // and NonTransient are both given, so CLASS_Transient appears among the set flags and among
    // the cleared ones; Placeable clears CLASS_NotPlaceable.
    ExpectContains(Glue.Cpp, "        .PackageName = TEXT(\"/Script/Game\"),\n"
                             "        .Name = TEXT(\"Thing\"),\n"
                             "        .SuperClass = &AActor::StaticClass,\n"
                             "        .WithinClass = &AActor::StaticClass,\n"
                             "        .ClassFlags = CLASS_Config | CLASS_Transient,\n"
                             "        .ConfigName = TEXT(\"Game\"),\n"
                             "        .Constructor = &AThing::VQ_InternalConstructor,\n"
                             "        .Define = &Define,\n"
                             "        .ClassFlagsCleared = CLASS_Transient | CLASS_NotPlaceable,\n"
                             "    };\n");
    // A static object, so registration happens during static initialization, without a call from
    // elsewhere.
    ExpectContains(Glue.Cpp, "static const UECodeGen::TRegisterClass<AThing> Z_Register_AThing(&AThing::StaticClass);");
    // An empty function with an unmangled name built from the file id. Code that refers to it
    // makes the linker take in this object file, and with it the static registration objects.
    ExpectContains(Glue.Cpp, "extern \"C\" void VQ_LinkGlue_FID_Game_Public_Test_h()\n{\n}\n");
}

TEST(HeaderToolEmitter, WrappersPackTheArgumentsAndCopyOutputsBack)
{
    const FGlue Glue = Emit(ClassHeader);
    // The order is pack, send, copy back, return. OutIndex is copied in as well as out, so the
    // callee sees the caller's value; Candidates is const and is not copied back. The function is
    // const but the event is sent through a pointer to a non-const object, hence the cast.
    ExpectContains(Glue.Cpp, "AActor* AThing::PickTarget(const TArray<AActor*>& Candidates, int32& OutIndex) const\n"
                             "{\n"
                             "    Z_AThing_PickTarget_Parms Parms{};\n"
                             "    Parms.Candidates = Candidates;\n"
                             "    Parms.OutIndex = OutIndex;\n"
                             "    ThisClass* This = const_cast<ThisClass*>(this);\n"
                             "    This->ProcessEvent(This->FindFunctionChecked(NAME_AThing_PickTarget), &Parms);\n"
                             "    OutIndex = Parms.OutIndex;\n"
                             "    return Parms.ReturnValue;\n"
                             "}\n");
    ExpectContains(Glue.Cpp, "void AThing::ServerThrust(float Power, float Seconds)\n{\n");
    // Without const there is no need for the This pointer, and without outputs or a return value
    // nothing follows the call.
    ExpectContains(Glue.Cpp, "    ProcessEvent(FindFunctionChecked(NAME_AThing_ServerThrust), &Parms);\n}\n");
    // No wrapper for functions the author defines.
    ExpectLacks(Glue.Cpp, "AThing::SwitchVelquin(");
    ExpectLacks(Glue.Cpp, "void AThing::Reset(");
}

TEST(HeaderToolEmitter, InterfaceGetsDispatchersAndPureImplementations)
{
    const FGlue Glue = Emit(R"(#include "Test.generated.h"
UINTERFACE(MinimalAPI)
class UGreeter : public UInterface
{
    GENERATED_BODY()
};

class IGreeter
{
    GENERATED_BODY()
public:
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    FString Greet(const FString& Name) const;
    UFUNCTION(BlueprintImplementableEvent)
    void Poke();
    virtual void Poke_Implementation() {}
};
)");
    // The friend is the struct of UGreeter, which registers the functions of IGreeter. The
    // dispatchers are static and take the object as a UObject, const for the const function.
    // Greet_Implementation is pure, so a native class that implements the interface has to define
    // it. The protected destructor keeps outside code from deleting an object through an IGreeter
    // pointer.
    ExpectContains(Glue.Header, "#define FID_Game_Public_Test_h_10_GENERATED_BODY \\\n"
                                "    friend struct Z_Construct_UClass_UGreeter_Statics; \\\n"
                                "protected: \\\n"
                                "    virtual ~IGreeter() = default; \\\n"
                                "public: \\\n"
                                "    using ThisClass = IGreeter; \\\n"
                                "    using UClassType = UGreeter; \\\n"
                                "    static FString Execute_Greet(const UObject* O, const FString& Name); \\\n"
                                "    static void Execute_Poke(UObject* O); \\\n"
                                "    virtual FString Greet_Implementation(const FString& Name) const = 0; \\\n"
                                "public:\n");
    ExpectLacks(Glue.Header, "Poke_Implementation");
    // IGreeter is not derived from UObject, so the object cannot simply be cast as in the glue of
    // a class; the interface pointer is looked up. It is const because Greet is.
    ExpectContains(Glue.Cpp, "const IGreeter* Interface = UECodeGen::GetNativeInterfaceChecked<IGreeter>(Context);\n"
                             "        P.ReturnValue = Interface->Greet_Implementation(P.Name);");
    ExpectContains(Glue.Cpp, "IGreeter* Interface = UECodeGen::GetNativeInterfaceChecked<IGreeter>(Context);\n"
                             "        Interface->Poke_Implementation();");
    ExpectContains(Glue.Cpp, ".SuperClass = &UInterface::StaticClass,");
    // Both flags come from UINTERFACE itself; MinimalAPI adds none.
    ExpectContains(Glue.Cpp, ".ClassFlags = CLASS_Interface | CLASS_Abstract,");
    ExpectContains(Glue.Cpp, "FString IGreeter::Execute_Greet(const UObject* O, const FString& Name)\n"
                             "{\n"
                             "    Z_UGreeter_Greet_Parms Parms{};\n"
                             "    Parms.Name = Name;\n"
                             "    UECodeGen::CallInterfaceEvent(O, UGreeter::StaticClass(), NAME_UGreeter_Greet, &Parms);\n"
                             "    return Parms.ReturnValue;\n"
                             "}\n");
    // Poke has neither parameters nor a return value, so null is passed in place of a parameter
    // struct.
    ExpectContains(Glue.Cpp, "UECodeGen::CallInterfaceEvent(O, UGreeter::StaticClass(), NAME_UGreeter_Poke, nullptr);");
}

TEST(HeaderToolEmitter, StructsEnumsAndNoexportStructs)
{
    const FGlue Glue = Emit(R"(#include "Test.generated.h"
UENUM()
enum EPlain { PlainA, PlainB = 4 UMETA(DisplayName = "Plain \"B\"") };
USTRUCT(Immutable)
struct FPoint
{
    GENERATED_BODY()
    UPROPERTY(EditAnywhere)
    float X = 0.0f;
};
USTRUCT()
struct FPoint3 : public FPoint
{
    GENERATED_BODY()
};
#if !CPP
USTRUCT(noexport)
struct FVector
{
    UPROPERTY(EditAnywhere) float X;
};
#endif
)");
    ExpectContains(Glue.Header, "#define FID_Game_Public_Test_h_7_GENERATED_BODY \\\n"
                                "    friend struct Z_Construct_UScriptStruct_FPoint_Statics; \\\n"
                                "public: \\\n"
                                "    static UScriptStruct* StaticStruct(); \\\n"
                                "public:\n");
    // A noexport struct has no GENERATED_BODY(), so the generated header has nothing to add to it.
    ExpectLacks(Glue.Header, "FVector");
    ExpectContains(Glue.Cpp, "{TEXT(\"PlainA\"), static_cast<int64>(PlainA), nullptr},");
    // The value is spelled as a cast of the enumerator, so the compiler supplies the 4 and the
    // tool need not evaluate it. The display name is escaped again; PlainA has none and gets null.
    ExpectContains(Glue.Cpp, "{TEXT(\"PlainB\"), static_cast<int64>(PlainB), TEXT(\"Plain \\\"B\\\"\")},");
    ExpectContains(Glue.Cpp, ".CppForm = UEnum::ECppForm::Regular,");
    ExpectContains(Glue.Cpp, "static const UECodeGen::TRegisterEnum<EPlain> Z_Register_EPlain(&Z_Construct_UEnum_EPlain);");
    ExpectContains(Glue.Cpp, "AddProperty<&FPoint::X>(Struct, TEXT(\"X\"), CPF_Edit);");
    // Immutable alone gives both flags.
    ExpectContains(Glue.Cpp, ".StructFlags = STRUCT_Immutable | STRUCT_Atomic,");
    ExpectContains(Glue.Cpp, ".SuperStruct = &FPoint::StaticStruct,");
    ExpectContains(Glue.Cpp, "UScriptStruct* FPoint::StaticStruct()\n");
    // FVector cannot receive a StaticStruct member, so a free function builds its description and
    // is handed to the registration object. FPoint uses its own StaticStruct instead.
    ExpectContains(Glue.Cpp, "UScriptStruct* Z_Construct_UScriptStruct_FVector()\n");
    ExpectContains(Glue.Cpp, "static const UECodeGen::TRegisterStruct<FVector> Z_Register_FVector(&Z_Construct_UScriptStruct_FVector);");
    ExpectContains(Glue.Cpp, ".Name = TEXT(\"Vector\"),");
}

TEST(HeaderToolEmitter, ContentClassesUseTheirContentPackage)
{
    const std::string Head = "#include \"Test.generated.h\"\nUCLASS(meta=(ContentPackage=";
    const std::string Tail = "))\nclass ABP_UFOVelquin_C : public AActor\n{\n    GENERATED_BODY()\n};\n";
    // The package named in the metadata replaces the module's /Script/Game. The class name loses
    // its A prefix but keeps the _C at the end.
    const FGlue Glue = Emit(Head + "\"/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin\"" + Tail);
    ExpectContains(Glue.Cpp, ".PackageName = TEXT(\"/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin\"),\n"
                             "        .Name = TEXT(\"BP_UFOVelquin_C\"),");
    ExpectContains(Glue.Cpp, ".ClassFlags = CLASS_CompiledFromBlueprint,");
    ExpectError([&] { Emit(Head + "\"/Script/Elsewhere\"" + Tail); }, HeaderToolTest::FileName, 2,
        "must be a path under \"/Game/\"");
}

TEST(HeaderToolEmitter, AClassWithoutWithinLeavesItToItsParent)
{
    const FGlue Glue = Emit(ThingHeader("", "    GENERATED_BODY()\n"));
    // Null: registration gives the class its super class's Within, not UObject.
    ExpectContains(Glue.Cpp, "        .SuperClass = &UObject::StaticClass,\n"
                             "        .WithinClass = nullptr,\n");
    // The prefix is not written in the specifier, yet the glue must name the C++ class AActor.
    ExpectContains(Emit(ThingHeader("Within=Actor", "    GENERATED_BODY()\n")).Cpp,
        "        .WithinClass = &AActor::StaticClass,\n");
}

TEST(HeaderToolEmitter, RejectsWhatTheGlueCannotSpell)
{
    const std::string Body = "    GENERATED_BODY()\n";
    // An unknown class has to be reported here, at the UCLASS line, because the glue would need
    // the address of its StaticClass.
    ExpectError([&] { Emit(ThingHeader("Within=Nowhere", Body)); }, HeaderToolTest::FileName, 2, "Within=Nowhere");
    // The wrapper of an event has a local variable named Parms, so a parameter of that name would
    // clash with it.
    ExpectError([&] { Emit(ThingHeader("", Body + "    UFUNCTION(BlueprintNativeEvent)\n    void Go(int32 Parms);\n")); },
        HeaderToolTest::FileName, 7, "parameter name 'Parms'");
    ExpectError([&] { Emit(ThingHeader("", Body + "    UFUNCTION(BlueprintImplementableEvent)\n    void Go(\n"
                                                  "        UObject* This) const;\n")); },
        HeaderToolTest::FileName, 8, "parameter name 'This'");
    // The same names are allowed here: a function that is just BlueprintCallable is defined by its
    // author and gets no wrapper to clash with.
    EXPECT_NO_THROW(Emit(ThingHeader("", Body + "    UFUNCTION(BlueprintCallable)\n    void Go(int32 Parms, UObject* This) const;\n")));
}

TEST(HeaderToolEmitter, NotificationsAreRegisteredForEveryKindOfProperty)
{
    // Bit-fields and ordinary members are registered through different calls, and both have to
    // pass on the notification's name. OnRep_Fuel takes the old value, which changes nothing in
    // how it is registered.
    const FGlue Glue = Emit(ThingHeader("", "    GENERATED_BODY()\n"
                                            "    UPROPERTY(ReplicatedUsing = OnRep_Shield)\n    uint8 bShield : 1;\n"
                                            "    UPROPERTY(ReplicatedUsing = OnRep_Fuel)\n    float Fuel;\n"
                                            "    UFUNCTION()\n    void OnRep_Shield();\n"
                                            "    UFUNCTION()\n    void OnRep_Fuel(float OldFuel);\n"));
    ExpectCall(Glue.Cpp, "AddBitfieldBoolProperty(Class, TEXT(\"bShield\"), CPF_Net | CPF_RepNotify, &Get_bShield, "
                         "&Set_bShield, TEXT(\"OnRep_Shield\"));");
    ExpectCall(Glue.Cpp, "AddProperty<&UThing::Fuel>(Class, TEXT(\"Fuel\"), CPF_Net | CPF_RepNotify, TEXT(\"OnRep_Fuel\"));");
}

TEST(HeaderToolEmitter, PropertyFlagsFollowTheSpecifierTable)
{
    // Some specifiers imply others: Interp also makes a property editable and visible to
    // blueprints. Category and a display name give no flag, while DeprecatedProperty does although
    // it is written as metadata.
    const FFlagsCase Cases[] = {
        {"", "CPF_None"},
        {"EditAnywhere", "CPF_Edit"},
        {"EditInstanceOnly", "CPF_Edit | CPF_DisableEditOnTemplate"},
        {"VisibleAnywhere", "CPF_Edit | CPF_EditConst"},
        {"VisibleDefaultsOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance"},
        {"VisibleInstanceOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate"},
        {"BlueprintReadWrite", "CPF_BlueprintVisible"},
        {"GlobalConfig", "CPF_Config | CPF_GlobalConfig"},
        {"Transient, DuplicateTransient", "CPF_Transient | CPF_DuplicateTransient"},
        {"SaveGame", "CPF_SaveGame"},
        {"ReplicatedUsing=OnRep_X", "CPF_Net | CPF_RepNotify"},
        {"NotReplicated", "CPF_RepSkip"},
        {"Instanced", "CPF_InstancedReference | CPF_ExportObject"},
        {"Export, NoClear", "CPF_ExportObject | CPF_NoClear"},
        {"AssetRegistrySearchable", "CPF_AssetRegistrySearchable"},
        {"Interp", "CPF_Edit | CPF_BlueprintVisible | CPF_Interp"},
        {"AdvancedDisplay, SimpleDisplay", "CPF_AdvancedDisplay | CPF_SimpleDisplay"},
        {"Category=\"A\", meta=(DisplayName=\"B\")", "CPF_None"},
        {"BlueprintAssignable, BlueprintCallable", "CPF_BlueprintAssignable | CPF_BlueprintCallable"},
        {"meta=(DeprecatedProperty)", "CPF_Deprecated"},
    };
    for (const FFlagsCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Specifiers);
        // The header is parsed but not resolved. That lets every row use an int32, even
        // BlueprintAssignable, and lets ReplicatedUsing name a function that is not declared; the
        // resolver would reject both.
        const FHeaderFile Header = Parse(ThingHeader("", std::string("    GENERATED_BODY()\n    UPROPERTY(") + Case.Specifiers
            + ")\n    int32 Value;\n"));
        EXPECT_EQ(GetPropertyFlags(Header.Classes.at(0).Properties.at(0)), Case.Flags);
    }
}

TEST(HeaderToolEmitter, ClassFlagsFollowTheSpecifierTable)
{
    // The value of Config, in whatever case it is written, does not affect the flags. The last row
    // holds specifiers that are accepted but set nothing.
    const FFlagsCase Cases[] = {
        {"", "CLASS_None"},
        {"Abstract", "CLASS_Abstract"},
        {"Config=Engine, DefaultConfig, Transient", "CLASS_Config | CLASS_DefaultConfig | CLASS_Transient"},
        {"Config=GameUserSettings, ConfigDoNotCheckDefaults", "CLASS_Config | CLASS_ConfigDoNotCheckDefaults"},
        {"Config=game, NotPlaceable", "CLASS_Config | CLASS_NotPlaceable"},
        {"GlobalUserConfig, PerObjectConfig", "CLASS_GlobalUserConfig | CLASS_PerObjectConfig"},
        {"Const, EditInlineNew, DefaultToInstanced, CollapseCategories",
            "CLASS_Const | CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_CollapseCategories"},
        {"MinimalAPI, BlueprintType, Blueprintable, HideCategories=(A, B), ClassGroup=Game", "CLASS_None"},
    };
    for (const FFlagsCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Specifiers);
        const FHeaderFile Header = Parse(ThingHeader(Case.Specifiers, "    GENERATED_BODY()\n"));
        EXPECT_EQ(GetClassFlags(Header.Classes.at(0)).Set, Case.Flags);
        // No row here clears a flag. That side is covered by ClassHeader with NonTransient and
        // Placeable.
        EXPECT_EQ(GetClassFlags(Header.Classes.at(0)).Cleared, "");
    }
}

TEST(HeaderToolEmitter, DefaultValuesBecomeTheTextTheRuntimeImports)
{
    // Literals lose their TEXT, FString or FName wrapping and their escapes, so the two
    // backslashes written in the second row come out as one. Numbers keep their suffix, and an
    // expression such as FVector(1, 2, 3) passes through as written.
    const std::pair<const char*, const char*> Cases[] = {
        {"TEXT(\"none\")", "none"},
        {"FString(TEXT(\"a\\\\b\"))", "a\\b"},
        {"FName(TEXT(\"Tag\"))", "Tag"},
        {"\"plain\"", "plain"},
        {"5", "5"},
        {"-1.5f", "-1.5f"},
        {"true", "true"},
        {"NAME_None", "None"},
        {"nullptr", "None"},
        {"EVQState::Idle", "EVQState::Idle"},
        {"FVector(1, 2, 3)", "FVector(1, 2, 3)"},
    };
    for (const auto& [Written, Text] : Cases)
    {
        EXPECT_EQ(GetDefaultValueText(Written), Text) << Written;
    }
    // Quote, backslash, newline and tab get their short escapes and the control character becomes
    // \001. An octal escape ends after three digits, so a digit following it in the text cannot be
    // read as part of it, as it could after \x.
    EXPECT_EQ(MakeTextLiteral("a\"b\\c\nd\te\x01"), "TEXT(\"a\\\"b\\\\c\\nd\\te\\001\")");
    // Slashes and dots become underscores, which makes the id usable in macro and function names.
    EXPECT_EQ(MakeFileId("CoreUObject", "Tests/TestObjects.h"), "FID_CoreUObject_Tests_TestObjects_h");
}
