#pragma once

// What the header tool knows about one reflected header: its classes, structs, interfaces,
// enums and dynamic delegate signatures, with their properties and functions, exactly as
// declared. The type resolver later fills in the property kinds (FPropertyType).

#include "MacroArguments.h"

#include <string>
#include <vector>

// A C++ type as written in a declaration, e.g. "const TArray<AActor*>&".
struct FTypeRef
{
    std::string Name;                   // "TArray", "int32", "EFoo::Type", "unsigned int"
    std::vector<FTypeRef> TemplateArgs; // "TMap<FName, int32>" has two
    bool bConst = false;                // "const T" or "T const"
    bool bElaborated = false;           // written with "class"/"struct"/"enum" in front
    int PointerDepth = 0;
    bool bReference = false;
    int Line = 0;

    // The type without top-level const and reference: "TArray<AActor*>".
    std::string GetValueType() const;
    // The full type: "const TArray<AActor*>&".
    std::string ToString() const;
};

enum class EPropertyKind
{
    Bool,
    Int8,
    Int16,
    Int,
    Int64,
    Byte,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    Name,
    Str,
    Text,
    Enum,
    Struct,
    Object,
    Class,
    WeakObject,
    Array,
    Map,
    Set,
    Delegate,
    MulticastDelegate
};

// The reflected kind of a property, parameter or return value.
struct FPropertyType
{
    EPropertyKind Kind = EPropertyKind::Int;
    std::string CppType;              // the C++ value type: "TArray<AActor*>", "TEnumAsByte<EFoo::Type>"
    std::string TypeName;             // the enum, struct, delegate or object class named by the type;
                                      // for a class reference the class it must be a child of
    std::vector<FPropertyType> Inner; // Array and Set: the element; Map: key then value
};

enum class EAccess
{
    Public,
    Protected,
    Private
};

struct FPropertyDecl
{
    std::string Name;    // as reflected: "Foo" for a member "Foo_DEPRECATED"
    std::string CppName; // the member as declared
    FTypeRef Type;
    FPropertyType Resolved;
    FSpecifierList Specifiers;
    int BitfieldWidth = 0; // 1 for "uint8 bFlag : 1"
    std::string ArrayDim;  // "4" for "int32 Values[4]", "" for a single value
    bool bDeprecated = false;
    std::string Initializer; // default member initializer as written, without "="
    EAccess Access = EAccess::Public;
    int Line = 0;

    bool IsBitfield() const { return BitfieldWidth > 0; }
};

struct FParameterDecl
{
    std::string Name;
    FTypeRef Type;
    FPropertyType Resolved;
    FSpecifierList Specifiers; // from UPARAM(...)
    std::string DefaultValue;  // as written after "=", or ""
    int Line = 0;

    // A non-const reference without UPARAM(ref) is an output of the function.
    bool IsOutput() const;
    // Passed by const reference ("const FString& Text").
    bool IsConstReference() const { return Type.bReference && Type.bConst; }
};

enum class ENetFunctionKind
{
    None,
    Server,
    Client,
    NetMulticast
};

struct FFunctionDecl
{
    std::string Name;
    FSpecifierList Specifiers;
    bool bHasReturnValue = false;
    FTypeRef ReturnType;
    FPropertyType ResolvedReturn;
    std::vector<FParameterDecl> Parameters;
    bool bConst = false;
    bool bVirtual = false;
    bool bStatic = false;
    bool bOverride = false;
    bool bFinal = false;
    bool bPureVirtual = false;
    bool bHasBody = false;
    EAccess Access = EAccess::Public;
    int Line = 0;

    bool IsBlueprintNativeEvent() const { return Specifiers.Has("BlueprintNativeEvent"); }
    bool IsBlueprintImplementableEvent() const { return Specifiers.Has("BlueprintImplementableEvent"); }
    bool IsBlueprintEvent() const { return IsBlueprintNativeEvent() || IsBlueprintImplementableEvent(); }
    bool IsBlueprintCallable() const { return Specifiers.Has("BlueprintCallable") || IsBlueprintPure(); }
    bool IsBlueprintPure() const;
    bool IsExec() const { return Specifiers.Has("Exec"); }
    ENetFunctionKind GetNetKind() const;
    bool IsNet() const { return GetNetKind() != ENetFunctionKind::None; }
    bool IsReliable() const { return Specifiers.Has("Reliable"); }
    bool HasValidation() const { return Specifiers.Has("WithValidation"); }
};

enum class EEnumForm
{
    EnumClass,  // enum class EFoo : uint8 { ... }
    Plain,      // enum EFoo { ... }
    Namespaced  // namespace EFoo { enum Type { ... }; }
};

struct FEnumEntry
{
    std::string Name;
    std::string ValueText; // as written after "=", or ""
    FSpecifierList Metadata; // UMETA(...)
    int Line = 0;
};

struct FEnumDecl
{
    std::string Name; // "EFoo"
    EEnumForm Form = EEnumForm::EnumClass;
    std::string UnderlyingType; // "uint8", or "" when not given
    std::vector<FEnumEntry> Entries;
    FSpecifierList Specifiers;
    int Line = 0;

    // The C++ type: "EFoo", or "EFoo::Type" for a namespaced enum.
    std::string GetCppType() const;
    // The C++ spelling of an entry: "EFoo::Bar", or "Bar" for a plain enum.
    std::string GetEntryCppName(const FEnumEntry& Entry) const;
};

struct FDelegateDecl
{
    std::string Name; // "FOnThing"
    bool bMulticast = false;
    bool bHasReturnValue = false;
    FTypeRef ReturnType;
    FPropertyType ResolvedReturn;
    std::vector<FParameterDecl> Parameters;
    int Line = 0;
};

enum class EClassKind
{
    Class,           // UCLASS
    Struct,          // USTRUCT
    Interface,       // the UINTERFACE class "UFoo"
    NativeInterface  // its native side "IFoo"
};

struct FConstructorInfo
{
    bool bDeclaresDefault = false;           // "UFoo();"
    bool bDeclaresObjectInitializer = false; // "UFoo(const FObjectInitializer& ObjectInitializer);"
};

struct FClassDecl
{
    EClassKind Kind = EClassKind::Class;
    std::string Name;     // "AVQDoorTemplate"
    std::string ApiMacro; // "VELQUIN_API", or ""
    std::string SuperName; // "" when there is none
    std::vector<std::string> Interfaces; // "IFoo" bases after the super class
    std::vector<std::string> OtherBases; // other native bases, not reflected
    bool bFinal = false;
    FSpecifierList Specifiers;
    std::vector<FPropertyDecl> Properties;
    std::vector<FFunctionDecl> Functions;
    std::string GeneratedBodyMacro; // "GENERATED_BODY" etc., "" when absent
    int GeneratedBodyLine = 0;
    FConstructorInfo Constructors;
    std::vector<std::string> DeclaredFunctionNames; // non-reflected member functions
    int Line = 0;

    // The name without its type letter: "VQDoorTemplate".
    std::string GetNameWithoutPrefix() const;
    bool IsNoExport() const { return Specifiers.Has("NoExport"); } // structs only
    bool DeclaresFunction(const std::string& FunctionName) const;
};

struct FInterfaceDecl
{
    FClassDecl Class;       // "UFoo"
    FClassDecl NativeClass; // "IFoo"
};

struct FHeaderFile
{
    std::string Path;
    std::string Stem; // file name without directory and extension
    int GeneratedIncludeLine = 0;
    std::vector<FClassDecl> Classes;
    std::vector<FClassDecl> Structs;
    std::vector<FInterfaceDecl> Interfaces;
    std::vector<FEnumDecl> Enums;
    std::vector<FDelegateDecl> Delegates; // in declaration order, those inside classes included

    bool HasReflectedTypes() const;
};
