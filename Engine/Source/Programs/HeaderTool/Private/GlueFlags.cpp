/*
 * Turns the specifiers and other details of reflected declarations into flag expressions for
 * generated code, such as "CPF_Edit | CPF_EditConst". Three tables map specifiers to flags, and an
 * FFlagList gathers the flags in the order they are first added and joins them into text. Each
 * query builds its own list and the tables stay constant, so the functions can be called in any
 * order. A specifier that no table or explicit test mentions adds nothing and raises no error.
 */
#include "GlueFlags.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{
    struct FFlagRule
    {
        // Views are enough here because the tables are filled from string literals, which live as
        // long as the program.
        std::string_view Specifier;
        std::vector<std::string_view> Flags;
    };

    // In the order the flags are written.
    const std::vector<FFlagRule>& GetPropertyRules()
    {
        // The output follows the order of these rows, not that of the specifiers in the header, so
        // reordering specifiers leaves the generated text unchanged while moving a row can alter
        // it.
        static const std::vector<FFlagRule> Rules = {
            {"EditAnywhere", {"CPF_Edit"}},
            {"EditDefaultsOnly", {"CPF_Edit", "CPF_DisableEditOnInstance"}},
            {"EditInstanceOnly", {"CPF_Edit", "CPF_DisableEditOnTemplate"}},
            {"VisibleAnywhere", {"CPF_Edit", "CPF_EditConst"}},
            {"VisibleDefaultsOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"}},
            {"VisibleInstanceOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"}},
            {"BlueprintReadWrite", {"CPF_BlueprintVisible"}},
            {"BlueprintReadOnly", {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
            {"BlueprintAssignable", {"CPF_BlueprintAssignable"}},
            {"BlueprintCallable", {"CPF_BlueprintCallable"}},
            {"Config", {"CPF_Config"}},
            {"GlobalConfig", {"CPF_Config", "CPF_GlobalConfig"}},
            {"Transient", {"CPF_Transient"}},
            {"DuplicateTransient", {"CPF_DuplicateTransient"}},
            {"SaveGame", {"CPF_SaveGame"}},
            {"Replicated", {"CPF_Net"}},
            {"ReplicatedUsing", {"CPF_Net", "CPF_RepNotify"}},
            {"NotReplicated", {"CPF_RepSkip"}},
            {"Instanced", {"CPF_InstancedReference", "CPF_ExportObject"}},
            {"Export", {"CPF_ExportObject"}},
            {"NoClear", {"CPF_NoClear"}},
            {"AssetRegistrySearchable", {"CPF_AssetRegistrySearchable"}},
            {"Interp", {"CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"}},
            {"AdvancedDisplay", {"CPF_AdvancedDisplay"}},
            {"SimpleDisplay", {"CPF_SimpleDisplay"}}};
        return Rules;
    }

    const std::vector<FFlagRule>& GetFunctionRules()
    {
        // Both blueprint event specifiers give the same flags, so the flags alone do not tell them
        // apart. Pure functions have no row; GetFunctionFlags handles them through
        // IsBlueprintPure.
        static const std::vector<FFlagRule> Rules = {
            {"BlueprintNativeEvent", {"FUNC_Event", "FUNC_BlueprintEvent"}},
            {"BlueprintImplementableEvent", {"FUNC_Event", "FUNC_BlueprintEvent"}},
            {"Server", {"FUNC_Event", "FUNC_Net", "FUNC_NetServer"}},
            {"Client", {"FUNC_Event", "FUNC_Net", "FUNC_NetClient"}},
            {"NetMulticast", {"FUNC_Event", "FUNC_Net", "FUNC_NetMulticast"}},
            {"Reliable", {"FUNC_NetReliable"}},
            {"WithValidation", {"FUNC_NetValidate"}},
            {"Exec", {"FUNC_Exec"}},
            {"BlueprintCallable", {"FUNC_BlueprintCallable"}},
            {"BlueprintAuthorityOnly", {"FUNC_BlueprintAuthorityOnly"}},
            {"BlueprintCosmetic", {"FUNC_BlueprintCosmetic"}}};
        return Rules;
    }

    const std::vector<FFlagRule>& GetClassRules()
    {
        // Only specifiers that switch a flag on belong here. NonTransient and Placeable switch one
        // off and are handled in GetClassFlags.
        static const std::vector<FFlagRule> Rules = {
            {"Abstract", {"CLASS_Abstract"}},
            {"Config", {"CLASS_Config"}},
            {"DefaultConfig", {"CLASS_DefaultConfig"}},
            {"GlobalUserConfig", {"CLASS_GlobalUserConfig"}},
            {"PerObjectConfig", {"CLASS_PerObjectConfig"}},
            {"ConfigDoNotCheckDefaults", {"CLASS_ConfigDoNotCheckDefaults"}},
            {"Transient", {"CLASS_Transient"}},
            {"NotPlaceable", {"CLASS_NotPlaceable"}},
            {"Const", {"CLASS_Const"}},
            {"EditInlineNew", {"CLASS_EditInlineNew"}},
            {"DefaultToInstanced", {"CLASS_DefaultToInstanced"}},
            {"CollapseCategories", {"CLASS_CollapseCategories"}}};
        return Rules;
    }

    class FFlagList
    {
    public:
        void Add(std::string_view Flag)
        {
            // Rules overlap, so repeats are dropped while the first position is kept. EditAnywhere
            // with Interp gives "CPF_Edit | CPF_BlueprintVisible | CPF_Interp", with CPF_Edit
            // written once.
            if (std::find(Flags.begin(), Flags.end(), Flag) == Flags.end())
            {
                Flags.emplace_back(Flag);
            }
        }

        void AddFromRules(const FSpecifierList& Specifiers, const std::vector<FFlagRule>& Rules)
        {
            for (const FFlagRule& Rule : Rules)
            {
                if (Specifiers.Has(Rule.Specifier))
                {
                    for (const std::string_view Flag : Rule.Flags)
                    {
                        Add(Flag);
                    }
                }
            }
        }

        std::string Join(std::string_view NoFlags) const
        {
            if (Flags.empty())
            {
                // An empty list still has to yield something the caller can use, so each caller
                // names its own text for no flags.
                return std::string(NoFlags);
            }
            std::string Text;
            for (const std::string& Flag : Flags)
            {
                Text += (Text.empty() ? "" : " | ") + Flag;
            }
            return Text;
        }

        bool IsEmpty() const { return Flags.empty(); }

    private:
        std::vector<std::string> Flags;
    };
}

std::string GetPropertyFlags(const FPropertyDecl& Property)
{
    FFlagList Flags;
    Flags.AddFromRules(Property.Specifiers, GetPropertyRules());
    if (Property.bDeprecated)
    {
        Flags.Add("CPF_Deprecated");
    }
    return Flags.Join("CPF_None");
}

std::string GetParameterFlags(const FParameterDecl& Parameter)
{
    FFlagList Flags;
    // Added unconditionally, so the list is never empty and the fallback below is not reached.
    Flags.Add("CPF_Parm");
    if (Parameter.Type.bConst)
    {
        Flags.Add("CPF_ConstParm");
    }
    // A "const T&" parameter gives "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm", while a plain
    // "T&" gives "CPF_Parm | CPF_ReferenceParm | CPF_OutParm": only a reference that can be
    // written through counts as output.
    if (Parameter.Type.bReference)
    {
        Flags.Add("CPF_ReferenceParm");
        if (!Parameter.Type.bConst)
        {
            Flags.Add("CPF_OutParm");
        }
    }
    return Flags.Join("CPF_None");
}

std::string GetReturnValueFlags()
{
    return "CPF_Parm | CPF_OutParm | CPF_ReturnParm";
}

// A public, const, pure function without parameters or further specifiers gives "FUNC_Native |
// FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public | FUNC_Const".
std::string GetFunctionFlags(const FFunctionDecl& Function)
{
    FFlagList Flags;
    Flags.Add("FUNC_Native");
    if (Function.bStatic)
    {
        Flags.Add("FUNC_Static");
    }
    Flags.AddFromRules(Function.Specifiers, GetFunctionRules());
    // Pure implies callable. Add drops the repeat when the callable specifier was also given.
    if (Function.IsBlueprintPure())
    {
        Flags.Add("FUNC_BlueprintCallable");
        Flags.Add("FUNC_BlueprintPure");
    }
    // Takes a plain function pointer, so the tests passed in must be lambdas without captures.
    const auto AnyParameter = [&Function](bool (*Test)(const FParameterDecl&))
    {
        return std::any_of(Function.Parameters.begin(), Function.Parameters.end(), Test);
    };
    // This is the condition under which GetParameterFlags adds CPF_OutParm. Change both together,
    // or the function's flags will disagree with those of its parameters.
    if (AnyParameter([](const FParameterDecl& Parameter) { return Parameter.Type.bReference && !Parameter.Type.bConst; }))
    {
        Flags.Add("FUNC_HasOutParms");
    }
    if (AnyParameter([](const FParameterDecl& Parameter) { return !Parameter.DefaultValue.empty(); }))
    {
        Flags.Add("FUNC_HasDefaults");
    }
    // Exactly one access flag is added; whatever is neither public nor protected counts as
    // private.
    Flags.Add(Function.Access == EAccess::Public ? "FUNC_Public"
        : Function.Access == EAccess::Protected ? "FUNC_Protected" : "FUNC_Private");
    if (Function.bConst)
    {
        Flags.Add("FUNC_Const");
    }
    return Flags.Join("FUNC_None");
}

std::string GetStructFlags(const FClassDecl& Struct)
{
    FFlagList Flags;
    if (Struct.Specifiers.Has("Immutable"))
    {
        Flags.Add("STRUCT_Immutable");
    }
    // Immutable implies atomic, so Immutable alone gives "STRUCT_Immutable | STRUCT_Atomic".
    if (Struct.Specifiers.Has("Atomic") || Struct.Specifiers.Has("Immutable"))
    {
        Flags.Add("STRUCT_Atomic");
    }
    return Flags.Join("STRUCT_NoFlags");
}

FClassFlags GetClassFlags(const FClassDecl& Class)
{
    FFlagList Set;
    // An interface is abstract without having to say so; an explicit Abstract specifier adds
    // nothing more.
    if (Class.Kind == EClassKind::Interface)
    {
        Set.Add("CLASS_Interface");
        Set.Add("CLASS_Abstract");
    }
    Set.AddFromRules(Class.Specifiers, GetClassRules());
    if (Class.Specifiers.HasMetadata("ContentPackage"))
    {
        Set.Add("CLASS_CompiledFromBlueprint");
    }
    // Flags to be removed need a list of their own, since leaving a flag out of Set looks the same
    // as never mentioning it.
    FFlagList Cleared;
    if (Class.Specifiers.Has("NonTransient"))
    {
        Cleared.Add("CLASS_Transient");
    }
    if (Class.Specifiers.Has("Placeable"))
    {
        Cleared.Add("CLASS_NotPlaceable");
    }
    // The halves differ when they have no flags: Set becomes "CLASS_None", Cleared an empty
    // string. A class whose only specifier is Placeable gives "CLASS_None" and
    // "CLASS_NotPlaceable".
    return FClassFlags{Set.Join("CLASS_None"), Cleared.IsEmpty() ? std::string() : Cleared.Join("")};
}
