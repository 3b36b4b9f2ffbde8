/*
 * Looks up specifiers and metadata without regard to case, and checks a parsed specifier list
 * against fixed tables of the keys known in each context. A context selects one table, and each
 * row pairs a key with a rule about its values. Validation stops at the first specifier that
 * breaks its rule and throws with that specifier's line. Metadata can be searched here but is not
 * validated, and no list is changed. A new specifier is accepted once it has a row in the table of
 * each context that may use it.
 */
#include "MacroArguments.h"

#include "HeaderToolError.h"

#include <algorithm>
#include <cctype>

namespace
{
    // Whether a key must, may or must not carry values. Validation tests only None and Required,
    // so Optional passes with or without a value.
    enum class EValueRule
    {
        None,     // a bare key: "Transient"
        Required, // "Config=Game", "ReplicatedUsing=OnRep_Health"
        Optional  // "BlueprintPure" or "BlueprintPure=false"
    };

    // Key views a string literal, which lives as long as the program, so the view cannot dangle.
    struct FKnownSpecifier
    {
        std::string_view Key;
        EValueRule Rule;
    };

    constexpr EValueRule None = EValueRule::None;
    constexpr EValueRule Required = EValueRule::Required;
    constexpr EValueRule Optional = EValueRule::Optional;

    // Rules belong to the context, not to the key: Config needs a value here, as in Config=Game,
    // but takes none in the property table.
    constexpr FKnownSpecifier ClassSpecifiers[] = {
        {"Abstract", None}, {"AdvancedClassDisplay", None}, {"AutoCollapseCategories", Required},
        {"AutoExpandCategories", Required}, {"Blueprintable", None}, {"BlueprintType", None},
        {"ClassGroup", Required}, {"CollapseCategories", None}, {"Config", Required}, {"Const", None},
        {"ConversionRoot", None}, {"CustomConstructor", None}, {"DefaultConfig", None},
        {"DefaultToInstanced", None}, {"DependsOn", Required}, {"Deprecated", None},
        {"DontAutoCollapseCategories", Required}, {"DontCollapseCategories", None}, {"EditInlineNew", None},
        {"GlobalUserConfig", None}, {"HideCategories", Required}, {"HideDropdown", None},
        {"HideFunctions", Required}, {"Intrinsic", None}, {"MinimalAPI", None},
        {"NonTransient", None}, {"NotBlueprintable", None}, {"NotBlueprintType", None},
        {"NotEditInlineNew", None}, {"NotPlaceable", None}, {"PerObjectConfig", None}, {"Placeable", None},
        {"ShowCategories", Required}, {"ShowFunctions", Required}, {"ConfigDoNotCheckDefaults", None},
        {"Transient", None}, {"Within", Required}};

    constexpr FKnownSpecifier InterfaceSpecifiers[] = {
        {"Blueprintable", None}, {"BlueprintType", None}, {"ConversionRoot", None}, {"DependsOn", Required},
        {"MinimalAPI", None}, {"NotBlueprintable", None}};

    constexpr FKnownSpecifier StructSpecifiers[] = {
        {"Atomic", None}, {"BlueprintType", None}, {"Immutable", None}, {"NoExport", None}};

    constexpr FKnownSpecifier EnumSpecifiers[] = {{"BlueprintType", None}};

    constexpr FKnownSpecifier PropertySpecifiers[] = {
        {"AdvancedDisplay", None}, {"AssetRegistrySearchable", None}, {"BlueprintAssignable", None},
        {"BlueprintAuthorityOnly", None}, {"BlueprintCallable", None}, {"BlueprintGetter", Required},
        {"BlueprintReadOnly", None}, {"BlueprintReadWrite", None}, {"BlueprintSetter", Required},
        {"Category", Required}, {"Config", None}, {"Const", None}, {"DuplicateTransient", None},
        {"EditAnywhere", None}, {"EditDefaultsOnly", None}, {"EditFixedSize", None},
        {"EditInstanceOnly", None}, {"Export", None}, {"GlobalConfig", None}, {"Instanced", None},
        {"Interp", None}, {"Localized", None}, {"Native", None}, {"NoClear", None}, {"NoExport", None},
        {"NonPIEDuplicateTransient", None}, {"NonPIETransient", None}, {"NonTransactional", None},
        {"NotReplicated", None}, {"RepRetry", None}, {"Replicated", None}, {"ReplicatedUsing", Required},
        {"SaveGame", None}, {"SerializeText", None}, {"SimpleDisplay", None}, {"SkipSerialization", None},
        {"TextExportTransient", None}, {"Transient", None}, {"VisibleAnywhere", None},
        {"VisibleDefaultsOnly", None}, {"VisibleInstanceOnly", None}};

    // BlueprintGetter and BlueprintSetter are bare marks on a function, while on a property they
    // need the name of the accessor.
    constexpr FKnownSpecifier FunctionSpecifiers[] = {
        {"BlueprintAuthorityOnly", None}, {"BlueprintCallable", None}, {"BlueprintCosmetic", None},
        {"BlueprintGetter", None}, {"BlueprintImplementableEvent", None}, {"BlueprintNativeEvent", None},
        {"BlueprintPure", Optional}, {"BlueprintSetter", None}, {"CallInEditor", None}, {"Category", Required},
        {"Client", None}, {"CustomThunk", None}, {"Exec", None}, {"NetMulticast", None}, {"Reliable", None},
        {"SealedEvent", None}, {"Server", None}, {"Unreliable", None}, {"WithValidation", None}};

    constexpr FKnownSpecifier ParameterSpecifiers[] = {{"Const", None}, {"DisplayName", Required},
        {"NotReplicated", None}, {"Ref", None}};

    // A half-open range, End being one past the last row, so that tables of different lengths
    // share one type.
    struct FContextTable
    {
        const FKnownSpecifier* Begin;
        const FKnownSpecifier* End;
    };

    // Taking the array by reference lets N be deduced, so adding a row needs no length to be
    // updated.
    template <std::size_t N>
    FContextTable MakeTable(const FKnownSpecifier (&Table)[N])
    {
        return FContextTable{Table, Table + N};
    }

    FContextTable GetTable(ESpecifierContext Context)
    {
        switch (Context)
        {
        case ESpecifierContext::Class:
            return MakeTable(ClassSpecifiers);
        case ESpecifierContext::Interface:
            return MakeTable(InterfaceSpecifiers);
        case ESpecifierContext::Struct:
            return MakeTable(StructSpecifiers);
        case ESpecifierContext::Enum:
            return MakeTable(EnumSpecifiers);
        case ESpecifierContext::Property:
            return MakeTable(PropertySpecifiers);
        case ESpecifierContext::Function:
            return MakeTable(FunctionSpecifiers);
        case ESpecifierContext::Parameter:
            return MakeTable(ParameterSpecifiers);
        }
        // Reached only for a value outside the enum. The empty range then makes every key unknown
        // instead of leaving the result undefined.
        return FContextTable{nullptr, nullptr};
    }

    // The first entry whose key is Key, ignoring case, or null.
    template <typename EntryType>
    const EntryType* FindByKey(const std::vector<EntryType>& Entries, std::string_view Key)
    {
        const auto Found = std::find_if(Entries.begin(), Entries.end(),
            [Key](const EntryType& Entry) { return EqualsIgnoreCase(Entry.Key, Key); });
        // The pointer leads into the vector itself and is valid only while Entries is neither
        // changed nor destroyed.
        return Found == Entries.end() ? nullptr : &*Found;
    }
}

bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
    // The size test must come first: std::equal reads as many characters from B as A has, and
    // would run past a shorter B. The casts are needed because std::tolower is undefined for
    // negative char values, which bytes above 127 can be.
    return A.size() == B.size()
        && std::equal(A.begin(), A.end(), B.begin(), [](char L, char R)
               { return std::tolower(static_cast<unsigned char>(L)) == std::tolower(static_cast<unsigned char>(R)); });
}

std::string FSpecifier::GetValue() const
{
    std::string Joined;
    for (const std::string& Value : Values)
    {
        // The separator is added only once some text has been collected, so "A" and "B" give "A,
        // B" with no comma in front.
        Joined += Joined.empty() ? Value : ", " + Value;
    }
    return Joined;
}

bool FSpecifierList::Has(std::string_view Key) const
{
    // Presence alone counts: BlueprintPure=false also makes Has("BlueprintPure") true, so a caller
    // that cares about the value has to read it through Find.
    return Find(Key) != nullptr;
}

const FSpecifier* FSpecifierList::Find(std::string_view Key) const
{
    return FindByKey(Specifiers, Key);
}

bool FSpecifierList::HasMetadata(std::string_view Key) const
{
    // An entry with an empty value still counts as present.
    return FindMetadata(Key) != nullptr;
}

const FMetadataEntry* FSpecifierList::FindMetadata(std::string_view Key) const
{
    return FindByKey(Metadata, Key);
}

const char* GetSpecifierContextName(ESpecifierContext Context)
{
    switch (Context)
    {
    case ESpecifierContext::Class:
        return "class";
    case ESpecifierContext::Interface:
        return "interface";
    case ESpecifierContext::Struct:
        return "struct";
    case ESpecifierContext::Enum:
        return "enum";
    case ESpecifierContext::Property:
        return "property";
    case ESpecifierContext::Function:
        return "function";
    case ESpecifierContext::Parameter:
        return "parameter";
    }
    return "unknown";
}

void ValidateSpecifiers(const FSpecifierList& List, ESpecifierContext Context, const std::string& FileName)
{
    const FContextTable Table = GetTable(Context);
    for (const FSpecifier& Specifier : List.Specifiers)
    {
        const FKnownSpecifier* Known = std::find_if(Table.Begin, Table.End,
            [&Specifier](const FKnownSpecifier& Entry) { return EqualsIgnoreCase(Entry.Key, Specifier.Key); });
        // Built before the checks because all three messages share it, for example "property
        // specifier 'Transient'". The key keeps the spelling used in the header, not that of the
        // table.
        const std::string Where = std::string(GetSpecifierContextName(Context)) + " specifier '" + Specifier.Key + "'";
        // This test has to precede the rule checks: Known is then one past the table and must not
        // be dereferenced.
        if (Known == Table.End)
        {
            throw FHeaderToolError(FileName, Specifier.Line, "unknown " + Where);
        }
        // For example, Transient=1 on a property fails here, while a bare Transient passes.
        if (Known->Rule == EValueRule::None && !Specifier.Values.empty())
        {
            throw FHeaderToolError(FileName, Specifier.Line, Where + " takes no value");
        }
        // A bare Category arrives with no values and fails here; Category=Stats has one value and
        // passes.
        if (Known->Rule == EValueRule::Required && Specifier.Values.empty())
        {
            throw FHeaderToolError(FileName, Specifier.Line, Where + " needs a value");
        }
    }
}
