/*
 * Turns the type spellings parsed from a header into property kinds and rejects what reflection
 * cannot carry. ResolveHeader walks the declarations and writes the results into them, looking
 * names up in the registry, which must therefore already hold the types they refer to. Resolve
 * handles a single type and passes templates to ResolveTemplate, which calls back into Resolve for
 * container elements; the use, such as member or return value, decides what is allowed. The first
 * violation throws FHeaderToolError, so a header may then be left partly resolved.
 */
#include "TypeResolver.h"

#include "HeaderToolError.h"

#include <algorithm>
#include <map>

namespace
{
    // Types that need no registry entry, keyed by their exact spelling without const, pointer or
    // reference. The map is built on the first call and shared afterwards.
    const std::map<std::string, EPropertyKind>& GetValueKinds()
    {
        static const std::map<std::string, EPropertyKind> Kinds = {
            {"bool", EPropertyKind::Bool}, {"int8", EPropertyKind::Int8}, {"int16", EPropertyKind::Int16},
            {"int32", EPropertyKind::Int}, {"int64", EPropertyKind::Int64}, {"uint8", EPropertyKind::Byte},
            {"uint16", EPropertyKind::UInt16}, {"uint32", EPropertyKind::UInt32}, {"uint64", EPropertyKind::UInt64},
            {"float", EPropertyKind::Float}, {"double", EPropertyKind::Double}, {"FName", EPropertyKind::Name},
            {"FString", EPropertyKind::Str}, {"FText", EPropertyKind::Text}};
        return Kinds;
    }

    // Built-in spellings that the engine's sized names replace.
    const std::map<std::string, std::string>& GetSizedReplacements()
    {
        // Serves only to word an error: these spellings are refused, not converted, so "int" leads
        // to the advice to use int32.
        static const std::map<std::string, std::string> Replacements = {{"int", "int32"},
            {"unsigned", "uint32"}, {"unsigned int", "uint32"}, {"signed int", "int32"}, {"char", "int8 or uint8"},
            {"signed char", "int8"}, {"unsigned char", "uint8"}, {"short", "int16"}, {"unsigned short", "uint16"},
            {"long", "int64"}, {"unsigned long", "uint64"}, {"long long", "int64"},
            {"unsigned long long", "uint64"}};
        return Replacements;
    }

    // Judges by the first letter alone and does not consult the registry, so a match is only a
    // hint; RequireClass does the real check for pointers.
    bool IsObjectClassName(const std::string& Name)
    {
        return Name.size() > 1 && (Name[0] == 'U' || Name[0] == 'A');
    }

    bool IsContainer(EPropertyKind Kind)
    {
        return Kind == EPropertyKind::Array || Kind == EPropertyKind::Map || Kind == EPropertyKind::Set;
    }

    // Looks through containers: TArray<AActor*> counts because its element is an object, and for a
    // map either the key or the value is enough. Class and weak references do not count.
    bool IsObjectReference(const FPropertyType& Type)
    {
        if (Type.Kind == EPropertyKind::Object)
        {
            return true;
        }
        return IsContainer(Type.Kind) && std::any_of(Type.Inner.begin(), Type.Inner.end(), IsObjectReference);
    }

    // Bool is included because a bit field may be declared with it; the check of enum underlying
    // types excludes it again.
    bool IsIntegerOrBool(EPropertyKind Kind)
    {
        switch (Kind)
        {
        case EPropertyKind::Bool:
        case EPropertyKind::Int8:
        case EPropertyKind::Int16:
        case EPropertyKind::Int:
        case EPropertyKind::Int64:
        case EPropertyKind::Byte:
        case EPropertyKind::UInt16:
        case EPropertyKind::UInt32:
        case EPropertyKind::UInt64:
            return true;
        default:
            return false;
        }
    }
}

FTypeResolver::FTypeResolver(const FTypeRegistry& InRegistry)
    : Registry(InRegistry)
{
}

void FTypeResolver::ResolveHeader(FHeaderFile& Header) const
{
    for (FClassDecl& Class : Header.Classes)
    {
        ResolveClass(Header.Path, Class);
    }
    for (FClassDecl& Struct : Header.Structs)
    {
        ResolveClass(Header.Path, Struct);
    }
    for (FInterfaceDecl& Interface : Header.Interfaces)
    {
        // Both halves of an interface carry declarations of their own, so each is resolved like a
        // class.
        ResolveClass(Header.Path, Interface.Class);
        ResolveClass(Header.Path, Interface.NativeClass);
    }
    for (FDelegateDecl& Delegate : Header.Delegates)
    {
        ResolveParameters(Header.Path, Delegate.Parameters);
        if (Delegate.bHasReturnValue)
        {
            Delegate.ResolvedReturn = Resolve(Header.Path, Delegate.ReturnType, EUse::ReturnValue);
        }
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        const auto Kind = GetValueKinds().find(Enum.UnderlyingType);
        // An enum without an underlying type passes. Otherwise uint8 and int32 pass, while bool,
        // float and plain int fail. The test for end() must stand before the uses of Kind->second.
        if (!Enum.UnderlyingType.empty()
            && (Kind == GetValueKinds().end() || !IsIntegerOrBool(Kind->second) || Kind->second == EPropertyKind::Bool))
        {
            throw FHeaderToolError(Header.Path, Enum.Line, "the underlying type of enum '" + Enum.Name
                + "' must be a sized integer such as uint8");
        }
    }
}

void FTypeResolver::ResolveClass(const std::string& File, FClassDecl& Class) const
{
    if (Class.Kind == EClassKind::Class || Class.Kind == EClassKind::Interface)
    {
        if (!Class.SuperName.empty())
        {
            // RequireClass takes its error line from a type reference, so one is made up here that
            // points at the class declaration.
            FTypeRef Super;
            Super.Name = Class.SuperName;
            Super.Line = Class.Line;
            RequireClass(File, Super, Class.SuperName);
        }
        for (const std::string& Interface : Class.Interfaces)
        {
            // Interfaces are registered under their U name, so the first letter is swapped:
            // IDamageable is looked up as UDamageable.
            const FKnownType* Known = Registry.Find("U" + Interface.substr(1));
            if (Known == nullptr || Known->Kind != EKnownTypeKind::Interface)
            {
                throw FHeaderToolError(File, Class.Line, "'" + Class.Name + "' implements '" + Interface
                    + "', but 'U" + Interface.substr(1) + "' is not a reflected interface");
            }
        }
    }
    if (Class.Kind == EClassKind::Struct && !Class.SuperName.empty())
    {
        // A base struct may come from this run, from a manifest or from the intrinsic types; only
        // its kind matters here.
        const FKnownType* Known = Registry.Find(Class.SuperName);
        if (Known == nullptr || Known->Kind != EKnownTypeKind::Struct)
        {
            throw FHeaderToolError(File, Class.Line, "base '" + Class.SuperName + "' of struct '" + Class.Name
                + "' is not a reflected struct");
        }
    }
    // Properties may be resolved before functions: the check of a replication notify reads only
    // parsed facts, namely name, return flag and parameter count.
    for (FPropertyDecl& Property : Class.Properties)
    {
        ResolveProperty(File, Class, Property);
    }
    for (FFunctionDecl& Function : Class.Functions)
    {
        ResolveFunction(File, Function);
    }
}

void FTypeResolver::ResolveProperty(const std::string& File, const FClassDecl& Owner, FPropertyDecl& Property) const
{
    const auto Fail = [&File, &Property](const std::string& Message)
    {
        throw FHeaderToolError(File, Property.Line, "property '" + Property.CppName + "': " + Message);
    };
    // In "const UFoo*" the const belongs to the object pointed to, so it is let through; "const
    // int32" has pointer depth 0 and fails.
    if ((Property.Type.bConst && Property.Type.PointerDepth == 0) || Property.Type.bReference)
    {
        Fail("reflected members cannot be const or references");
    }
    if (Property.IsBitfield())
    {
        // Looks at the declared name directly instead of calling Resolve, since the result is Bool
        // whatever integer type is written: "uint8 bVisible : 1" becomes a bool property.
        const auto Kind = GetValueKinds().find(Property.Type.Name);
        if (Property.Type.PointerDepth != 0 || !Property.Type.TemplateArgs.empty() || Kind == GetValueKinds().end()
            || !IsIntegerOrBool(Kind->second))
        {
            Fail("bit fields must have an integer type (e.g. uint8)");
        }
        Property.Resolved.Kind = EPropertyKind::Bool;
        Property.Resolved.CppType = "bool";
    }
    else
    {
        Property.Resolved = Resolve(File, Property.Type, EUse::Member);
    }

    const FSpecifierList& Specifiers = Property.Specifiers;
    // The checks from here on read Property.Resolved and so have to follow the resolution above.
    if (Specifiers.Has("BlueprintAssignable") && Property.Resolved.Kind != EPropertyKind::MulticastDelegate)
    {
        Fail("BlueprintAssignable needs a dynamic multicast delegate");
    }
    if (Specifiers.Has("Instanced") && !IsObjectReference(Property.Resolved))
    {
        Fail("Instanced needs an object reference (or a container of them)");
    }
    if (Owner.Kind == EClassKind::Struct
        && (Specifiers.Has("Replicated") || Specifiers.Has("ReplicatedUsing")))
    {
        Fail("struct members are replicated with their struct; Replicated belongs to class members");
    }
    if (const FSpecifier* RepNotify = Specifiers.Find("ReplicatedUsing"))
    {
        const std::string FunctionName = RepNotify->GetValue();
        // Separates "no such function" from "cannot be known". Without it, a notify inherited from
        // a class of another module would be reported as missing.
        bool bCheckable = true;
        const FFunctionDecl* Function = FindFunctionInHierarchy(Owner, FunctionName, bCheckable);
        if (Function == nullptr && bCheckable)
        {
            Fail("ReplicatedUsing names '" + FunctionName + "', which is no UFUNCTION of '" + Owner.Name + "'");
        }
        // Applies only to a function that was found. One parameter is allowed, so both
        // OnRep_Health() and OnRep_Health(float OldHealth) pass.
        if (Function != nullptr && (Function->bHasReturnValue || Function->Parameters.size() > 1))
        {
            Fail("replication notify '" + FunctionName + "' must return void and take at most the old value");
        }
    }
}

// A null result means the function is absent only if bOutCheckable is true; otherwise it may exist
// in a class whose functions are unknown here. The search starts at Class itself, so the most
// derived match wins, and names are compared with case.
const FFunctionDecl* FTypeResolver::FindFunctionInHierarchy(const FClassDecl& Class, const std::string& Name,
    bool& bOutCheckable) const
{
    // Walks the super classes declared in this run; a class of another module may hold the
    // function unseen, so the answer is then unknown.
    bOutCheckable = true;
    for (const FClassDecl* Current = &Class; Current != nullptr;)
    {
        for (const FFunctionDecl& Function : Current->Functions)
        {
            if (Function.Name == Name)
            {
                return &Function;
            }
        }
        const FKnownType* Super = Current->SuperName.empty() ? nullptr : Registry.Find(Current->SuperName);
        // A manifest gives a class name but no functions. If AFoo derives from AActor and AActor
        // came from a manifest, the answer becomes uncertain; a chain ending at the intrinsic
        // UObject stays certain.
        if (Super != nullptr && Super->Declaration == nullptr && !Super->bIntrinsic)
        {
            bOutCheckable = false;
        }
        // Ends the walk at a class without a base or without a declaration in this run.
        Current = Super != nullptr ? Super->Declaration : nullptr;
    }
    return nullptr;
}

void FTypeResolver::ResolveFunction(const std::string& File, FFunctionDecl& Function) const
{
    ResolveParameters(File, Function.Parameters);
    // For a void function ResolvedReturn is left untouched, so readers should look at
    // bHasReturnValue first.
    if (Function.bHasReturnValue)
    {
        Function.ResolvedReturn = Resolve(File, Function.ReturnType, EUse::ReturnValue);
    }
}

void FTypeResolver::ResolveParameters(const std::string& File, std::vector<FParameterDecl>& Parameters) const
{
    for (FParameterDecl& Parameter : Parameters)
    {
        Parameter.Resolved = Resolve(File, Parameter.Type, EUse::Parameter);
        // "FString&" satisfies this, while "const FString&" and "FString" fail. The key lookup
        // ignores case, so "ref" in the header matches "Ref".
        if (Parameter.Specifiers.Has("Ref") && !(Parameter.Type.bReference && !Parameter.Type.bConst))
        {
            throw FHeaderToolError(File, Parameter.Line, "UPARAM(ref) needs a non-const reference ('"
                + Parameter.Name + "')");
        }
    }
}

// Interfaces are accepted too, since their registered name is that of a U class. The returned
// reference leads into the registry and lives no longer than its entry.
const FKnownType& FTypeResolver::RequireClass(const std::string& File, const FTypeRef& Type,
    const std::string& Name) const
{
    const FKnownType* Known = Registry.Find(Name);
    if (Known == nullptr || (Known->Kind != EKnownTypeKind::Class && Known->Kind != EKnownTypeKind::Interface))
    {
        throw FHeaderToolError(File, Type.Line, "'" + Name + "' is not a reflected class (declare it with UCLASS)");
    }
    return *Known;
}

// The order of the steps matters: limits of the use come first, then templates, pointers, built-in
// values and finally registered names, and each step may assume that the earlier forms are gone.
// References on parameters leave no trace in the result, so "const FString&" gives kind Str and
// CppType "FString".
FPropertyType FTypeResolver::Resolve(const std::string& File, const FTypeRef& Type, EUse Use) const
{
    const auto Fail = [&File, &Type](const std::string& Message)
    {
        throw FHeaderToolError(File, Type.Line, "type '" + Type.ToString() + "': " + Message);
    };
    // Stricter than for members: here const is refused even in front of a pointer, as in
    // TArray<const UFoo*>.
    if (Use == EUse::Element && (Type.bConst || Type.bReference))
    {
        Fail("container elements cannot be const or references");
    }
    if (Use == EUse::ReturnValue && Type.bReference)
    {
        Fail("reflected functions return by value");
    }
    if (Type.PointerDepth > 1)
    {
        Fail("pointers to pointers cannot be reflected");
    }

    FPropertyType Result;
    if (!Type.TemplateArgs.empty())
    {
        if (Type.PointerDepth != 0)
        {
            Fail("pointers to templates cannot be reflected");
        }
        return ResolveTemplate(File, Type, Use);
    }
    if (Type.PointerDepth == 1)
    {
        // Catches int32* and FFoo* early, with a message about pointers rather than one about a
        // missing UCLASS.
        if (!IsObjectClassName(Type.Name))
        {
            Fail("only pointers to reflected objects can be reflected");
        }
        // "UClass*" is treated as a reference to any class, with the same kind and type name as
        // TSubclassOf<UObject>. For "UFoo*" the result is kind Object, type name "UFoo" and
        // CppType "UFoo*".
        Result.Kind = Type.Name == "UClass" ? EPropertyKind::Class : EPropertyKind::Object;
        Result.TypeName = Type.Name == "UClass" ? "UObject" : RequireClass(File, Type, Type.Name).Name;
        Result.CppType = Type.Name + "*";
        return Result;
    }

    const auto Value = GetValueKinds().find(Type.Name);
    if (Value != GetValueKinds().end())
    {
        Result.Kind = Value->second;
        Result.CppType = Type.Name;
        return Result;
    }
    // Tested before the registry so that a plain "int" gets advice instead of the general message
    // at the end of the next block.
    const auto Replacement = GetSizedReplacements().find(Type.Name);
    if (Replacement != GetSizedReplacements().end())
    {
        Fail("use " + Replacement->second + " for a reflected integer");
    }

    // Splits off the part before the first "::", because a namespaced enum is registered under its
    // namespace: "EColor::Type" is looked up as "EColor".
    const std::size_t Scope = Type.Name.find("::");
    const std::string Outer = Scope == std::string::npos ? Type.Name : Type.Name.substr(0, Scope);
    const FKnownType* Known = Registry.Find(Outer);
    // The first letter only picks the most helpful message. Every path in this block throws, so
    // Known is not null after it.
    if (Known == nullptr)
    {
        if (IsObjectClassName(Type.Name))
        {
            Fail("reflected objects are held by pointer ('" + Type.Name + "*')");
        }
        if (!Type.Name.empty() && Type.Name[0] == 'E')
        {
            Fail("not a reflected enum (declare it with UENUM)");
        }
        if (!Type.Name.empty() && Type.Name[0] == 'F')
        {
            Fail("not a reflected struct or dynamic delegate (declare it with USTRUCT or DECLARE_DYNAMIC_...)");
        }
        Fail("this type cannot be reflected");
    }
    switch (Known->Kind)
    {
    case EKnownTypeKind::Struct:
        Result.Kind = EPropertyKind::Struct;
        break;
    case EKnownTypeKind::Delegate:
    case EKnownTypeKind::MulticastDelegate:
        // Members and parameters may be delegates; elements and return values may not.
        if (Use == EUse::Element || Use == EUse::ReturnValue)
        {
            Fail("delegates cannot be container elements or return values");
        }
        Result.Kind = Known->Kind == EKnownTypeKind::Delegate ? EPropertyKind::Delegate
            : EPropertyKind::MulticastDelegate;
        break;
    case EKnownTypeKind::Enum:
        // Both plain and namespaced enums are refused in bare form. For a namespaced EColor the
        // message proposes TEnumAsByte<EColor::Type>, for a plain one TEnumAsByte<EColor>.
        if (Known->EnumForm != EEnumForm::EnumClass)
        {
            Fail("use TEnumAsByte<" + std::string(Known->EnumForm == EEnumForm::Namespaced ? Outer + "::Type" : Outer)
                + "> for an enum that is not an enum class");
        }
        Result.Kind = EPropertyKind::Enum;
        break;
    case EKnownTypeKind::Class:
    case EKnownTypeKind::Interface:
        Fail("reflected objects are held by pointer ('" + Type.Name + "*')");
    }
    // Left until after the switch so that a namespaced enum gets the TEnumAsByte advice first.
    // What remains is a scoped name on a struct, delegate or enum class, such as "FFoo::Bar".
    if (Scope != std::string::npos)
    {
        Fail("'" + Outer + "' has no reflected member type");
    }
    Result.TypeName = Known->Name;
    Result.CppType = Type.Name;
    return Result;
}

FPropertyType FTypeResolver::ResolveTemplate(const std::string& File, const FTypeRef& Type, EUse Use) const
{
    const auto Fail = [&File, &Type](const std::string& Message)
    {
        throw FHeaderToolError(File, Type.Line, "type '" + Type.ToString() + "': " + Message);
    };
    // Compares the exact number, so the code after a call can rely on the arguments being there.
    const auto ExpectArguments = [&Type, &Fail](std::size_t Count)
    {
        if (Type.TemplateArgs.size() != Count)
        {
            Fail(Type.Name + " takes " + std::to_string(Count) + " type argument(s)");
        }
    };

    FPropertyType Result;
    // Set once for all templates; the branches below add the kind and either the inner types or
    // the type name.
    Result.CppType = Type.GetValueType();
    if (Type.Name == "TArray" || Type.Name == "TSet" || Type.Name == "TMap")
    {
        // The inner type of TArray<TArray<int32>> comes back here through Resolve with the Element
        // use and is stopped.
        if (Use == EUse::Element)
        {
            Fail("containers cannot be nested");
        }
        const bool bMap = Type.Name == "TMap";
        ExpectArguments(bMap ? 2 : 1);
        Result.Kind = bMap ? EPropertyKind::Map : Type.Name == "TSet" ? EPropertyKind::Set : EPropertyKind::Array;
        // Inner keeps the order of the arguments, so for a map the key is first and the value
        // second. Going through Resolve with the Element use applies the limits on const,
        // references and delegates to both.
        for (const FTypeRef& Argument : Type.TemplateArgs)
        {
            Result.Inner.push_back(Resolve(File, Argument, EUse::Element));
        }
        return Result;
    }

    ExpectArguments(1);
    const FTypeRef& Argument = Type.TemplateArgs.front();
    // The templates below read only Argument.Name, so a pointer, reference or nested template in
    // the argument would be silently lost if it were let through.
    if (Argument.bReference || !Argument.TemplateArgs.empty() || Argument.PointerDepth != 0)
    {
        Fail("the argument of " + Type.Name + " must be a plain type name");
    }
    if (Type.Name == "TSubclassOf" || Type.Name == "TWeakObjectPtr")
    {
        Result.Kind = Type.Name == "TSubclassOf" ? EPropertyKind::Class : EPropertyKind::WeakObject;
        Result.TypeName = RequireClass(File, Argument, Argument.Name).Name;
        return Result;
    }
    if (Type.Name == "TEnumAsByte")
    {
        const std::size_t Scope = Argument.Name.find("::");
        const std::string EnumName = Scope == std::string::npos ? Argument.Name : Argument.Name.substr(0, Scope);
        const FKnownType* Known = Registry.Find(EnumName);
        if (Known == nullptr || Known->Kind != EKnownTypeKind::Enum)
        {
            Fail("'" + EnumName + "' is not a reflected enum (declare it with UENUM)");
        }
        const bool bNamespaced = Known->EnumForm == EEnumForm::Namespaced;
        // The spelling must fit the form: "::" has to be present for a namespaced enum and absent
        // for others. The first comparison also protects the second, because substr would throw if
        // Scope were npos, and a namespaced enum without a scope has already failed by then.
        if (bNamespaced != (Scope != std::string::npos)
            || (bNamespaced && Argument.Name.substr(Scope) != "::Type"))
        {
            Fail(bNamespaced ? "write TEnumAsByte<" + EnumName + "::Type>" : "write TEnumAsByte<" + EnumName + ">");
        }
        // Shares its kind with uint8; the type name, which the uint8 path does not set, tells the
        // two apart. It holds the registered name, so EColor::Type is stored as "EColor".
        Result.Kind = EPropertyKind::Byte;
        Result.TypeName = EnumName;
        return Result;
    }
    Fail("'" + Type.Name + "' cannot be reflected (supported: TArray, TMap, TSet, TSubclassOf, TWeakObjectPtr, "
         "TEnumAsByte)");
    // Never reached, because Fail always throws; the statement is there since the lambda's
    // signature does not tell the compiler so.
    return Result;
}
