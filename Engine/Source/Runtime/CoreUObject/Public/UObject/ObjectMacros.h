#pragma once

// The reflection markup of game headers and the flag sets of objects, classes, properties and functions.
//
// UCLASS, UPROPERTY, ... expand to nothing: HeaderTool reads them and writes the glue. GENERATED_BODY() expands
// to a macro of the header's generated file ("<Header>.generated.h", the header's last include), found through
// CURRENT_FILE_ID and the line of the call.

#include "CoreTypes.h"

#include <type_traits>

// The compiler sees CPP as 1; declarations inside "#if !CPP" are read by HeaderTool only.
#define CPP 1

#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

#define VQ_BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define VQ_BODY_MACRO_COMBINE(A, B, C, D) VQ_BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY() VQ_BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY() GENERATED_BODY()
#define GENERATED_USTRUCT_BODY() GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY() GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY() GENERATED_BODY()

// The name of a member as an FName, checked by the compiler to exist (bit-fields too, which have no address).
#define GET_MEMBER_NAME_CHECKED(ClassName, MemberName) \
    ((void)sizeof(decltype(static_cast<ClassName*>(nullptr)->MemberName)), FName(TEXT(#MemberName)))
#define GET_MEMBER_NAME_STRING_CHECKED(ClassName, MemberName) \
    ((void)sizeof(decltype(static_cast<ClassName*>(nullptr)->MemberName)), FString(TEXT(#MemberName)))
#define GET_FUNCTION_NAME_CHECKED(ClassName, FunctionName) \
    ((void)sizeof(&ClassName::FunctionName), FName(TEXT(#FunctionName)))

// Bitwise operators for the flag enums below.
#define VQ_ENUM_FLAGS(Enum) \
    constexpr Enum operator|(Enum A, Enum B) \
    { \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) \
                                 | static_cast<std::underlying_type_t<Enum>>(B)); \
    } \
    constexpr Enum operator&(Enum A, Enum B) \
    { \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) \
                                 & static_cast<std::underlying_type_t<Enum>>(B)); \
    } \
    constexpr Enum operator^(Enum A, Enum B) \
    { \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) \
                                 ^ static_cast<std::underlying_type_t<Enum>>(B)); \
    } \
    constexpr Enum operator~(Enum A) \
    { \
        return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A)); \
    } \
    constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
    constexpr Enum& operator&=(Enum& A, Enum B) { return A = A & B; } \
    constexpr Enum& operator^=(Enum& A, Enum B) { return A = A ^ B; }

// Object flags.
enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Standalone = 1u << 1,
    RF_MarkAsNative = 1u << 2,        // made by class registration; kept by resets and the collector
    RF_Transactional = 1u << 3,
    RF_ClassDefaultObject = 1u << 4,
    RF_ArchetypeObject = 1u << 5,
    RF_Transient = 1u << 6,
    RF_TagGarbageTemp = 1u << 8,
    RF_NeedInitialization = 1u << 9,
    RF_NeedLoad = 1u << 10,
    RF_NeedPostLoad = 1u << 11,
    RF_WasLoaded = 1u << 12,
    RF_DefaultSubObject = 1u << 13,
    RF_BeginDestroyed = 1u << 14,
    RF_FinishDestroyed = 1u << 15,
    RF_RootSet = 1u << 16,
    RF_PendingKill = 1u << 17,
    RF_Unreachable = 1u << 18,
    RF_InheritableComponentTemplate = 1u << 19,
    RF_DuplicateTransient = 1u << 20,
    RF_StrongRefOnFrame = 1u << 21,
    RF_Dynamic = 1u << 22,
    RF_WillBeLoaded = 1u << 23,
    RF_AllFlags = 0x00ffffffu,
};
VQ_ENUM_FLAGS(EObjectFlags)

// Flags that objects made from a template take from it.
constexpr EObjectFlags RF_PropagateToSubObjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient;

// Class flags.
enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_DefaultConfig = 1u << 1,
    CLASS_Config = 1u << 2,
    CLASS_Transient = 1u << 3,
    CLASS_Native = 1u << 4,
    CLASS_NotPlaceable = 1u << 5,
    CLASS_PerObjectConfig = 1u << 6,
    CLASS_EditInlineNew = 1u << 7,
    CLASS_CollapseCategories = 1u << 8,
    CLASS_Interface = 1u << 9,
    CLASS_Const = 1u << 10,
    CLASS_CompiledFromBlueprint = 1u << 11,
    CLASS_DefaultToInstanced = 1u << 12,
    CLASS_GlobalUserConfig = 1u << 13,
    CLASS_ConfigDoNotCheckDefaults = 1u << 14,
    CLASS_Intrinsic = 1u << 15,
    CLASS_Deprecated = 1u << 16,
    CLASS_HasInstancedReference = 1u << 17,
};
VQ_ENUM_FLAGS(EClassFlags)

// Flags a class takes from its super class.
constexpr EClassFlags CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig
    | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference
    | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig;

// Property flags.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_ConstParm = 1ull << 1,
    CPF_BlueprintVisible = 1ull << 2,
    CPF_ExportObject = 1ull << 3,
    CPF_BlueprintReadOnly = 1ull << 4,
    CPF_Net = 1ull << 5,
    CPF_EditFixedSize = 1ull << 6,
    CPF_Parm = 1ull << 7,
    CPF_OutParm = 1ull << 8,
    CPF_ZeroConstructor = 1ull << 9,
    CPF_ReturnParm = 1ull << 10,
    CPF_DisableEditOnTemplate = 1ull << 11,
    CPF_Transient = 1ull << 13,
    CPF_Config = 1ull << 14,
    CPF_DisableEditOnInstance = 1ull << 16,
    CPF_EditConst = 1ull << 17,
    CPF_GlobalConfig = 1ull << 18,
    CPF_InstancedReference = 1ull << 19,
    CPF_DuplicateTransient = 1ull << 21,
    CPF_SaveGame = 1ull << 24,
    CPF_NoClear = 1ull << 25,
    CPF_ReferenceParm = 1ull << 27,
    CPF_BlueprintAssignable = 1ull << 28,
    CPF_Deprecated = 1ull << 29,
    CPF_RepSkip = 1ull << 31,
    CPF_RepNotify = 1ull << 32,
    CPF_Interp = 1ull << 33,
    CPF_NonTransactional = 1ull << 34,
    CPF_EditorOnly = 1ull << 35,
    CPF_AssetRegistrySearchable = 1ull << 40,
    CPF_SimpleDisplay = 1ull << 41,
    CPF_AdvancedDisplay = 1ull << 42,
    CPF_Protected = 1ull << 43,
    CPF_BlueprintCallable = 1ull << 44,
    CPF_BlueprintAuthorityOnly = 1ull << 45,
    CPF_NativeAccessSpecifierPublic = 1ull << 54,
    CPF_NativeAccessSpecifierProtected = 1ull << 55,
    CPF_NativeAccessSpecifierPrivate = 1ull << 56,
};
VQ_ENUM_FLAGS(EPropertyFlags)

// Function flags.
enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_BlueprintAuthorityOnly = 1u << 2,
    FUNC_BlueprintCosmetic = 1u << 3,
    FUNC_Net = 1u << 6,
    FUNC_NetReliable = 1u << 7,
    FUNC_NetRequest = 1u << 8,
    FUNC_Exec = 1u << 9,
    FUNC_Native = 1u << 10,
    FUNC_Event = 1u << 11,
    FUNC_NetResponse = 1u << 12,
    FUNC_Static = 1u << 13,
    FUNC_NetMulticast = 1u << 14,
    FUNC_MulticastDelegate = 1u << 16,
    FUNC_Public = 1u << 17,
    FUNC_Private = 1u << 18,
    FUNC_Protected = 1u << 19,
    FUNC_Delegate = 1u << 20,
    FUNC_NetServer = 1u << 21,
    FUNC_HasOutParms = 1u << 22,
    FUNC_HasDefaults = 1u << 23,
    FUNC_NetClient = 1u << 24,
    FUNC_BlueprintCallable = 1u << 26,
    FUNC_BlueprintEvent = 1u << 27,
    FUNC_BlueprintPure = 1u << 28,
    FUNC_Const = 1u << 30,
    FUNC_NetValidate = 1u << 31,
    FUNC_NetFuncFlags = FUNC_Net | FUNC_NetReliable | FUNC_NetServer | FUNC_NetClient | FUNC_NetMulticast,
};
VQ_ENUM_FLAGS(EFunctionFlags)

// Struct flags.
enum EStructFlags : uint32
{
    STRUCT_NoFlags = 0,
    STRUCT_Native = 1u << 0,
    STRUCT_Atomic = 1u << 2,
    STRUCT_Immutable = 1u << 3,
    STRUCT_NoExport = 1u << 4,
};
VQ_ENUM_FLAGS(EStructFlags)

// Flags of the loading functions.
enum ELoadFlags : uint32
{
    LOAD_None = 0,
    LOAD_Async = 1u << 0,
    LOAD_NoWarn = 1u << 1,
    LOAD_EditorOnly = 1u << 2,
    LOAD_ResolvingDeferredExports = 1u << 3,
    LOAD_Verify = 1u << 4,
    LOAD_AllowDll = 1u << 5,
    LOAD_NoVerify = 1u << 7,
    LOAD_IsVerifying = 1u << 8,
    LOAD_DisableDependencyPreloading = 1u << 12,
    LOAD_Quiet = 1u << 13,
    LOAD_FindIfFail = 1u << 14,
    LOAD_MemoryReader = 1u << 15,
    LOAD_NoRedirects = 1u << 16,
};
VQ_ENUM_FLAGS(ELoadFlags)

// Flags of text import and export.
enum EPropertyPortFlags : uint32
{
    PPF_None = 0,
    PPF_Delimited = 1u << 1,        // values inside a list: strings quoted, stop at ',' or ')'
    PPF_Copy = 1u << 3,
    PPF_Duplicate = 1u << 5,
    PPF_ExternalEditor = 1u << 9,
};
VQ_ENUM_FLAGS(EPropertyPortFlags)

// Where a function runs, as GetFunctionCallspace answers it.
namespace FunctionCallspace
{
enum Type
{
    Absorbed = 0x0,
    Remote = 0x1,
    Local = 0x2,
};
}

// The scope of an object search in FindObject: every package.
class UPackage;
#define ANY_PACKAGE (reinterpret_cast<UPackage*>(static_cast<UPTRINT>(-1)))
