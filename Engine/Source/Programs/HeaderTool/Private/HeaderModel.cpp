/*
 * Answers questions about parsed declarations from their stored fields, without changing them.
 * ToString and GetValueType call each other to spell nested template types; the other methods
 * derive kinds, names and yes/no answers from specifiers, enum forms and lists.
 */
#include "HeaderModel.h"

#include <algorithm>

std::string FTypeRef::GetValueType() const
{
    std::string Text = Name;
    if (!TemplateArgs.empty())
    {
        Text += '<';
        for (std::size_t Index = 0; Index < TemplateArgs.size(); ++Index)
        {
            Text += (Index > 0 ? ", " : "") + TemplateArgs[Index].ToString();
        }
        Text += '>';
    }
    // PointerDepth must not be negative, as the cast would make it a huge count.
    Text.append(static_cast<std::size_t>(PointerDepth), '*');
    // A pointer's const belongs to the pointee and so to the value type.
    return (bConst && PointerDepth > 0) ? "const " + Text : Text;
}

std::string FTypeRef::ToString() const
{
    std::string Text = GetValueType();
    // Adds the const that GetValueType left out; with a pointer it is already in Text.
    if (bConst && PointerDepth == 0)
    {
        Text = "const " + Text;
    }
    return bReference ? Text + "&" : Text;
}

bool FParameterDecl::IsOutput() const
{
    return Type.bReference && !Type.bConst && !Specifiers.Has("Ref");
}

bool FFunctionDecl::IsBlueprintPure() const
{
    const FSpecifier* Pure = Specifiers.Find("BlueprintPure");
    // BlueprintPure=false counts as not pure.
    return Pure != nullptr && !EqualsIgnoreCase(Pure->GetValue(), "false");
}

ENetFunctionKind FFunctionDecl::GetNetKind() const
{
    // The order decides when several are given: Server wins over Client, and Client over
    // NetMulticast.
    if (Specifiers.Has("Server"))
    {
        return ENetFunctionKind::Server;
    }
    if (Specifiers.Has("Client"))
    {
        return ENetFunctionKind::Client;
    }
    if (Specifiers.Has("NetMulticast"))
    {
        return ENetFunctionKind::NetMulticast;
    }
    return ENetFunctionKind::None;
}

std::string FEnumDecl::GetCppType() const
{
    return Form == EEnumForm::Namespaced ? Name + "::Type" : Name;
}

std::string FEnumDecl::GetEntryCppName(const FEnumEntry& Entry) const
{
    // Entries of a namespaced enum are spelled EFoo::Bar, without the ::Type of GetCppType.
    return Form == EEnumForm::Plain ? Entry.Name : Name + "::" + Entry.Name;
}

std::string FClassDecl::GetNameWithoutPrefix() const
{
    // Drops the first character whatever it is; a name of one character stays whole.
    return Name.size() > 1 ? Name.substr(1) : Name;
}

bool FClassDecl::DeclaresFunction(const std::string& FunctionName) const
{
    // Looks through the non-reflected names; Functions isn't searched.
    return std::find(DeclaredFunctionNames.begin(), DeclaredFunctionNames.end(), FunctionName)
        != DeclaredFunctionNames.end();
}

bool FHeaderFile::HasReflectedTypes() const
{
    return !Classes.empty() || !Structs.empty() || !Interfaces.empty() || !Enums.empty() || !Delegates.empty();
}
