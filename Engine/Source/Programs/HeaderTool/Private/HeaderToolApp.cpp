/*
 * Turns a list of headers into reflection glue, in phases that each start only while no error has
 * been reported. A plain line scan picks the headers that include their own .generated.h, and that
 * set is compared with an optional expected list. The chosen texts are then parsed, registered
 * together with the manifests of dependencies, resolved, and emitted. Output text is built in
 * memory first and reaches the disk only when every header succeeded. Errors go to one stream and
 * one counter, which also decides the exit code, so a single run can report problems in several
 * headers.
 */
#include "HeaderToolApp.h"

#include "FileUtilities.h"
#include "GlueEmitter.h"
#include "GlueNames.h"
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "TypeRegistry.h"
#include "TypeResolver.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace
{
    std::string StemOf(const std::string& Path)
    {
        // Only the last extension is dropped, so "Public/Actor.h" gives "Actor" and "A.B.h" gives
        // "A.B".
        return std::filesystem::path(Path).stem().string();
    }

    bool EndsWith(const std::string& Text, const std::string& Suffix)
    {
        // The size test must come first: with a Text shorter than Suffix the unsigned subtraction
        // would wrap around and compare would throw.
        return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
    }

    std::string TrimLeft(const std::string& Text)
    {
        // A line of nothing but blanks has no first character to keep and becomes empty, which
        // callers test for before indexing.
        const std::size_t First = Text.find_first_not_of(" \t");
        return First == std::string::npos ? std::string() : Text.substr(First);
    }

    // What a line-by-line look at a header shows, before any parsing: the same rule the build
    // system uses to pick the reflected headers.
    struct FHeaderScan
    {
        // Lines are counted from 1, so 0 in any of these line fields means that nothing was found.
        int OwnIncludeLine = 0;    // the line of #include "<Stem>.generated.h"
        int ForeignIncludeLine = 0; // a line including another header's .generated.h
        std::string ForeignInclude;
        int FirstMacroLine = 0;    // a line starting with a reflected declaration
        std::string FirstMacro;
    };

    // Records the first hit of each kind and leaves the judgement to FindReflectedHeaders. It
    // works on text lines alone, so it also copes with a header the parser would reject.
    FHeaderScan ScanHeaderLines(const std::string& Text, const std::string& Stem)
    {
        static const char* DeclarationMacros[] = {"UCLASS", "USTRUCT", "UENUM", "UINTERFACE", "DECLARE_DYNAMIC_"};
        FHeaderScan Scan;
        std::istringstream Lines(Text);
        std::string Line;
        for (int Number = 1; std::getline(Lines, Line); ++Number)
        {
            // Indentation is removed first, so the tests below can look at the start of the line.
            Line = TrimLeft(Line);
            if (!Line.empty() && Line[0] == '#')
            {
                // Blanks are allowed after the '#' as well: "#  include" and "#include" both leave
                // a Directive starting with "include".
                const std::string Directive = TrimLeft(Line.substr(1));
                if (Directive.rfind("include", 0) != 0)
                {
                    continue;
                }
                // 7 is the length of "include". The check above guarantees at least that many
                // characters, so substr cannot throw.
                const std::string Target = TrimLeft(Directive.substr(7));
                // Only the quoted form counts. An include in angle brackets, or one without a
                // closing quote, yields npos and is skipped.
                const std::size_t Close = Target.size() > 1 && Target[0] == '"' ? Target.find('"', 1) : std::string::npos;
                if (Close == std::string::npos)
                {
                    continue;
                }
                // Close is an index into Target including the opening quote, so the length is one
                // less: for "A.h" in quotes Close is 4 and three characters are taken.
                const std::string Included = Target.substr(1, Close - 1);
                // Only the file name is compared, so "Game/Actor.generated.h" counts as the own
                // include of Actor.h. ForeignInclude keeps the full spelling for the message.
                const std::string Name = std::filesystem::path(Included).filename().string();
                if (Name == Stem + ".generated.h" && Scan.OwnIncludeLine == 0)
                {
                    Scan.OwnIncludeLine = Number;
                }
                else if (EndsWith(Name, ".generated.h") && Scan.ForeignIncludeLine == 0)
                {
                    Scan.ForeignIncludeLine = Number;
                    Scan.ForeignInclude = Included;
                }
                continue;
            }
            for (const char* Macro : DeclarationMacros)
            {
                const std::string Prefix(Macro);
                // rfind with position 0 can match only at the start, which makes it a prefix test.
                const bool bStarts = Line.rfind(Prefix, 0) == 0;
                // The entry ending in '_' stands for a family of macros, so whatever follows it is
                // accepted. The others are whole names and need '(' or a space next, which keeps
                // UCLASS from matching a longer identifier such as UCLASS_OTHER(.
                const bool bDelegate = Prefix.back() == '_';
                if (bStarts && Scan.FirstMacroLine == 0
                    && (bDelegate || (Line.size() > Prefix.size() && (Line[Prefix.size()] == '(' || Line[Prefix.size()] == ' '))))
                {
                    Scan.FirstMacroLine = Number;
                    // For a delegate the message shows the full macro name up to '('. Without a
                    // '(' on the line find returns npos and the whole line is kept.
                    Scan.FirstMacro = bDelegate ? Line.substr(0, Line.find('(')) : Prefix;
                }
            }
        }
        return Scan;
    }

    // Blank lines are dropped, so a trailing newline or an empty file adds no entry that would
    // later look like a path.
    std::vector<std::string> ReadLines(const std::string& Text)
    {
        std::vector<std::string> Lines;
        std::istringstream Stream(Text);
        std::string Line;
        while (std::getline(Stream, Line))
        {
            if (!Line.empty())
            {
                Lines.push_back(Line);
            }
        }
        return Lines;
    }

    // Writes the form ReadLines reads back: one entry per line, each ended by a newline.
    std::string JoinLines(const std::vector<std::string>& Lines)
    {
        std::string Text;
        for (const std::string& Line : Lines)
        {
            Text += Line + "\n";
        }
        return Text;
    }

    // Holds the state of one run. ErrorCount starts at zero and is never reset, and Headers and
    // Sources only fill up, so an object serves for a single call of Run. Options and Errors are
    // references and must outlive it.
    class FHeaderToolRun
    {
    public:
        FHeaderToolRun(const FHeaderToolOptions& InOptions, std::ostream& InErrors)
            : Options(InOptions)
            , Errors(InErrors)
        {
        }

        int Run();

    private:
        void Report(const std::string& File, int Line, const std::string& Message)
        {
            Report(FHeaderToolError(File, Line, Message));
        }
        // Every error passes through here, so the printed lines and ErrorCount stay in step.
        // Writing to Errors directly would let the run go on and return 0.
        void Report(const FHeaderToolError& Error)
        {
            Errors << Error.what() << "\n";
            ++ErrorCount;
        }

        std::vector<std::string> FindReflectedHeaders();
        void CheckExpectedList(const std::vector<std::string>& Reflected);
        void ParseHeaders(const std::vector<std::string>& Reflected);
        void ResolveTypes(FTypeRegistry& Registry);
        void WriteOutputs(const FTypeRegistry& Registry);
        void RemoveStaleOutputs(const std::set<std::string>& Current);

        const FHeaderToolOptions& Options;
        std::ostream& Errors;
        int ErrorCount = 0;
        // Filled by FindReflectedHeaders and read by ParseHeaders, so the parser sees the same
        // text that was scanned.
        std::map<std::string, std::string> Sources; // header path -> text
        std::map<std::string, int> GeneratedIncludeLines; // header path -> line of its glue's #include
        // In the order of the sorted paths. ResolveTypes works on these entries in place before
        // WriteOutputs reads them.
        std::vector<FHeaderFile> Headers;
    };

    // Returns 0 on success and 1 after any reported error. The order is fixed: parsing needs the
    // stored sources, resolving needs the parsed headers, and emitting needs the resolved types
    // and the registry.
    int FHeaderToolRun::Run()
    {
        const std::vector<std::string> Reflected = FindReflectedHeaders();
        if (ErrorCount == 0)
        {
            CheckExpectedList(Reflected);
        }
        if (ErrorCount == 0)
        {
            ParseHeaders(Reflected);
        }
        FTypeRegistry Registry;
        if (ErrorCount == 0)
        {
            ResolveTypes(Registry);
        }
        if (ErrorCount == 0)
        {
            WriteOutputs(Registry);
        }
        return ErrorCount == 0 ? 0 : 1;
    }

    std::vector<std::string> FHeaderToolRun::FindReflectedHeaders()
    {
        std::vector<std::string> Reflected;
        // An unreadable or misused header is reported and the loop goes on, so one run names all
        // of them.
        for (const std::string& Path : Options.Headers)
        {
            std::string Text;
            if (!ReadTextFile(Path, Text))
            {
                Report(Path, 1, "cannot read the header");
                continue;
            }
            const FHeaderScan Scan = ScanHeaderLines(Text, StemOf(Path));
            // Tested first, so a header that includes both its own glue and another header's is
            // still an error. It applies to headers without any reflected macro too.
            if (Scan.ForeignIncludeLine != 0)
            {
                Report(Path, Scan.ForeignIncludeLine, "a header includes its own \"" + StemOf(Path)
                    + ".generated.h\" only, not \"" + Scan.ForeignInclude + "\"");
            }
            else if (Scan.OwnIncludeLine != 0)
            {
                // The own include alone makes a header reflected; a macro is not required. A
                // header with neither an include nor a macro falls through all branches and is
                // silently ignored.
                Reflected.push_back(Path);
                Sources[Path] = std::move(Text);
                GeneratedIncludeLines[Path] = Scan.OwnIncludeLine;
            }
            else if (Scan.FirstMacroLine != 0)
            {
                Report(Path, Scan.FirstMacroLine, Scan.FirstMacro + " in a header that does not #include \""
                    + StemOf(Path) + ".generated.h\" (the reflected headers include their glue last)");
            }
        }
        // CheckExpectedList compares and binary-searches this list, so it must be sorted. It also
        // makes later phases independent of the order on the command line.
        std::sort(Reflected.begin(), Reflected.end());
        return Reflected;
    }

    // Compares the headers found now with those the build was configured for. Any header on one
    // side only is an error that stops the run, but the list is rewritten first, so a following
    // build can start from the new set.
    void FHeaderToolRun::CheckExpectedList(const std::vector<std::string>& Reflected)
    {
        if (Options.ExpectedList.empty())
        {
            return;
        }
        std::string Text;
        // An unreadable list counts as empty. On a first run with two reflected headers, both are
        // reported and the list is then created with them.
        std::vector<std::string> Expected = ReadTextFile(Options.ExpectedList, Text) ? ReadLines(Text)
                                                                                      : std::vector<std::string>();
        // Sorting makes the order of lines in the file irrelevant and is required by binary_search
        // below.
        std::sort(Expected.begin(), Expected.end());
        if (Expected == Reflected)
        {
            return;
        }
        for (const std::string& Path : Reflected)
        {
            if (!std::binary_search(Expected.begin(), Expected.end(), Path))
            {
                Report(Path, GeneratedIncludeLines[Path], "this header now includes its .generated.h; build again "
                                                          "so that the build configuration picks it up");
            }
        }
        for (const std::string& Path : Expected)
        {
            if (!std::binary_search(Reflected.begin(), Reflected.end(), Path))
            {
                Report(Path, 1, "this header no longer includes its .generated.h (or is gone); build again so that "
                                "the build configuration drops it");
            }
        }
        // The list is a configuration input of the build, so rewriting it re-runs the configuration.
        try
        {
            WriteFileIfChanged(Options.ExpectedList, JoinLines(Reflected));
        }
        catch (const std::exception& Error)
        {
            Report(Options.ExpectedList, 1, Error.what());
        }
    }

    void FHeaderToolRun::ParseHeaders(const std::vector<std::string>& Reflected)
    {
        std::map<std::string, std::string> PathByStem;
        for (const std::string& Path : Reflected)
        {
            // Glue files are named after the stem alone and share one directory, so two headers
            // with the same stem would overwrite each other. emplace keeps the first path: with
            // A/Foo.h and B/Foo.h, the second is reported and names A/Foo.h.
            const auto [Existing, bInserted] = PathByStem.emplace(StemOf(Path), Path);
            if (!bInserted)
            {
                Report(Path, 1, "a second reflected header named \"" + StemOf(Path) + ".h\" in module "
                    + Options.ModuleName + " (the other is " + Existing->second + ")");
                continue;
            }
            try
            {
                // A parse error costs only this header; the rest are still parsed so their errors
                // show up in the same run.
                Headers.push_back(ParseHeaderText(Path, Sources[Path]));
            }
            catch (const FHeaderToolError& Error)
            {
                Report(Error);
            }
        }
    }

    // Works in two passes. All manifests and headers are registered before any header is resolved,
    // so a header can use a type declared in one that sorts after it.
    void FHeaderToolRun::ResolveTypes(FTypeRegistry& Registry)
    {
        for (const std::string& Manifest : Options.ManifestsIn)
        {
            std::string Text;
            if (!ReadTextFile(Manifest, Text))
            {
                Report(Manifest, 1, "cannot read the type manifest of a dependency");
                continue;
            }
            try
            {
                Registry.AddManifest(Manifest, Text);
            }
            catch (const FHeaderToolError& Error)
            {
                Report(Error);
            }
        }
        for (const FHeaderFile& Header : Headers)
        {
            try
            {
                Registry.AddHeader(Header);
            }
            catch (const FHeaderToolError& Error)
            {
                Report(Error);
            }
        }
        // Resolving against an incomplete registry would add misleading errors about types whose
        // registration had failed.
        if (ErrorCount != 0)
        {
            return;
        }
        const FTypeResolver Resolver(Registry);
        for (FHeaderFile& Header : Headers)
        {
            try
            {
                Resolver.ResolveHeader(Header);
            }
            catch (const FHeaderToolError& Error)
            {
                Report(Error);
            }
        }
    }

    void FHeaderToolRun::WriteOutputs(const FTypeRegistry& Registry)
    {
        std::set<std::string> Written;
        // Pairs of output path and full text, held back until every header has been emitted.
        std::vector<std::pair<std::string, std::string>> Files;
        for (const FHeaderFile& Header : Headers)
        {
            const std::filesystem::path Absolute = std::filesystem::absolute(Header.Path).lexically_normal();
            const std::filesystem::path ModuleDir = std::filesystem::absolute(Options.ModuleDir).lexically_normal();
            FEmitContext Context;
            Context.ModuleName = Options.ModuleName;
            Context.PackageName = Options.PackageName;
            // The id is built from the path relative to the module, with forward slashes, so it
            // does not depend on where the tree lies: /Src/Core/Public/Actor.h in module directory
            // /Src/Core gives "Public/Actor.h". Both paths are made absolute and normalized first
            // so that lexically_relative can match them.
            Context.FileId = MakeFileId(Options.ModuleName, Absolute.lexically_relative(ModuleDir).generic_string());
            Context.HeaderIncludePath = Absolute.generic_string();
            Context.Registry = &Registry;
            try
            {
                const std::string Base = (std::filesystem::path(Options.OutputDir) / Header.Stem).string();
                Files.emplace_back(Base + ".generated.h", EmitGeneratedHeader(Header, Context));
                Files.emplace_back(Base + ".gen.cpp", EmitGeneratedCpp(Header, Context));
            }
            catch (const FHeaderToolError& Error)
            {
                Report(Error);
            }
        }
        // If the second emit of a header threw, Files holds its .generated.h without the .gen.cpp.
        // Returning here keeps such half pairs, and all other output, off the disk.
        if (ErrorCount != 0)
        {
            return;
        }
        // The stamp comes last, so a failure in any earlier write leaves it untouched. File system
        // exceptions are reported against the output directory.
        try
        {
            for (const auto& [Path, Text] : Files)
            {
                WriteFileIfChanged(Path, Text);
                // Bare file names, because RemoveStaleOutputs compares them with directory
                // entries.
                Written.insert(std::filesystem::path(Path).filename().string());
            }
            RemoveStaleOutputs(Written);
            if (!Options.ManifestOut.empty())
            {
                WriteFileIfChanged(Options.ManifestOut, FormatTypeManifest(Options.ModuleName, Headers));
            }
            if (!Options.StampFile.empty())
            {
                // The stamp always changes: it tells the build system that this run happened.
                std::filesystem::create_directories(std::filesystem::path(Options.StampFile).parent_path());
                WriteFileIfChanged(Options.StampFile, "");
                // The content is the same on every run, so the time is set explicitly instead of
                // relying on the write.
                std::filesystem::last_write_time(Options.StampFile, std::filesystem::file_time_type::clock::now());
            }
        }
        catch (const std::exception& Error)
        {
            Report(Options.OutputDir, 1, Error.what());
        }
    }

    // Deletes by name pattern whatever this run did not write, so OutputDir must belong to one
    // module. With no reflected headers Current is empty and all glue in the directory goes.
    void FHeaderToolRun::RemoveStaleOutputs(const std::set<std::string>& Current)
    {
        // Glue of headers that are no longer reflected must not be found by a later #include.
        std::error_code Error;
        // With the error_code overload a directory that cannot be opened gives an end iterator,
        // and the loop body never runs.
        for (const auto& Entry : std::filesystem::directory_iterator(Options.OutputDir, Error))
        {
            const std::string Name = Entry.path().filename().string();
            const bool bGlue = EndsWith(Name, ".generated.h") || EndsWith(Name, ".gen.cpp");
            if (Entry.is_regular_file() && bGlue && Current.count(Name) == 0)
            {
                std::filesystem::remove(Entry.path(), Error);
            }
        }
    }
}

// Arguments starting with "--" take the next argument as their value; everything else is a header
// path, and the two may be mixed. Throws std::invalid_argument on a missing value, an unknown
// option or an absent required one.
FHeaderToolOptions ParseHeaderToolCommandLine(const std::vector<std::string>& Arguments)
{
    FHeaderToolOptions Options;
    // Maps each single-valued option to the field it fills, so a repeated option overwrites the
    // earlier value. --manifest-in is handled apart because it accumulates.
    const std::map<std::string, std::string*> Single = {{"--module", &Options.ModuleName},
        {"--module-dir", &Options.ModuleDir}, {"--package", &Options.PackageName}, {"--output", &Options.OutputDir},
        {"--manifest-out", &Options.ManifestOut}, {"--expected", &Options.ExpectedList},
        {"--stamp", &Options.StampFile}};
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
    {
        const std::string& Argument = Arguments[Index];
        if (Argument.rfind("--", 0) != 0)
        {
            Options.Headers.push_back(Argument);
            continue;
        }
        if (Index + 1 >= Arguments.size())
        {
            throw std::invalid_argument(Argument + " needs a value");
        }
        // Advancing Index here consumes the value, so the loop does not take it for a header.
        const std::string& Value = Arguments[++Index];
        const auto Found = Single.find(Argument);
        if (Found != Single.end())
        {
            *Found->second = Value;
        }
        else if (Argument == "--manifest-in")
        {
            Options.ManifestsIn.push_back(Value);
        }
        else
        {
            throw std::invalid_argument("unknown option " + Argument);
        }
    }
    for (const auto& [Name, Value] : Single)
    {
        // An option given with an empty value counts as absent. The map is walked in name order,
        // so when several are missing, --module is the one named first.
        const bool bRequired = Name == "--module" || Name == "--module-dir" || Name == "--package" || Name == "--output";
        if (bRequired && Value->empty())
        {
            throw std::invalid_argument(Name + " is required");
        }
    }
    return Options;
}

int RunHeaderTool(const FHeaderToolOptions& Options, std::ostream& Errors)
{
    // A fresh object per call means no errors or headers carry over between runs.
    return FHeaderToolRun(Options, Errors).Run();
}
