#include "GlueEmitter.h"

#include "GlueNames.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
    // The lines of one body macro, written with a continuation after every line but the last.
    class FMacroBody
    {
    public:
        void Member(const std::string& Text) { Lines.push_back("    " + Text); }
        void Access(const std::string& Text) { Lines.push_back(Text); }

        std::string Format(const std::string& MacroName) const
        {
            std::string Text = "#define " + MacroName;
            for (const std::string& Line : Lines)
            {
                Text += " \\\n" + Line;
            }
            return Text + "\n";
        }

    private:
        std::vector<std::string> Lines;
    };

    std::string Constness(const FFunctionDecl& Function)
    {
        return Function.bConst ? " const" : "";
    }

    void AddFactory(FMacroBody& Body, const FClassDecl& Class)
    {
        const bool bObjectInitializer = Class.Constructors.bDeclaresObjectInitializer
            || Class.GeneratedBodyMacro == "GENERATED_UCLASS_BODY";
        if (Class.GeneratedBodyMacro == "GENERATED_UCLASS_BODY")
        {
            Body.Member("ThisClass(const FObjectInitializer& ObjectInitializer);");
        }
        if (bObjectInitializer)
        {
            Body.Member("static UObject* VQ_InternalConstructor(const FObjectInitializer& ObjectInitializer)");
            Body.Member("{");
            Body.Member("    return new ThisClass(ObjectInitializer);");
            Body.Member("}");
        }
        else
        {
            Body.Member("static UObject* VQ_InternalConstructor(const FObjectInitializer&) { return new ThisClass(); }");
        }
    }

    // The _Implementation and _Validate members that events and remote calls need and the author
    // did not declare.
    void AddImplementationDeclarations(FMacroBody& Body, const FClassDecl& Class)
    {
        for (const FFunctionDecl& Function : Class.Functions)
        {
            const std::string Implementation = Function.Name + "_Implementation";
            const std::string Parameters = FormatParameters(Function.Parameters, true);
            if (Function.IsBlueprintNativeEvent() && !Class.DeclaresFunction(Implementation))
            {
                Body.Member("virtual " + FormatReturnType(Function) + " " + Implementation + "(" + Parameters + ")"
                    + Constness(Function) + ";");
            }
            if (Function.IsBlueprintImplementableEvent() && !Class.DeclaresFunction(Implementation))
            {
                // The overridable hook of an event that content implements; nothing happens by default.
                const std::string DefaultBody = Function.bHasReturnValue ? " { return {}; }" : " {}";
                Body.Member("virtual " + FormatReturnType(Function) + " " + Implementation + "("
                    + FormatParameters(Function.Parameters, false) + ")" + Constness(Function) + DefaultBody);
            }
            if (Function.IsNet())
            {
                if (!Class.DeclaresFunction(Implementation))
                {
                    Body.Member("virtual void " + Implementation + "(" + Parameters + ");");
                }
                if (Function.HasValidation() && !Class.DeclaresFunction(Function.Name + "_Validate"))
                {
                    Body.Member("virtual bool " + Function.Name + "_Validate(" + Parameters + ");");
                }
            }
        }
    }

    std::string ClassBody(const FClassDecl& Class, const std::string& MacroName)
    {
        FMacroBody Body;
        Body.Member("friend struct " + GetStaticsName(Class) + ";");
        Body.Access("public:");
        Body.Member("using ThisClass = " + Class.Name + ";");
        Body.Member("using Super = " + Class.SuperName + ";");
        Body.Member("static UClass* StaticClass();");
        AddFactory(Body, Class);
        AddImplementationDeclarations(Body, Class);
        Body.Access("public:");
        return Body.Format(MacroName);
    }

    std::string StructBody(const FClassDecl& Struct, const std::string& MacroName)
    {
        FMacroBody Body;
        Body.Member("friend struct " + GetStaticsName(Struct) + ";");
        Body.Access("public:");
        Body.Member("static UScriptStruct* StaticStruct();");
        Body.Access("public:");
        return Body.Format(MacroName);
    }

    std::string NativeInterfaceBody(const FInterfaceDecl& Interface, const std::string& MacroName)
    {
        const FClassDecl& Native = Interface.NativeClass;
        FMacroBody Body;
        Body.Member("friend struct " + GetStaticsName(Interface.Class) + ";");
        Body.Access("protected:");
        Body.Member("virtual ~" + Native.Name + "() = default;");
        Body.Access("public:");
        Body.Member("using ThisClass = " + Native.Name + ";");
        Body.Member("using UClassType = " + Interface.Class.Name + ";");
        for (const FFunctionDecl& Function : Native.Functions)
        {
            if (Function.IsBlueprintEvent())
            {
                const std::string Object = Function.bConst ? "const UObject* O" : "UObject* O";
                const std::string Parameters = FormatParameters(Function.Parameters, true);
                Body.Member("static " + FormatReturnType(Function) + " Execute_" + Function.Name + "(" + Object
                    + (Parameters.empty() ? "" : ", " + Parameters) + ");");
            }
        }
        for (const FFunctionDecl& Function : Native.Functions)
        {
            const std::string Implementation = Function.Name + "_Implementation";
            if (Function.IsBlueprintEvent() && !Native.DeclaresFunction(Implementation))
            {
                // Every native implementer supplies the events.
                Body.Member("virtual " + FormatReturnType(Function) + " " + Implementation + "("
                    + FormatParameters(Function.Parameters, true) + ")" + Constness(Function) + " = 0;");
            }
        }
        Body.Access("public:");
        return Body.Format(MacroName);
    }

    void CollectObjectClasses(const FPropertyType& Type, std::set<std::string>& Names)
    {
        if (Type.Kind == EPropertyKind::Object || Type.Kind == EPropertyKind::Class
            || Type.Kind == EPropertyKind::WeakObject)
        {
            Names.insert(Type.TypeName);
        }
        for (const FPropertyType& Inner : Type.Inner)
        {
            CollectObjectClasses(Inner, Names);
        }
    }

    void CollectObjectClasses(const FClassDecl& Class, std::set<std::string>& Names)
    {
        for (const FFunctionDecl& Function : Class.Functions)
        {
            for (const FParameterDecl& Parameter : Function.Parameters)
            {
                CollectObjectClasses(Parameter.Resolved, Names);
            }
            if (Function.bHasReturnValue)
            {
                CollectObjectClasses(Function.ResolvedReturn, Names);
            }
        }
    }
}

std::string EmitGeneratedHeader(const FHeaderFile& Header, const FEmitContext& Context)
{
    std::string Text = "// Generated by HeaderTool from " + Header.Stem + ".h. Do not edit.\n"
                       "#pragma once\n"
                       "\n"
                       "#include \"UObject/ObjectMacros.h\"\n"
                       "\n"
                       "#undef CURRENT_FILE_ID\n"
                       "#define CURRENT_FILE_ID " + Context.FileId + "\n";

    // One body macro per GENERATED_...() line, in the order of the header.
    struct FBody
    {
        int Line;
        std::string Title;
        std::string Macro;
    };
    std::vector<FBody> Bodies;
    const auto MacroName = [&Context](int Line)
    { return Context.FileId + "_" + std::to_string(Line) + "_GENERATED_BODY"; };
    for (const FClassDecl& Struct : Header.Structs)
    {
        if (!Struct.IsNoExport())
        {
            const std::string Name = MacroName(Struct.GeneratedBodyLine);
            Bodies.push_back({Struct.GeneratedBodyLine, "struct " + Struct.Name, StructBody(Struct, Name)});
        }
    }
    for (const FInterfaceDecl& Interface : Header.Interfaces)
    {
        const FClassDecl& Class = Interface.Class;
        const FClassDecl& Native = Interface.NativeClass;
        Bodies.push_back({Class.GeneratedBodyLine, "interface " + Class.Name + " (UObject side)",
            ClassBody(Class, MacroName(Class.GeneratedBodyLine))});
        Bodies.push_back({Native.GeneratedBodyLine, "interface " + Native.Name + " (native side)",
            NativeInterfaceBody(Interface, MacroName(Native.GeneratedBodyLine))});
    }
    for (const FClassDecl& Class : Header.Classes)
    {
        Bodies.push_back(
            {Class.GeneratedBodyLine, "class " + Class.Name, ClassBody(Class, MacroName(Class.GeneratedBodyLine))});
    }
    std::sort(Bodies.begin(), Bodies.end(), [](const FBody& A, const FBody& B) { return A.Line < B.Line; });

    // The body macros name these and any class named by an event's or remote call's declaration.
    std::set<std::string> ObjectClasses{"FObjectInitializer", "UClass", "UObject", "UScriptStruct"};
    for (const FClassDecl& Class : Header.Classes)
    {
        CollectObjectClasses(Class, ObjectClasses);
    }
    for (const FInterfaceDecl& Interface : Header.Interfaces)
    {
        CollectObjectClasses(Interface.NativeClass, ObjectClasses);
    }
    if (!Bodies.empty())
    {
        Text += "\n// Classes named by the declarations below.\n";
        for (const std::string& Name : ObjectClasses)
        {
            Text += "class " + Name + ";\n";
        }
    }

    for (const FBody& Body : Bodies)
    {
        Text += "\n// ---- " + Body.Title + "\n" + Body.Macro;
    }
    return Text;
}
